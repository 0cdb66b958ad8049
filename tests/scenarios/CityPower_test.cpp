/*
 * Tests the city power plant on a main screen built by the real splash loading. They check the
 * energy figures, system lamps, log lines, alerts and sounds that follow from player input. SetUp
 * writes a two-entry sound list and its wave files, marks research AC0112 completed for Alpha,
 * then loads the splash and takes its main screen. Each test acts through PlayerInput, key presses
 * or a script, and pauses so the timers run. The helpers read the log, count played waves, and
 * gather each system's use and red lamp flags in SysCtrl order.
 */
#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/JaugeOVS.h"
#include "energy/PowerPlantPanel.h"
#include "energy/SystemControl.h"
#include "energy/ViewsGene.h"
#include "gate/GateRoom.h"
#include "gate/GlyphPad.h"
#include "research/AmelioSupport.h"
#include "runtime/Program.h"
#include "runtime/mod_dodo.h"
#include "shell/GameState.h"
#include "shell/PlayerInput.h"
#include "shell/ScriptRunner.h"
#include "shell/frmDemo.h"
#include "shell/frmSplash.h"
#include "support/EndingProgram.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedVideo.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/PictureBox.h"

#include <QLabel>

namespace ovs::test {
namespace {

// Log lines of the low and critical power alerts, counted with logged() and awaited with
// waitForLog().
const QString Low = PowerLogic::LowAlert;
const QString Critical = PowerLogic::CriticalAlert;

// A player whose power plant is researched, loaded by the real loading screen: the plant runs from
// step 19 and the three systems are on from step 20.
class CityPowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        videos.endAfterMs = 0;
        folder.makeDir("Config");
        // The POWER and SYSTEM entries point at the two waves written next, so played() can count
        // them by file name.
        folder.write("Config/Sound.ovss", "[SYSTEM]\r\nPOWER=Sound\\System\\LowPower.wav\r\n"
                                          "SYSTEM=Sound\\System\\CriticalPower.wav\r\n");
        folder.write("Sound/System/LowPower.wav", "RIFF");
        folder.write("Sound/System/CriticalPower.wav", "RIFF");
        CurrentPlayer = QStringLiteral("Alpha");
        // The completed AC0112 entry must be in the table before Form_Load, since the loading
        // reads the research to start the plant.
        AmelioTable.assign({MakeAmelio("AC0112", AmelioState::Completed)});
        splash.Form_Load();
        demo = splash.takeMainScreen();
        // A failed assert returns from SetUp here, so energy is never read through a null screen.
        ASSERT_TRUE(demo);
        energy = demo->Energy;
        // Sounds played while loading are dropped, so played() counts only those caused by the
        // test itself.
        sounds.log.clear();
    }
    void TearDown() override {
        // The screen goes first, then the research table is emptied, so the next SetUp starts from
        // its own single entry.
        demo.reset();
        AmelioTable.assign({});
    }

    // Copies the log's lines into a QStringList, so count, last and mid work on them.
    QStringList lines() const { return QStringList(demo->Log().Lines().begin(), demo->Log().Lines().end()); }
    int logged(const QString& line) const { return int(lines().count(line)); }
    // Waits, 10 ms at a time, until the log holds `line` (at most `ms`); false when it never came.
    bool waitForLog(const QString& line, qint64 ms = 30000) {
        // With the default 30000 ms this makes at most 3000 pauses of 10 ms, and it stops as soon
        // as the line shows.
        for (qint64 waited = 0; waited < ms && logged(line) == 0; waited += 10)
            Pause(10);
        return logged(line) > 0;
    }
    // Counts the sound log entries that contain the wave's name anywhere.
    int played(const char* wave) const { return int(sounds.log.filter(QLatin1String(wave)).size()); }
    // The player drags generator k's cursor from where it stands to the bottom of its track.
    void stopGenerator(int k) {
        JaugeOVS& gauge = energy->EnergieCite->Generateur_Zarudiz(k);
        // The grab point is 8 px right and 4 px down from the cursor's top-left. The drag then
        // keeps that x and ends at y 150.
        const QPoint cursor = JaugeOVS::CursorPosition(gauge.Generator().CursorTop()) + QPoint(8, 4);
        PlayerInput::Drag(&gauge, cursor, QPoint(cursor.x(), 150));
    }
    std::array<int, 3> use() const {
        // Index 0 is the gate, 1 its shield and 2 the self-destruct, as the tests click and read
        // them.
        return {energy->SysCtrl[0]->Use(), energy->SysCtrl[1]->Use(), energy->SysCtrl[2]->Use()};
    }
    std::array<int, 3> red() const {
        return {energy->SysCtrl[0]->LgtRedS(), energy->SysCtrl[1]->LgtRedS(), energy->SysCtrl[2]->LgtRedS()};
    }
    bool keypadOn() const { return demo->Gate->GlyphPad1->Ena(); }
    // Figures are passed with their leading space, as in " 9". The panel's own label holds the
    // trimmed used figure, "6".
    void expectFigures(const char* available, const char* used) const {
        EXPECT_EQ(demo->EnrDispo->text(), QStringLiteral("Energie Disponible : ") + QLatin1String(available));
        EXPECT_EQ(demo->EnrUsing->text(), QStringLiteral("Energie Utilisée : ") + QLatin1String(used));
        EXPECT_EQ(energy->LblEnerUse->text(), QString::fromLatin1(used).trimmed());
    }

    GameFolder folder;
    RecordingDialogs dialogs;
    RecordingSounds sounds;
    ScriptedVideos videos;
    EndingProgram program;
    FakeDisplay display;
    frmSplash splash;
    std::unique_ptr<frmDemo> demo;
    // Borrowed from demo and valid only while demo lives.
    PowerPlantPanel* energy = nullptr;
};

TEST_F(CityPowerTest, TheLaunchLeavesNineAvailableSixUsedAndNoRedLamp) {
    Pause(1000);
    // The 6 used are the gate and shield's 4 plus the self-destruct's 2, all drawn from the 9
    // available.
    expectFigures(" 9", " 6");
    EXPECT_EQ(energy->Power->ElblText(), " 9%");
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(energy->OffPic->isHidden());
    EXPECT_TRUE(energy->GatePowered() && energy->ShieldPowered() && energy->SelfDestructPowered());
    EXPECT_TRUE(keypadOn()) << "the gate system came back on at the end of the loading";
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(energy->EnergieCite->PowerGene(k), PowerPlant::LaunchActivities[k]);
        EXPECT_TRUE(energy->VG[k]->Enabled()) << k;
        // The animation interval falls as activity rises. For example, an activity of 70 gives 201
        // - 70 = 131.
        EXPECT_EQ(energy->VG[k]->Indicator().Interval(), 201 - PowerPlant::LaunchActivities[k]);
    }
    // The first ticks, before the generators gave anything, shut the gate down; the log was cleared
    // after, and the loading switched everything on again.
    EXPECT_EQ(demo->Log().Text(), QStringLiteral("\r\nORBALUNE VELMORIS SIMULATION : BETA TEST n°354"));
    EXPECT_TRUE(sounds.log.isEmpty()) << "no sound during the loading";

    demo->KBC_KeyPress(QStringLiteral("[Touche_F2]"));
    EXPECT_TRUE(demo->Zarudiz->isVisible());
    EXPECT_TRUE(energy->isVisible());
}

TEST_F(CityPowerTest, DraggingTheGeneratorsDownShutsTheSystemsWithTheirAlarmsThenPowerComesBack) {
    demo->KBC_KeyPress(QStringLiteral("[Touche_F2]"));

    // Generators 3 and 5 stopped: 100 + 95 + 70 = 265, 5 available.
    stopGenerator(2);
    // Releasing the cursor at the bottom logs the release text with the new target, 0.
    EXPECT_EQ(lines().last(), ZarudizGenerator::ReleaseText + " 0");
    stopGenerator(4);
    ASSERT_TRUE(waitForLog(Low));
    EXPECT_EQ(demo->CtrlMsgBox->Text(), QStringLiteral("Energie faible"));
    Pause(12000);
    expectFigures(" 5", " 4");
    EXPECT_EQ(logged(Low), 1);
    EXPECT_EQ(logged(Critical), 0);
    EXPECT_EQ(played("LowPower.wav"), 1);
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0})) << "the self-destruct's 2 does not fit into the spare 1";
    EXPECT_TRUE(keypadOn());

    // Generator 1 stopped too: 165, 3 available, below the gate's and the shield's 4.
    stopGenerator(0);
    ASSERT_TRUE(waitForLog(Critical));
    EXPECT_EQ(demo->CtrlMsgBox->Text(), QStringLiteral("Energie critique"));
    Pause(12000);
    expectFigures(" 3", " 0");
    EXPECT_EQ(logged(Critical), 1);
    EXPECT_EQ(played("CriticalPower.wav"), 1);
    EXPECT_EQ(use(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(keypadOn());
    EXPECT_EQ(red(), (std::array<int, 3>{1, 1, 1})) << "every demand fits into 3";
    EXPECT_FALSE(energy->VG[0]->Enabled() || energy->VG[2]->Enabled() || energy->VG[4]->Enabled());

    // Generator 1 back up: the player switches the gate and its shield on the moment the total
    // reaches 4, before the next power tick, which restarts them.
    JaugeOVS& first = energy->EnergieCite->Generateur_Zarudiz(0);
    bool switched = false;
    // Fires on each generator change, but acts only at the tick where the plant total has reached
    // 4 and the power panel still shows 3. That is before the power tick restarts anything.
    // switched keeps the two clicks from repeating.
    QObject::connect(&first.Generator(), &ZarudizGenerator::Changed, energy, [&] {
        if (switched || energy->EnergieCite->EnergieTT() != 4 || energy->Power->Energie() != 3) return;
        switched = true;
        PlayerInput::Click(energy->SysCtrl[0], QPoint(60, 55));
        PlayerInput::Click(energy->SysCtrl[1], QPoint(60, 55));
    });
    PlayerInput::Drag(&first, QPoint(20, 140), QPoint(20, 76));
    for (int waited = 0; waited < 5000 && !switched; waited += 10)
        Pause(10);
    ASSERT_TRUE(switched);
    Pause(10);
    const QStringList log = lines();
    ASSERT_GE(log.size(), 2);
    // The restart order is secondary then primary, as the last two log lines.
    EXPECT_EQ(log.mid(log.size() - 2),
              (QStringList{PowerLogic::SecondaryRestart, PowerLogic::PrimaryRestart}));
    EXPECT_TRUE(energy->OffPic->isHidden());
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 0}));
    EXPECT_TRUE(keypadOn());
}

TEST_F(CityPowerTest, ClickingACoreStopsItsGeneratorAndTheAnimationStopsWhenItHasRunDown) {
    demo->KBC_KeyPress(QStringLiteral("[Touche_F2]"));
    PlayerInput::Click(energy->VG[3], QPoint(40, 40));
    Pause(500);
    EXPECT_TRUE(energy->VG[3]->Enabled()) << "turning on, ever slower, while the activity runs down";
    // While the core runs down the interval grows past its value at activity 70, 131.
    EXPECT_GT(energy->VG[3]->Indicator().Interval(), 201 - 70);
    Pause(7000);
    EXPECT_EQ(energy->EnergieCite->PowerGene(3), 0);
    EXPECT_FALSE(energy->VG[3]->Enabled());
    // Once the activity reaches 0 the indicator leaves its frames, shown as -1.
    EXPECT_EQ(energy->VG[3]->Indicator().Frame(), -1);
    expectFigures(" 8", " 6");
}

TEST_F(CityPowerTest, RunawayGeneratorsPushTheCityToItsEndingOnce) {
    JaugeOVS& runaway = energy->EnergieCite->Generateur_Zarudiz(1);
    // With its safety off, generator 1 climbs past 200 and its label shows "---".
    runaway.setSecurity(false);
    Pause(10000);
    EXPECT_EQ(runaway.Generator().LabelText(), "---");
    EXPECT_GT(runaway.Puissance(), 200);
    EXPECT_GT(energy->Power->Energie(), 9);

    // The self-destruct's end: every safety off; the total climbs to 101 and the ending video plays.
    energy->EnergieCite->Active_Auto_Destruction();
    // The ending leaves Pause through ProgramEnded. program.ends then shows the ending ran once,
    // and the video log shows auto.avi played once.
    EXPECT_THROW(Pause(60000), ProgramEnded);
    EXPECT_EQ(program.ends, 1);
    EXPECT_EQ(energy->Power->Energie(), 101);
    EXPECT_EQ(videos.log.filter(QStringLiteral("auto.avi")).size(), 1);
}

// Scripts reach the energy panel's controls by their names.
TEST_F(CityPowerTest, ScriptedPlayDrivesThePanelByItsControlsNames) {
    ScriptPlay::Script script;
    // Parse returns an error only on failure, so a false result means the whole script was read.
    ASSERT_FALSE(ScriptPlay::Parse(QStringLiteral("key Touche_F2\n"
                                                  "drag Generateur_Zarudiz(3) 20 112 20 150\n"
                                                  "click SysCtrl(2)\n"
                                                  "click VG(0)\n"
                                                  "wait 200\n"),
                                   script));
    ScriptRunner runner(std::move(script), QDir(folder.path()), true);
    runner.setExitOnError(false);
    runner.Start();
    // A non-zero result means the script failed; the runner's error text is printed with the
    // assert.
    ASSERT_EQ(runner.RunVirtualClock(), 0) << runner.Error()->text().toStdString();
    // The drag from y 112 to 150 set generator 3's target to 0. The click on VG(0) stopped
    // generator 0, just as a core click does.
    EXPECT_EQ(energy->EnergieCite->Generateur_Zarudiz(3).Generator().ActiveTarget(), 0);
    EXPECT_EQ(energy->EnergieCite->Generateur_Zarudiz(0).Generator().ActiveTarget(), 0);
    EXPECT_EQ(energy->SysCtrl[2]->Use(), 0);
    EXPECT_EQ(logged(ZarudizGenerator::ReleaseText + " 0"), 1);
}

} // namespace
} // namespace ovs::test
