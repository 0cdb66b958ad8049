#include "energy/Energi.h"
#include "energy/PowerPlantPanel.h"
#include "engine/GateD2D.h"
#include "gate/AddressBookDrawer.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "gate/GlyphDhd.h"
#include "gate/GlyphPad.h"
#include "gate/HORLOGE.h"
#include "scenarios/ScenarioFixture.h"
#include "support/RecordingSounds.h"
#include "widgets/CtrlMsgBox.h"

namespace ovs::test {
namespace {

// The gate room played through the real screens: a new player researches the gate room with the
// research cheat and opens it; the game folder holds the shipped planets and the gate's sounds.
class GateScenario : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        useShippedFiles({"Planet", "Sound/Gate", "Sound/System"});
    }

    // From the roster to the gate room, shown; drawn by the OpenGL view unless the player ticks
    // "Logiciel" (and then reads the loading's warning).
    void openGateRoom(bool software = false) {
        startProgram();
        QStringList launch = NewPlayerAlphaLaunched;
        if (software) {
            const qsizetype select = launch.indexOf(QStringLiteral("select LstPlayer Alpha"));
            launch.insert(select, QStringLiteral("answer OK"));
            launch.insert(select, QStringLiteral("click LOGGate 8 10")); // on its box
        }
        ASSERT_TRUE(play(launch + GateRoomResearchedWithTheCheat));
        ASSERT_EQ(shownPanel(), game().PicGate);
        ASSERT_EQ(room().GateView->Enabled(), software);
    }

    // A click on each glyph key, with time for its chevron to lock and its glyph to land.
    static QStringList dial(std::initializer_list<int> glyphs) {
        QStringList lines;
        for (int g : glyphs)
            lines << QStringLiteral("click GlyphPad1.Glyph(%1)").arg(g) << QStringLiteral("wait 2000");
        return lines;
    }
    static QStringList dialHome() { return dial({9, 6, 33, 25, 27, 19, 18}); }

    GateRoom& room() const { return *game().Gate; }
    GateDevice& gate() const { return room().GATE; }
    QStringList log() const { return game().Log().Text().split(QStringLiteral("\r\n")); }
    // The gate's lines of the log, without the dial's numbers.
    QStringList gateLines() const {
        QStringList lines;
        for (const QString& line : log())
            if (line.startsWith(QStringLiteral("Vortex")) || line.startsWith(QStringLiteral("Erreur")))
                lines << line;
        return lines;
    }
    bool heard(const QString& what) const { return sounds.log.filter(what).size() > 0; }

    // The dial back where a new address starts.
    void expectReady() const {
        GlyphKeypad& keypad = room().GlyphPad1->keypad();
        EXPECT_TRUE(keypad.Ena());
        EXPECT_TRUE(keypad.Eng());
        EXPECT_EQ(keypad.Count(), 0);
        for (int g = 0; g < 36; ++g)
            EXPECT_TRUE(keypad.KeyEnabled(g)) << g;
        EXPECT_FALSE(gate().m_Opened);
        EXPECT_EQ(gate().m_Chevron, 0);
        EXPECT_EQ(room().glyph_dhd->device().Count(), 1);
        EXPECT_FALSE(room().horloge1->Enabled());
        EXPECT_EQ(room().horloge1->Time(), QStringLiteral("00:00:00"));
    }

    RecordingSounds sounds;
};

TEST_F(GateScenario, HomeAddressDialledGlyphByGlyphOpensAndClosesByEngageAndByTheDownArrow) {
    openGateRoom();
    ASSERT_TRUE(play(dialHome()));
    EXPECT_EQ(gate().m_Chevron, 9);
    EXPECT_EQ(room().GateD2D->State().look().chevrons.count(), 7) << "the OpenGL view lights seven chevrons";
    EXPECT_EQ(room().glyph_dhd->device().Count(), 7)
        << "six glyphs in their slots, the seventh in the centre";
    EXPECT_FALSE(room().GlyphPad1->Ena());

    ASSERT_TRUE(play({"click GlyphPad1.Engage", "wait 3000"}));
    EXPECT_TRUE(gate().m_Opened);
    EXPECT_GT(room().GateD2D->State().look().vortexColumn, 0) << "the OpenGL view shows the water";
    EXPECT_EQ(gateLines(), QStringList{"Vortex établi sur Varirav"});
    EXPECT_EQ(room().horloge1->Time(), QStringLiteral("00:00:03"));
    EXPECT_TRUE(heard("start Sound\\Gate\\Open.wav"));
    EXPECT_TRUE(heard("start Sound\\Gate\\Horizon.wav"));

    ASSERT_TRUE(play({"click GlyphPad1.Engage", "wait 100"}));
    expectReady();
    EXPECT_TRUE(heard("stop Sound\\Gate\\Horizon.wav"));
    EXPECT_TRUE(heard("start Sound\\Gate\\Close.wav"));

    ASSERT_TRUE(
        play(dialHome() + QStringList{"click GlyphPad1.Engage", "wait 1000", "key Touche_BAS", "wait 100"}));
    EXPECT_EQ(gateLines().size(), 2);
    expectReady();
}

TEST_F(GateScenario, QuittingWithTheWormholeOpenWritesThePlanetBack) {
    openGateRoom();
    const QByteArray shipped = folder.read("Planet/PJW-OQI.ovsp");
    ASSERT_TRUE(play(dialHome() + QStringList{"click GlyphPad1.Engage", "wait 1000"}));
    ASSERT_TRUE(gate().m_Opened);
    EXPECT_TRUE(folder.exists("Planet/PJW-OQI.tmp")) << "the open world's working copy";

    // The program's end runs no destructor: only the quit itself can write the world back.
    ASSERT_TRUE(play({"key Touche_Echap", "wait 100"}));
    ASSERT_TRUE(ended);
    EXPECT_FALSE(folder.exists("Planet/PJW-OQI.tmp"));
    EXPECT_EQ(folder.read("Planet/PJW-OQI.ovsp"), shipped);
}

TEST_F(GateScenario, WormholeClosesByItselfInTheTickThatShows38MinutesAfter49DaysOfUptime) {
    // The game has run for longer than a 32-bit millisecond count holds.
    Scheduler::instance().useVirtualClock((qint64(1) << 32) + 5000);
    openGateRoom();
    QStringList shown;
    QObject::connect(&room().horloge1->clock(), &WormholeClock::CaptionChanged,
                     [&](const QString& caption) { shown << caption; });
    ASSERT_TRUE(play(dialHome() + QStringList{"click GlyphPad1.Engage", "wait 2279000"}));
    EXPECT_TRUE(gate().m_Opened);
    EXPECT_EQ(room().horloge1->Time(), QStringLiteral("00:37:59"));
    ASSERT_TRUE(play({"wait 1000"}));
    EXPECT_FALSE(gate().m_Opened);
    EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList{"00:38:00", "00:00:00"}));
    expectReady();
}

TEST_F(GateScenario, UnknownAddressAndLockedPlanetFailAndResetButThreeGlyphsResetSilently) {
    openGateRoom(true); // the message shows on the software view
    ASSERT_TRUE(play(dial({9, 6, 33}) + QStringList{"click GlyphPad1.Engage", "wait 100"}));
    EXPECT_TRUE(gateLines().isEmpty());
    EXPECT_EQ(gate().m_MsgTicks, 0);
    expectReady();

    for (const auto& glyphs : {dial({1, 2, 3, 4, 5, 7, 8}), dial({33, 18, 28, 6, 12, 35, 0})}) {
        ASSERT_TRUE(play(glyphs + QStringList{"click GlyphPad1.Engage", "wait 100"}));
        EXPECT_EQ(gateLines().last(), QStringLiteral("Erreur, Chevron non engagé"));
        EXPECT_EQ(room().CtrlMsgBoxGate->Text(), QStringLiteral("Erreur, Chevron non engagé"));
        EXPECT_TRUE(room().GateView->Scene().message.contains(QStringLiteral("Planète inconnue")));
        expectReady();
        ASSERT_TRUE(play({"wait 2100"}));
        EXPECT_TRUE(room().GateView->Scene().message.isEmpty()) << "the message goes after 2 s";
    }
    EXPECT_EQ(gateLines().size(), 2);
    EXPECT_FALSE(gate().m_Opened);
}

TEST_F(GateScenario, OffWorldDoesNothingOnAnOpenGateClearsChevronsBetweenGlyphsAndRunsWholeInsideASpin) {
    openGateRoom();
    ASSERT_TRUE(play(dialHome() + QStringList{"click GlyphPad1.Engage", "click Btsg_test2", "wait 100"}));
    EXPECT_TRUE(gate().m_Opened);
    EXPECT_FALSE(gate().m_Ext_act) << "no activation on an open wormhole";
    ASSERT_TRUE(play({"key Touche_BAS"}));

    // Between two glyphs: the incoming activation takes the chevrons and the keypad is ignored
    // while it lasts (the script's later lines happen inside the activation's waits).
    bool incoming = false;
    QString notice;
    Scheduler::instance().after(4000 + 3000, [&] {
        incoming = gate().m_Ext_act;
        notice = game().CtrlMsgBox->Text();
    });
    ASSERT_TRUE(
        play(dial({9, 6}) + QStringList{"click Btsg_test2", "wait 5000", "click GlyphPad1.Glyph(1)"}));
    EXPECT_TRUE(incoming);
    EXPECT_EQ(notice, QStringLiteral("Activation exterieur"));
    EXPECT_FALSE(gate().m_Opened);
    EXPECT_EQ(gate().m_Chevron, 0);
    ASSERT_TRUE(play(dial({33})));
    EXPECT_EQ(gate().m_Chevron, 0) << "chevron 3 cannot lock without 1 and 2";
    EXPECT_FALSE(room().GlyphPad1->Ena());
    ASSERT_TRUE(play({"click GlyphPad1.Engage", "wait 100"}));
    expectReady();

    // During a spin: the whole activation runs inside it, then the spin locks its chevron.
    ASSERT_TRUE(play(dial({9, 6}) +
                     QStringList{"click GlyphPad1.Glyph(33)", "wait 300", "click Btsg_test2", "wait 16000"}));
    EXPECT_FALSE(gate().m_Ext_act);
    EXPECT_EQ(gate().m_Chevron, 3);
    EXPECT_TRUE(room().GlyphPad1->Ena());
}

TEST_F(GateScenario, AddressBookSlidesOutAndDialsTheHomeWorldByItself) {
    openGateRoom();
    ASSERT_TRUE(play({"click Image2", "wait 1000"}));
    EXPECT_EQ(room().gauche->x(), 0);
    ASSERT_TRUE(play({"dblclick GFTK(0)", "wait 15000"}));
    EXPECT_EQ(room().gauche->x(), -527) << "the drawer slid shut";
    EXPECT_TRUE(gate().m_Opened);
    EXPECT_EQ(room().Controller().CurrentPlanet()->Code(), QStringLiteral("PJW-OQI"));
    EXPECT_EQ(gateLines(), QStringList{"Vortex établi sur Varirav"});
    EXPECT_EQ(room().GlyphPad1->keypad().Count(), 0) << "the keypad was bypassed";
}

TEST_F(GateScenario, EngageInTheSeventhSpinOrWhileAGlyphFliesAndTheBookOnAnOpenGateEndClean) {
    openGateRoom();
    const QImage cleanDevice = room().glyph_dhd->Picture();
    ASSERT_TRUE(play(dial({9, 6, 33, 25, 27, 19}) + QStringList{"click GlyphPad1.Glyph(18)", "wait 300",
                                                                "click GlyphPad1.Engage", "wait 3000"}));
    EXPECT_EQ(gateLines(), QStringList{"Erreur, Chevron non engagé"}) << "no success without an open gate";
    EXPECT_FALSE(heard("Horizon.wav"));
    expectReady();

    ASSERT_TRUE(play(dial({9, 6}) + QStringList{"click GlyphPad1.Glyph(33)", "wait 1400",
                                                "click GlyphPad1.Engage", "wait 1000"}));
    expectReady();
    EXPECT_EQ(room().glyph_dhd->Picture(), cleanDevice) << "the glyph in flight was dropped";

    // The book on an open wormhole closes it wholly first; its clock starts afresh.
    ASSERT_TRUE(play(dialHome() + QStringList{"click GlyphPad1.Engage", "wait 600000", "click Image2",
                                              "wait 1000", "dblclick GFTK(0)", "wait 15000"}));
    EXPECT_TRUE(gate().m_Opened);
    EXPECT_TRUE(heard("stop Sound\\Gate\\Horizon.wav"));
    EXPECT_LT(room().horloge1->Time(), QStringLiteral("00:00:10"));
    ASSERT_TRUE(play({"wait 1700000"}));
    EXPECT_TRUE(gate().m_Opened) << "38 minutes count from the new wormhole";
}

// The gate room follows the city's power. The player researches the plant and the shield, brings
// the plant down to the 4 that the gate and its shield draw, raises the shield and opens a wormhole;
// then one more generator runs down and the city shuts both systems off.
TEST_F(GateScenario, AnUnpoweredGateTakesNoGlyphAndAShieldWithoutPowerComesDown) {
    openGateRoom();
    // Activities 15, 95, 0, 70, 0: outputs 180, 4 available.
    ASSERT_TRUE(play({"key Touche_F5", "select LstAmelio AG0111", "click BntAmelio", "wait 1000",
                      "select LstAmelio AC0112", "click BntAmelio", "wait 1500", "select LstAmelio AG010",
                      "click BntAmelio", "wait 2500", "key Touche_F2", "click Generateur_Zarudiz(0) 20 136",
                      "click Generateur_Zarudiz(2) 20 150", "click Generateur_Zarudiz(4) 20 150",
                      "wait 12000", "click bouton2", "click GlyphPad1.Shield", "wait 500"}));
    PowerPlantPanel& energy = *game().Energy;
    ASSERT_EQ(energy.Power->Energie(), 4);
    ASSERT_TRUE(energy.GatePowered() && energy.ShieldPowered());
    ASSERT_TRUE(gate().Bouclier());
    ASSERT_TRUE(play(dialHome() + QStringList{"click GlyphPad1.Engage", "wait 1000"}));
    ASSERT_TRUE(gate().m_Opened);

    // Generator 1 stopped: 3 available, below the 4 of the two primary systems.
    ASSERT_TRUE(play(
        {"key Touche_F2", "click Generateur_Zarudiz(1) 20 150", "wait 1500", "click bouton2", "wait 100"}));
    EXPECT_FALSE(energy.GatePowered() || energy.ShieldPowered());
    EXPECT_FALSE(room().GlyphPad1->Ena());
    EXPECT_FALSE(gate().Bouclier());
    EXPECT_FALSE(room().GateD2D->pShield()) << "the OpenGL view fades the shield out";
    EXPECT_TRUE(room().GlyphPad1->Shi()) << "the Shield key offers to raise it again";
    EXPECT_TRUE(gate().m_Opened) << "the wormhole holds; Engage still closes it";

    // Without power the shield stays down; Engage closes the wormhole and the keypad still takes
    // no glyph.
    ASSERT_TRUE(play({"click GlyphPad1.Shield", "wait 100", "click GlyphPad1.Engage", "wait 500"}));
    EXPECT_FALSE(gate().Bouclier());
    EXPECT_EQ(room().CtrlMsgBoxGate->Text(), QStringLiteral("Bouclier hors tension"));
    EXPECT_FALSE(gate().m_Opened);
    EXPECT_FALSE(room().GlyphPad1->Ena());
    ASSERT_TRUE(play(dial({9})));
    EXPECT_EQ(gate().m_Chevron, 0) << "no glyph on an unpowered gate";

    // Generator 1 back at 95 (ten seconds to climb) and both systems switched on: the keypad and
    // the shield answer again.
    ASSERT_TRUE(
        play({"key Touche_F2", "click Generateur_Zarudiz(1) 20 84", "wait 10000", "click SysCtrl(0)",
              "click SysCtrl(1)", "wait 100", "click bouton2", "click GlyphPad1.Shield", "wait 100"}));
    EXPECT_TRUE(room().GlyphPad1->Ena());
    EXPECT_TRUE(gate().Bouclier());
    EXPECT_FALSE(room().GlyphPad1->Shi());

    // The power goes while a chevron spins: the chevron locks, but the end of the spin leaves the
    // keypad of the unpowered gate off.
    ASSERT_TRUE(play({"click GlyphPad1.Glyph(9)", "wait 300", "key Touche_F2",
                      "click Generateur_Zarudiz(1) 20 150", "wait 3000", "click bouton2"}));
    EXPECT_EQ(gate().m_Chevron, 1);
    EXPECT_FALSE(room().GlyphPad1->Ena());
    EXPECT_FALSE(gate().Bouclier());
}

} // namespace
} // namespace ovs::test
