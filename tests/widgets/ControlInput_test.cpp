// Conventions every control of the kit keeps: a double click is one click, and a control's own
// Enabled and QWidget's are one switch.
#include "runtime/mod_dodo.h"
#include "widgets/StokcSelect.h"
#include "stock/TransfertButton.h"
#include "support/GameFolder.h"
#include "widgets/Bouton.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/Interupteur.h"
#include "widgets/LightUser.h"
#include "widgets/Mouse.h"
#include "widgets/PictureBox.h"
#include "widgets/VerticalBarre.h"

#include <functional>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(ControlInput, ADoubleClickIsOneClick) {
    test::GameFolder folder;
    int clicks = 0;
    const auto count = [&clicks] { ++clicks; };

    Interupteur toggle;
    QObject::connect(&toggle, &Interupteur::Click, count);
    test::doubleClick(&toggle, QPoint(8, 24));
    EXPECT_EQ(toggle.Switch(), 1) << "the switch turns over once";
    EXPECT_EQ(clicks, 1);

    TransfertButton arrow;
    QObject::connect(&arrow, &TransfertButton::TransfertClick, count);
    test::doubleClick(&arrow, QPoint(20, 14));
    EXPECT_EQ(clicks, 2);

    StokcSelect tile;
    QObject::connect(&tile, &StokcSelect::TileClick, count);
    test::doubleClick(&tile, QPoint(20, 20));
    EXPECT_EQ(clicks, 3);

    HotArea area;
    area.resize(50, 50);
    QObject::connect(&area, &HotArea::Click, count);
    test::doubleClick(&area, QPoint(5, 5));
    EXPECT_EQ(clicks, 4);

    Bouton button;
    button.setCaption(QStringLiteral("Lancer"));
    QObject::connect(&button, &Bouton::Click, count);
    test::doubleClick(&button, QPoint(3, 3)); // beside the caption: clicks on release
    EXPECT_EQ(clicks, 5);
    test::doubleClick(&button, button.rect().center()); // on the caption: clicks on the press
    EXPECT_EQ(clicks, 6);

    VerticalBarre bar;
    bar.resize(10, 200);
    bar.show();
    test::doubleClick(&bar, QPoint(5, 196));
    EXPECT_EQ(bar.Value(), 2) << "the press and the completed click of the down arrow, once";
}

// Each control with its own Enabled, and what its Enabled does that can be seen.
struct EnabledCase {
    const char* name;
    QWidget* control;
    std::function<bool()> enabled;    // the control's own Enabled
    std::function<void(bool)> setOwn; // the control's own write
    std::function<bool()> showsEnabled;
};

TEST(ControlInput, EnabledWrittenThroughAQWidgetIsTheControlsOwn) {
    test::GameFolder folder;
    QWidget parent;
    Interupteur toggle(&parent);
    LightUser lamp(&parent);
    TransfertButton arrow(&parent);
    StokcSelect tile(&parent);
    CtrlMsgBox ticker(&parent);
    ticker.resize(300, ticker.height());
    const std::vector<EnabledCase> cases = {
        {"Interupteur", &toggle, [&] { return toggle.Enabled(); }, [&](bool on) { toggle.setEnabled(on); },
         [&] {
             const int before = toggle.Switch();
             test::click(&toggle, QPoint(8, 24));
             const bool clicked = toggle.Switch() != before;
             toggle.setSwitch(before);
             return clicked;
         }},
        {"LightUser", &lamp, [&] { return lamp.Enabled(); }, [&](bool on) { lamp.setEnabled(on); },
         [&] { return lamp.Enabled(); }},
        {"TransfertButton", &arrow, [&] { return arrow.Enabled(); }, [&](bool on) { arrow.setEnabled(on); },
         [&] { return arrow.Frame() == 1; }},
        {"StokcSelect", &tile, [&] { return tile.Enabled(); }, [&](bool on) { tile.setEnabled(on); },
         [&] {
             int clicks = 0;
             const auto connection = QObject::connect(&tile, &StokcSelect::TileClick, [&] { ++clicks; });
             test::click(&tile, QPoint(20, 20));
             QObject::disconnect(connection);
             return clicks == 1;
         }},
        {"CtrlMsgBox", &ticker, [&] { return ticker.Enabled(); }, [&](bool on) { ticker.setEnabled(on); },
         [&] {
             const int left = ticker.LabelLeft();
             Pause(200);
             return ticker.LabelLeft() != left;
         }},
    };
    arrow.setSens(0);
    ticker.setText(QStringLiteral("Energie faible")); // crossing for a few seconds
    for (const EnabledCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.control->setEnabled(false); // QWidget::setEnabled: the control's own is hidden here
        EXPECT_FALSE(c.enabled());
        EXPECT_FALSE(c.showsEnabled());
        c.setOwn(true);
        EXPECT_TRUE(c.control->isEnabled());
        EXPECT_TRUE(c.showsEnabled());
        c.setOwn(false);
        EXPECT_FALSE(c.control->isEnabled());
        c.control->setEnabled(true);
        EXPECT_TRUE(c.enabled());
    }

    // A parent switched off around a control leaves the control's own Enabled as it was.
    parent.setEnabled(false);
    EXPECT_TRUE(toggle.Enabled());
    EXPECT_EQ(arrow.Frame(), 1);
    parent.setEnabled(true);
    EXPECT_TRUE(toggle.isEnabled());
}

} // namespace
} // namespace ovs
