/*
 * Tests the power-plant controls, each inside a test game folder. They cover the generator gauge
 * (dragging and drawing), the energy bar, the generator indicator's animation, a system's switch
 * plate and lamps, and the panel's named layout. A showcase plays the live panel and checks that
 * each visible control draws something. Pixels are read from shots of the widgets, and positions
 * given in twips are divided by 15 to get pixels.
 */
#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/JaugeOVS.h"
#include "energy/PowerPlantPanel.h"
#include "energy/SystemControl.h"
#include "energy/ViewsGene.h"
#include "energy/ZarudizLayout.h"
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/PanelShowcase.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/LightUser.h"
#include "widgets/Mouse.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace ovs {
namespace {

QColor colourAt(QWidget* widget, QPoint at) {
    return test::shot(widget).pixelColor(at);
}

// The gauge's pixel for a y in twips, as the player's pointer sees it.
QPoint gaugePoint(double xTwips, double yTwips) {
    // Truncating: (300, 1500) twips gives pixel (20, 100).
    return {int(xTwips / 15), int(yTwips / 15)};
}

TEST(JaugeOVS, DraggingTheCursorWithTheMouseSetsTheActivityAndReportsItOnRelease) {
    test::GameFolder folder;
    JaugeOVS gauge;
    EXPECT_EQ(gauge.size(), QSize(33, 175));
    EXPECT_FALSE(gauge.isEnabled()) << "until the plant's launch";
    gauge.Generator().setEnabled(true);
    EXPECT_TRUE(gauge.isEnabled());
    QSignalSpy messages(&gauge, &JaugeOVS::SendMessages);

    // At x 20 the pointer is over the cursor's track and shows a hand; at x 4 it is over the
    // integrity column and shows an arrow.
    test::move(&gauge, gaugePoint(300, 1500));
    EXPECT_EQ(gauge.cursor().shape(), Qt::PointingHandCursor);
    test::move(&gauge, gaugePoint(60, 1500));
    EXPECT_EQ(gauge.cursor().shape(), Qt::ArrowCursor) << "over the integrity column";

    test::press(&gauge, gaugePoint(300, 1500));
    // A y of 30 twips is 2 pixels, above the track, so the target keeps the value it had after the
    // press. At 60 twips (4 pixels) the drag sets it to 200.
    test::move(&gauge, gaugePoint(300, 30), Qt::LeftButton); // above the track: no drag step
    EXPECT_EQ(gauge.Generator().ActiveTarget(), 71);
    test::move(&gauge, gaugePoint(300, 60), Qt::LeftButton);
    EXPECT_EQ(gauge.Generator().ActiveTarget(), 200);
    // The release sends exactly one message, the release text followed by the target.
    test::release(&gauge, gaugePoint(300, 60));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), ZarudizGenerator::ReleaseText + " 200");
}

TEST(JaugeOVS, DrawsItsColumnsCursorAndFrameFromTheGenerator) {
    test::GameFolder folder;
    JaugeOVS gauge;
    gauge.setEnabled(true);
    gauge.setSav_Active(200);
    // The pause gives the gauge time to redraw before it is shot.
    Pause(100);
    const int powerX = 20;
    EXPECT_EQ(colourAt(&gauge, {powerX, JaugeOVS::PowerLineY(76)}), QColor(150, 0, 0));
    EXPECT_EQ(colourAt(&gauge, {powerX, JaugeOVS::PowerLineY(0)}), QColor(150, 178, 195));
    EXPECT_EQ(colourAt(&gauge, {6, JaugeOVS::IntegrityLineY(0)}), QColor(124, 136, 146));

    gauge.setSav_Active(50);
    Pause(100);
    EXPECT_EQ(colourAt(&gauge, {powerX, JaugeOVS::PowerLineY(76)}), QColor(Qt::black));
    EXPECT_EQ(colourAt(&gauge, {powerX, JaugeOVS::PowerLineY(19)}), QColor(150, 178, 195));
    // The probe stands 10 pixels right and 3 pixels down inside the cursor picture, placed from
    // the generator's cursor top.
    const QPoint cursor = JaugeOVS::CursorPosition(gauge.Generator().CursorTop()) + QPoint(10, 3);
    EXPECT_GT(colourAt(&gauge, cursor).lightness(), 80) << "the cursor stands at activity 50";

    const QImage safe = test::shot(&gauge);
    gauge.setSecurity(false);
    // Turning security off changes the left column at row 80.
    EXPECT_NE(test::shot(&gauge).pixel(0, 80), safe.pixel(0, 80)) << "the runaway frame";
}

TEST(Energi, DrawsTheLitLinesAndThePercentage) {
    test::GameFolder folder;
    Energi bar;
    EXPECT_EQ(bar.size(), QSize(365, 35));
    // A slanted line crosses the bar's middle row four pixels right of its foot.
    const auto lineColour = [&bar](int line) {
        // The probe sits 4 pixels right of a line's foot and 10 pixels above it.
        return colourAt(&bar, Energi::LineFoot(line) + QPoint(4, -10));
    };
    EXPECT_EQ(lineColour(40), QColor(166, 175, 172)) << "design state";
    EXPECT_EQ(bar.ElblText(), "100%");
    bar.setEnergie(9);
    EXPECT_EQ(bar.ElblText(), " 9%");
    EXPECT_EQ(lineColour(6), QColor(150, 153, 167));
    EXPECT_NE(lineColour(7), QColor(166, 175, 172));
    bar.setEnergie(150);
    EXPECT_EQ(lineColour(74), QColor(166, 175, 172));
}

TEST(ViewsGene, ShowsItsFramesWhileRunningAndReportsClicks) {
    test::GameFolder folder;
    QWidget parent;
    // The black background makes the stopped indicator's shot a fixed image to compare with.
    parent.setStyleSheet(QStringLiteral("background: black;"));
    auto* vg = new ViewsGene(&parent);
    QSignalSpy clicks(vg, &ViewsGene::GeneClick);
    const QImage blank = test::shot(vg);
    vg->Start();
    Pause(50);
    const QImage first = test::shot(vg);
    EXPECT_NE(first, blank);
    Pause(50);
    EXPECT_NE(test::shot(vg), first) << "the next frame";
    vg->Start(false);
    EXPECT_EQ(test::shot(vg), blank);
    // A click is reported even while the indicator is stopped.
    test::click(vg, QPoint(40, 40));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(vg->cursor().shape(), Qt::PointingHandCursor);

    // A fast indicator is redrawn at a screen's pace, yet always ends on the frame it stopped at.
    auto* fast = new ViewsGene(&parent);
    auto* slow = new ViewsGene(&parent);
    // One indicator ticks every millisecond and the other at its default pace. Both are stopped
    // and given time to settle, then must rest on frame 1 with identical pictures.
    fast->Timer(1);
    fast->Start();
    slow->Start();
    Pause(7);
    fast->Timer(0);
    Pause(93);
    slow->Timer(0);
    Pause(100);
    ASSERT_EQ(fast->Indicator().Frame(), 1);
    ASSERT_EQ(slow->Indicator().Frame(), 1);
    EXPECT_EQ(test::shot(fast), test::shot(slow));
}

TEST(SystemControl, ClicksOnTheSwitchOrThePlateTurnItOverWithItsLamps) {
    test::GameFolder folder;
    SystemControl system;
    // DesignedSystem(1) is the shield system.
    system.ReadProperties(DesignedSystem(1));
    QSignalSpy on(&system, &SystemControl::PowerOn);
    QSignalSpy off(&system, &SystemControl::ShutDown);
    auto* green = system.findChild<LightUser*>(QStringLiteral("LgtGreen"));
    auto* red = system.findChild<LightUser*>(QStringLiteral("LgtRed"));
    auto* title = system.findChild<QLabel*>(QStringLiteral("LblName"));
    ASSERT_TRUE(green && red && title);
    EXPECT_EQ(title->text(), "BOUCLIER");
    EXPECT_EQ(system.cursor().shape(), Qt::PointingHandCursor);

    // A click on the plate turns the system on and lights the green lamp; a click on the "inter"
    // switch turns it off again.
    test::click(&system, QPoint(60, 50)); // the plate
    EXPECT_EQ(system.Use(), 1);
    EXPECT_EQ(green->Switch(), 1);
    EXPECT_EQ(on.size(), 1);
    test::click(system.findChild<QWidget*>(QStringLiteral("inter")), QPoint(8, 24));
    EXPECT_EQ(system.Use(), 0);
    EXPECT_EQ(green->Switch(), 0);
    EXPECT_EQ(off.size(), 1);

    // The red lamp is set directly, and Auto_Off puts it out.
    system.setLgtRedS(1);
    EXPECT_EQ(red->Switch(), 1);
    system.Auto_Off();
    EXPECT_EQ(red->Switch(), 0);
}

// Scripts reach every control of the panel by its name.
TEST(PowerPlantPanel, PlacesTheNamedControlsAsDesigned) {
    test::GameFolder folder;
    PowerPlantPanel panel;
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(panel.findChild<JaugeOVS*>(QStringLiteral("Generateur_Zarudiz(%1)").arg(k))) << k;
        auto* vg = panel.findChild<ViewsGene*>(QStringLiteral("VG(%1)").arg(k));
        ASSERT_TRUE(vg);
        // The gauges live inside EnergieCite, so their geometry is moved by its position before it
        // is compared with the panel's layout.
        EXPECT_EQ(vg->geometry(), ZarudizLayout::Indicator(k));
        EXPECT_EQ(panel.EnergieCite->Generateur_Zarudiz(k).geometry().translated(panel.EnergieCite->pos()),
                  ZarudizLayout::Gauge(k));
    }
    // The expected title, energy demand, primary flag and use of each of the three systems, in
    // SysCtrl order.
    const struct {
        const char* title;
        int demand;
        bool primary;
        int use;
    } designed[] = {{"ORBALUNE", 1, true, 1}, {"BOUCLIER", 3, true, 0}, {"SELFDEST", 2, false, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* system = panel.findChild<SystemControl*>(QStringLiteral("SysCtrl(%1)").arg(i));
        ASSERT_TRUE(system);
        EXPECT_EQ(system->Title(), designed[i].title);
        EXPECT_EQ(system->GetEnergie(), designed[i].demand);
        EXPECT_EQ(system->Primary(), designed[i].primary);
        EXPECT_EQ(system->Use(), designed[i].use);
        EXPECT_EQ(system->LgtGreenS(), 0);
    }
    EXPECT_EQ(panel.SysCtrl[2]->Description(), "Auto Déstruction de la cité ");
    EXPECT_EQ(panel.findChild<Energi*>(QStringLiteral("Power")), panel.Power);
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("OffPic"))->geometry(), ZarudizLayout::OffPic);
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("LblEnerUse"))->text(), "00");
    EXPECT_EQ(panel.LblTitle->text(), "Energie Cité");
    EXPECT_TRUE(panel.EnergieCite->findChild<QWidget*>(QStringLiteral("bouton1")));
    // The controls that are expected to be laid out on the panel.
    test::ExpectLaidOut(panel, {panel.LblTitle, panel.OffPic, panel.VG[0], panel.VG[1], panel.VG[2],
                                panel.VG[3], panel.VG[4], panel.EnergieCite, panel.Power, panel.LblDemand,
                                panel.LblEnerUse, panel.SysCtrl[0], panel.SysCtrl[1], panel.SysCtrl[2]});
}

// Everything the panel's logic asks of the screen, done the simplest way.
class PanelHost : public PowerHost {
public:
    // DispLog lines are collected for the checks below. Of the figures, only the energy use
    // reaches its label; the other calls do nothing.
    explicit PanelHost(PowerPlantPanel& panel) : controls_(panel) {}
    void DispLog(const QString& text) override { log << text; }
    void ShowMessage(const QString&) override {}
    void PlayWav(const QString&, const QString&) override {}
    void FIN_AVEC_AUTODESTRUCTION() override {}
    void HideOffPic() override { controls_.OffPic->hide(); }
    void ShowFigures(const QString& lblEnerUse, const QString&, const QString&) override {
        controls_.LblEnerUse->setText(lblEnerUse);
    }
    void SetKeypadEnabled(bool) override {}
    void LowerShieldIfUp() override {}
    QStringList log;

private:
    PowerPlantPanel& controls_;
};

// The live panel on its hall, after the launch and some play. To look at it:
// OVS_SHOWCASE_DIR=/tmp OVS_SHOWCASE_GAME=build/game test_energy --gtest_filter=EnergyShowcase*
TEST(EnergyShowcase, LivePanelDrawsOnItsHall) {
    test::GameFolder folder;
    const QByteArray game = qgetenv("OVS_SHOWCASE_GAME");
    // When OVS_SHOWCASE_GAME is set, the pictures and fonts come from that game folder instead of
    // the test folder.
    if (!game.isEmpty()) SetProgramFolder(QString::fromLocal8Bit(game));
    LoadGameFonts();

    PowerPlantPanel panel;
    PanelHost host(panel);
    // The panel is wired before the launch so that the host receives its log lines and figures.
    panel.Wire(host);
    panel.show();

    panel.LaunchPowerPlant();
    Pause(500);
    panel.SwitchSystemsOn();
    Pause(1000);
    // After the launch and the systems' start, the use label reads 6 and the bar reads 9%.
    EXPECT_EQ(panel.LblEnerUse->text(), "6");
    EXPECT_EQ(panel.Power->ElblText(), " 9%");

    // The player pushes generator 2 into the red and stops generator 4 at its core.
    JaugeOVS& hot = panel.EnergieCite->Generateur_Zarudiz(2);
    // A press and release at pixel (20, 25) on gauge 2 sets its target to 186, as its release
    // message shows.
    test::press(&hot, QPoint(20, 25));
    test::release(&hot, QPoint(20, 25));
    EXPECT_EQ(host.log.last(), ZarudizGenerator::ReleaseText + " 186");
    // A click on indicator 4 followed by eight seconds of play leaves it disabled.
    test::click(panel.VG[4], QPoint(40, 40));
    Pause(8000);
    EXPECT_FALSE(panel.VG[4]->Enabled());

    const QImage image = test::Showcase(panel, QStringLiteral("energy"));
    // Every second pixel of each visible direct child is sampled within the panel, and at least
    // two distinct colours are required. Indicator 4 and OffPic are left out.
    for (QWidget* control : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || control == panel.VG[4] || control == panel.OffPic) continue;
        const QRect area = control->geometry().intersected(panel.rect());
        QSet<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 1) << qPrintable(control->objectName()) << " draws nothing";
    }
}

} // namespace
} // namespace ovs
