/*
 * Builds one 780 by 540 panel holding the kit's controls and the stock-list controls, lets their
 * animations run, grabs the panel and expects every direct child to show more than one colour over
 * its own area. Two optional environment variables choose a game folder for art and a file to save
 * the grab to. Each control and caption is created with the panel as parent, so the panel owns and
 * deletes them. The pointer is moved over two buttons just before the grab, so their hover look is
 * captured, and moved off one of them at the end.
 */
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"
#include "stock/TransfertButton.h"
#include "support/GameFolder.h"
#include "widgets/Barre.h"
#include "widgets/Bouton.h"
#include "widgets/CityTurnButon.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/GameFonts.h"
#include "widgets/Interupteur.h"
#include "widgets/LightUser.h"
#include "widgets/Mouse.h"
#include "widgets/VerticalBarre.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Every control of the kit and of the stock lists on one panel, caught mid-animation. Without
// art (an empty program folder) each control draws its own stand-in. To look at it:
// OVS_SHOWCASE=shot.png [OVS_SHOWCASE_GAME=build/game] test_widgets --gtest_filter=Showcase*
TEST(Showcase, EveryControlDrawsOnOnePanel) {
    // Declared before the panel, so it outlives every control the panel deletes on the way out.
    test::GameFolder folder;
    const QByteArray game = qgetenv("OVS_SHOWCASE_GAME");
    if (!game.isEmpty()) SetProgramFolder(QString::fromLocal8Bit(game));
    // Loaded before any caption below asks GameFont for a face.
    LoadGameFonts();

    QWidget panel;
    panel.setFixedSize(780, 540);
    panel.setStyleSheet(QStringLiteral("background: #04101c; color: #bff6ff;"));
    // Captions are labels parented to the panel, so they are direct children too and go through
    // the colour check at the end like the controls.
    const auto caption = [&panel](const QString& text, int x, int y) {
        auto* label = new QLabel(text, &panel);
        label->setFont(GameFont(QStringLiteral("Neuropol X Free"), 8.25, true));
        label->move(x, y);
    };

    caption(QStringLiteral("Bouton"), 16, 10);
    const char* names[] = {"Lancer", "OffWorld", "Quitter", "Annuler"};
    std::vector<Bouton*> buttons;
    // A two by two grid: column from i % 2 (210 pixels apart), row from i / 2 (44 apart), so
    // button 3 lands at (226, 72); the first row gets colour 1, the second colour 2.
    for (int i = 0; i < 4; ++i) {
        auto* button = new Bouton(&panel);
        button->setCaption(QString::fromLatin1(names[i]));
        button->setColorr(i < 2 ? 1 : 2);
        button->move(16 + (i % 2) * 210, 28 + (i / 2) * 44);
        buttons.push_back(button);
    }

    caption(QStringLiteral("Interupteur / LightUser"), 450, 10);
    auto* off = new Interupteur(&panel);
    off->move(450, 30);
    auto* on = new Interupteur(&panel);
    on->setSwitch(1);
    on->move(474, 30);
    // setLight(i / 2) gives 0, 0, 1, 1 and setSwitch alternates 1, 0, 1, 0, so each light is shown
    // both switched on and off, 26 pixels apart.
    for (int i = 0; i < 4; ++i) {
        auto* lamp = new LightUser(&panel);
        lamp->setLight(i / 2);
        lamp->setSwitch(i % 2 == 0 ? 1 : 0);
        lamp->move(510 + i * 26, 44);
    }

    caption(QStringLiteral("BarreH / BarreV"), 640, 10);
    auto* barreH = new BarreH(&panel);
    barreH->setGeometry(640, 30, 100, 7);
    auto* barreV = new BarreV(&panel);
    barreV->setGeometry(640, 44, 8, 60);

    caption(QStringLiteral("CtrlMsgBox"), 16, 124);
    auto* message = new CtrlMsgBox(&panel);
    message->setGeometry(16, 142, 410, 0);

    caption(QStringLiteral("CityTurnButon"), 16, 196);
    auto* city = new CityTurnButon(&panel);
    city->move(16, 214);
    city->Load();

    caption(QStringLiteral("StockSelection"), 450, 124);
    auto* list = new StockSelection(&panel);
    list->setGeometry(450, 142, 230, 186);
    // setValue alone moves nothing; Redraw places the thumb and reports the value, which slides
    // the list's content.
    list->VBS()->setValue(20);
    list->VBS()->Redraw();
    const struct {
        int type;
        const char* quant;
        QColor colour;
        const char* title;
    } goods[] = {
        {1, " 100", QColor(255, 0, 0), "Explosif C-4"}, {18, " 200", QColor(0, 255, 0), "Eau"},
        {18, " 10", QColor(0, 0, 255), "Zarudiz"},      {18, " 1000", QColor(0, 255, 0), "Nourriture"},
        {1, " 100", QColor(255, 0, 0), "Arme P-90"},    {16, " 10", QColor(0, 0, 255), "Réacteur"}};
    // Tags run "1" to "6" through the pre-increment; the last item, added after the loop, has its
    // own tag, no title and is disabled.
    int tag = 0;
    for (const auto& g : goods)
        list->AddNewEx(g.type, QString::fromUtf8(g.quant), g.colour, QString::fromUtf8(g.title),
                       QString::number(++tag), true);
    list->AddNewEx(15, QStringLiteral("30Mn"), QColor(255, 255, 128), QString(), QStringLiteral("AG010"),
                   false);

    caption(QStringLiteral("StokcSelect / TransfertButton"), 340, 350);
    int column = 0;
    // Four tiles stacked 42 pixels apart from y 368; type 0 gets no quantity and a black square,
    // type 12 is the only disabled one.
    for (const int type : {0, 4, 10, 12}) {
        auto* tile = new StokcSelect(&panel);
        tile->setTypeStock(type);
        tile->setQuant(type == 0 ? QString() : QStringLiteral(" 1"));
        tile->setColorBox(type == 0 ? QColor(Qt::black) : QColor(128, 255, 255));
        tile->setEnabled(type != 12);
        tile->move(340, 368 + column * 42);
        ++column;
    }
    // One arrow per direction, 50 pixels apart, with only the first enabled.
    for (int i = 0; i < 2; ++i) {
        auto* arrow = new TransfertButton(&panel);
        arrow->setSens(i);
        arrow->setEnabled(i == 0);
        arrow->move(580 + i * 50, 368);
    }

    // The bars are enabled only once the panel shows, and the message text is set between the two
    // pauses, so the grab catches each animation partway through.
    panel.show();
    barreH->setTEnabled(true);
    barreV->setTEnabled(true);
    Pause(1200);
    message->setText(QStringLiteral("Activation exterieur"));
    Pause(1600);
    // Plain moves with no button held, in each button's own pixels, give the two buttons their
    // hover look for the grab.
    test::move(buttons[1], QPoint(30, 10));
    test::move(buttons[3], QPoint(30, 10));

    const QImage image = panel.grab().toImage();
    const QByteArray out = qgetenv("OVS_SHOWCASE");
    if (!out.isEmpty()) image.save(QString::fromLocal8Bit(out));
    // Every control stands where it was put and draws something there.
    for (QWidget* control : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The area is clipped to the panel and sampled every second pixel both ways: a bar at 100
        // by 7 gives 50 by 4 samples. A control that paints one flat colour there fails.
        const QRect area = control->geometry().intersected(panel.rect());
        QSet<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 1) << control->metaObject()->className() << " draws nothing";
    }
    // A point above and left of the button, so the pointer leaves it.
    test::move(buttons[3], QPoint(-10, -10));
}

} // namespace
} // namespace ovs
