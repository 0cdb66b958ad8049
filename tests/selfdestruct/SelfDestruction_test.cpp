/*
 * Drives the self-destruct panel through its keyboard and mouse, as the window system would, and
 * reads back what it drew. The key, type and click helpers send events straight to the panel and
 * its controls. inkIn scans pixels either on the panel's own surface or on a shot of everything
 * that shows. A RecordingHost supplies the power state that decides whether engaging works. The
 * tests cover three things: typing and erasing code characters in the layout's cells, focus rules,
 * and the countdown, from arming through start, pause and its pulsing colour.
 */
#include "selfdestruct/SelfDestruction.h"

#include "runtime/mod_dodo.h"
#include "selfdestruct/ClickLabel.h"
#include "selfdestruct/RecordingHost.h"
#include "selfdestruct/SelfDestructLayout.h"
#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace ovs {
namespace {

namespace Layout = SelfDestructLayout;
using Console = SelfDestructConsole;

class SelfDestructionTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    test::RecordingHost host;
    SelfDestruction panel{host};

    // A key as the window system delivers it to `target`: Qt's key and the text it types.
    static void key(QWidget* target, int qtKey, const QString& text = {}) {
        // QApplication::sendEvent delivers straight to target whatever has the focus, so any focus
        // rule seen in the tests is kept by the panel itself.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, qtKey, Qt::NoModifier, text);
            QApplication::sendEvent(target, &event);
        }
    }
    static void type(QWidget* target, const QString& text) {
        for (const QChar c : text)
            key(target, c.toUpper().unicode(), QString(c));
    }
    static void click(QWidget* control) { test::click(control, control->rect().center()); }

    // Pixels of `area` that are not black, and the brightest red and blue among them: on the panel's
    // surface (what was typed on it), or on all that shows.
    struct Ink {
        int pixels = 0;
        int red = 0;
        int blue = 0;
    };
    // Scans area inclusively, from top to bottom and left to right. With surfaceOnly it reads the
    // panel's Picture, where typed characters are drawn; otherwise it reads a shot that includes
    // child widgets such as the countdown.
    Ink inkIn(const QRect& area, bool surfaceOnly = true) {
        const QImage image = surfaceOnly ? panel.Picture().toImage() : test::shot(&panel);
        Ink ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Only exact black is skipped, so any anti-aliased edge of a glyph counts as ink.
                if (c == Qt::black) continue;
                ++ink.pixels;
                ink.red = std::max(ink.red, c.red());
                ink.blue = std::max(ink.blue, c.blue());
            }
        return ink;
    }
};

TEST_F(SelfDestructionTest, TypedCharactersStayDrawnInTheirCellsUntilBackspacePaintsThemBlack) {
    panel.setFocus();
    ASSERT_EQ(inkIn(Layout::Cell(0, 0)).pixels, 0) << "the code area is black";
    type(&panel, QStringLiteral("w") + Console::Code1.mid(1) + QStringLiteral("m"));
    const Ink top = inkIn(Layout::Cell(0, 0));
    EXPECT_GT(top.pixels, 10);
    EXPECT_GT(top.blue, 200) << "white on the top line";
    const Ink bottom = inkIn(Layout::Cell(1, 0));
    EXPECT_GT(bottom.red, 200);
    EXPECT_LT(bottom.blue, 60) << "red on the bottom line";
    EXPECT_FALSE(panel.ImgCodEng2[0]->Picture().isNull()) << "its indicator holds the square";
    EXPECT_TRUE(panel.ImgCodEng2[1]->Picture().isNull());
    EXPECT_EQ(panel.ImgCur->pos(), Layout::CursorAt(1, 1));

    // Fourteen backspaces take the M off the bottom line and then all but the first character of
    // the top line. That leaves "W", as the next line expects.
    for (int k = 0; k < 14; ++k)
        key(&panel, Qt::Key_Backspace);
    EXPECT_EQ(panel.Console().TypedCode1(), QStringLiteral("W"));
    // Nothing is left of the cleared characters, not even between the cells ("W" and "M" are wide).
    const auto cellsFrom = [](int line, int column) {
        // Spans from the given cell to six pixels past column 13, the last cell, to catch ink of
        // wide glyphs that overhangs a cell.
        return QRect(Layout::Cell(line, column).topLeft(),
                     Layout::Cell(line, 13).bottomRight() + QPoint(6, 0));
    };
    EXPECT_EQ(inkIn(cellsFrom(1, 0)).pixels, 0);
    EXPECT_EQ(inkIn(cellsFrom(0, 1)).pixels, 0);
    EXPECT_GT(inkIn(Layout::Cell(0, 0)).pixels, 10) << "the first character stays drawn";
    EXPECT_EQ(panel.ImgCur->pos(), Layout::CursorAt(0, 1));
}

TEST_F(SelfDestructionTest, KeysReachTheCodeDisplayOnlyWhileItHasTheFocus) {
    type(&panel, QStringLiteral("4B"));
    EXPECT_TRUE(panel.Console().TypedCode1().isEmpty()) << "no focus yet";
    click(panel.ImgCur);
    EXPECT_EQ(panel.window()->focusWidget(), &panel) << "a click on the cursor gives the focus";
    type(&panel, Console::Code1 + Console::Code2);
    // With both codes typed in full, Return brings up the countdown.
    key(&panel, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(panel.Console().CountdownVisible());

    // Enter in the time box is the time box's, even with a code no longer whole on the display.
    key(&panel, Qt::Key_Backspace);
    panel.txt_destruction->setFocus(Qt::MouseFocusReason);
    // Selecting all first makes the typed text replace the box's contents rather than add to them.
    panel.txt_destruction->selectAll();
    type(panel.txt_destruction, QStringLiteral("0:0:5"));
    key(panel.txt_destruction, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(panel.Console().ErrorVisible());
    EXPECT_EQ(panel.Console().TypedCode2(), Console::Code2.chopped(1));
    EXPECT_EQ(panel.Console().TimeText(), QStringLiteral("0:0:5"));
}

TEST_F(SelfDestructionTest, TheSquaredKeyOfTheKeyboardTypesBothCodes) {
    click(panel.ImgCur);
    // A single press of this key fills both lines, so no cell is left for the cursor.
    key(&panel, Qt::Key_twosuperior, QStringLiteral("²"));
    EXPECT_EQ(panel.Console().TypedCode1(), Console::Code1);
    EXPECT_EQ(panel.Console().TypedCode2(), Console::Code2);
    EXPECT_FALSE(panel.ImgCur->isVisible()) << "both lines are full";
}

TEST_F(SelfDestructionTest, ThePlayersClicksEngageArmStartAndPauseTheCountdown) {
    panel.setFocus();
    type(&panel, Console::Code1 + Console::Code2);
    // Without power, engaging only shows the malfunction label for two seconds and never the
    // countdown.
    host.powered = false;
    click(panel.LblEngSelfDest);
    // isVisibleTo checks visibility relative to the panel, so the result does not depend on
    // whether the panel's window is shown.
    EXPECT_TRUE(panel.SDlbl->isVisibleTo(&panel));
    EXPECT_EQ(panel.SDlbl->text(), QStringLiteral("SELF - DESTRUCT MALUFUNCTION"));
    EXPECT_FALSE(panel.PicSelfCount->isVisibleTo(&panel));
    Pause(2000);
    EXPECT_FALSE(panel.SDlbl->isVisibleTo(&panel));

    host.powered = true;
    type(&panel, Console::Code1 + Console::Code2);
    click(panel.LblEngSelfDest);
    ASSERT_TRUE(panel.PicSelfCount->isVisibleTo(&panel));
    EXPECT_EQ(panel.PicSelfCount->geometry(), Layout::Countdown);
    // The countdown opens with ten seconds in the time box.
    EXPECT_EQ(panel.txt_destruction->text(), QStringLiteral("00 : 00 : 10"));
    EXPECT_FALSE(panel.LblSDActiv->isVisibleTo(&panel));

    // Seventy-five minutes are carried into the hours when the countdown is armed: 00 : 75 : 00
    // shows as 01 : 15 : 00.
    panel.txt_destruction->setText(QStringLiteral("00 : 75 : 00"));
    click(panel.LblSDButton);
    EXPECT_EQ(panel.LblSDButton->text(), QStringLiteral("LANCER"));
    EXPECT_FALSE(panel.txt_destruction->isVisibleTo(&panel));
    EXPECT_EQ(panel.LblSDActiv->text(), QStringLiteral("- : SELF DESTRUCT ACTIVED : -"));
    EXPECT_EQ(panel.LblSDCount->text(), QStringLiteral("01 : 15 : 00"));
    click(panel.LblSDButton);
    EXPECT_EQ(panel.LblSDButton->text(), QStringLiteral("ANNULER"));
    Pause(2000);
    // Two seconds after the start, 01 : 15 : 00 has gone down to 01 : 14 : 58.
    EXPECT_EQ(panel.LblSDCount->text(), QStringLiteral("01 : 14 : 58"));
    click(panel.LblSDButton);
    EXPECT_EQ(panel.LblSDButton->text(), QStringLiteral("LANCER"));
}

TEST_F(SelfDestructionTest, TheCountdownPulsesFromBlackToFullRed) {
    panel.setFocus();
    type(&panel, Console::Code1 + Console::Code2);
    key(&panel, Qt::Key_Return, QStringLiteral("\r"));
    click(panel.LblSDButton);
    // The count label sits inside the countdown area, so its geometry is moved by the area's
    // top-left to give panel coordinates for the full shot.
    const QRect digits = panel.LblSDCount->geometry().translated(Layout::Countdown.topLeft());
    // With the first tick at 100 ms and one every 62 ms, the fourth falls at 100 + 3 × 62 = 286
    // ms, and the eighth at 286 + 4 × 62 = 534 ms.
    Pause(100 + 62 * 3); // the 4th tick: black
    EXPECT_EQ(inkIn(digits, false).red, 0);
    Pause(62 * 4); // the 8th: full red
    const Ink lit = inkIn(digits, false);
    EXPECT_GT(lit.pixels, 1000) << "72-point digits";
    EXPECT_GT(lit.red, 240);
}

} // namespace
} // namespace ovs
