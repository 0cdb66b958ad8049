/*
 * Checks the self-destruct console's art against SelfDestructLayout. The background and countdown
 * pictures loaded from the game folder must be black exactly where the console paints black, every
 * code cell must lie inside the code area, and every indicator must lie outside it. A second test
 * runs only when OVS_SHOWCASE names an output file. It drives a live SelfDestruction widget
 * through four moments of typing and counting and tiles the four grabs into a two-by-two sheet.
 */
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/RecordingHost.h"
#include "selfdestruct/SelfDestructLayout.h"
#include "selfdestruct/SelfDestruction.h"
#include "support/GameFolder.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace ovs {
namespace {

namespace Layout = SelfDestructLayout;

// Backslashes become slashes so the layout's path opens under the game folder. ARGB32 makes
// pixel() return values that compare directly with qRgb(0, 0, 0).
QImage generated(const char* windowsPath) {
    return ReadPicture(QStringLiteral(OVS_GAME_DIR "/") +
                       QString::fromLatin1(windowsPath).replace(u'\\', u'/'))
        .convertToFormat(QImage::Format_ARGB32);
}

bool allBlack(const QImage& image, const QRect& area) {
    // QRect's bottom() and right() are inclusive, so every pixel of the area is tested; an empty
    // area gives true.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
    return true;
}

// The console clears a cell by painting it black, and its time box is black: the art must be black
// exactly there, or a cleared code would leave a scar and the box a patch.
TEST(SelfDestructArt, PicturesAreBlackWhereTheConsolePaintsBlack) {
    const QImage panel = generated(Layout::Background);
    // The sizes must match before any pixel is read, since the layout rectangles are given in
    // panel coordinates.
    ASSERT_EQ(panel.size(), Layout::Panel);
    for (int line = 0; line < Layout::Lines; ++line)
        for (int column = 0; column < Layout::CodeLength; ++column) {
            EXPECT_TRUE(Layout::CodeArea.contains(Layout::Cell(line, column))) << line << "." << column;
            EXPECT_TRUE(allBlack(panel, Layout::Cell(line, column))) << line << "." << column;
            // Indicators must sit outside the all-black code area checked below.
            EXPECT_FALSE(Layout::CodeArea.intersects(Layout::Indicator(line, column)));
        }
    EXPECT_TRUE(allBlack(panel, Layout::CodeArea));

    const QImage countdown = generated(Layout::CountdownPicture);
    ASSERT_EQ(countdown.size(), Layout::Countdown.size());
    EXPECT_TRUE(allBlack(countdown, Layout::CountdownDigits));
    // The countdown picture is placed inside the panel at Layout::Countdown, so its rectangle must
    // fit within the panel.
    EXPECT_TRUE(QRect(QPoint(0, 0), Layout::Panel).contains(Layout::Countdown));
}

// The console in four moments, side by side. To look at it:
// OVS_SHOWCASE=console.png test_selfdestruct --gtest_filter=SelfDestructArt.Showcase
TEST(SelfDestructArt, Showcase) {
    const QByteArray out = qgetenv("OVS_SHOWCASE");
    if (out.isEmpty()) GTEST_SKIP() << "OVS_SHOWCASE names the picture to write";
    test::GameFolder folder;
    SetProgramFolder(QStringLiteral(OVS_GAME_DIR));
    LoadGameFonts();
    QImage sheet(Layout::Panel.width() * 2, Layout::Panel.height() * 2, QImage::Format_RGB32);
    QPainter p(&sheet);
    // Character code 13 is sent as Qt::Key_Return; every other code serves as both the key and the
    // event's text.
    const auto key = [](QWidget* target, int ascii) {
        QKeyEvent event(QEvent::KeyPress, ascii == 13 ? int(Qt::Key_Return) : ascii, Qt::NoModifier,
                        QString(QChar(ascii)));
        QApplication::sendEvent(target, &event);
    };
    for (int moment = 0; moment < 4; ++moment) {
        Scheduler::instance().useVirtualClock();
        test::RecordingHost host;
        SelfDestruction console(host);
        console.show();
        console.setFocus();
        const QString codes = SelfDestructConsole::Code1 + SelfDestructConsole::Code2;
        // Moment 0 types 19 of the 28 characters. Moment 1 types 27 and a wrong last one, then
        // Enter. Moments 2 and 3 type both codes and press Enter. All characters are sent
        // lowercased.
        for (const QChar c : moment == 0 ? codes.left(19) : moment == 1 ? codes.left(27) + u'X' : codes)
            key(&console, c.toLower().unicode());
        if (moment == 1) key(&console, 13);
        if (moment >= 2) key(&console, 13);
        // Moment 3 sets 2:30, clicks twice (arm, then launch) and runs 2.4 s, so a count under way
        // is captured.
        if (moment == 3) {
            console.txt_destruction->setText(QStringLiteral("00 : 02 : 30"));
            console.Console().LblSDButton_Click();
            console.Console().LblSDButton_Click();
            Pause(2400);
        }
        // The moment's remainder by 2 picks the column and its quotient picks the row of the
        // sheet.
        p.drawImage((moment % 2) * Layout::Panel.width(), (moment / 2) * Layout::Panel.height(),
                    console.grab().toImage());
    }
    sheet.save(QString::fromLocal8Bit(out));
}

} // namespace
} // namespace ovs
