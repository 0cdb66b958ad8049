/*
 * Tests PowerLogic by driving EnergyTick against a fake plant whose total and activities the test
 * sets, and a host that records every call it gets as one line. The fixture builds the three
 * main-screen systems and a bar showing 9. It switches them on and then clears the recorded calls,
 * so each test starts from the launch state with 6 used. Each test sets the available total
 * through tick() and then checks four things: the ordered host calls, the switch and lamp states,
 * the shown figures and the generator indicators.
 */
#include "energy/PowerLogic.h"
#include "runtime/Scheduler.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// A plant whose figures the test sets.
class FakePlant : public PowerSource {
public:
    // Returns whatever tick() last wrote, so each EnergyTick sees the total the test chose.
    int EnergieTT() override { return total; }
    // at() throws std::out_of_range for an index outside 0 to 4.
    int PowerGene(int k) override { return activity.at(k); }
    // Only records the write and leaves activity as it is, so a generator written to 0 keeps its
    // old activity until the test changes it.
    void setPowerGene(int k, int value) override { written.push_back({k, value}); }

    int total = 9;
    // These add up to 453, the same launch sum the plant test divides by 50 to get its total of 9.
    std::array<int, 5> activity{100, 95, 110, 70, 78};
    // Each setPowerGene call as (index, value), in call order.
    std::vector<std::pair<int, int>> written;
};

// Everything the power logic asks of the main screen, one line per call, in order.
class RecordingHost : public PowerHost {
public:
    // Each override appends exactly one line to calls, so tests can compare the whole ordered
    // sequence. ShowFigures is the exception: it replaces figures, which holds only the last shown
    // triple and never appears in calls.
    void DispLog(const QString& text) override { calls << "log " + text; }
    void ShowMessage(const QString& text) override { calls << "message " + text; }
    void PlayWav(const QString& cle, const QString& souscle) override {
        calls << "sound " + cle + "/" + souscle;
    }
    void FIN_AVEC_AUTODESTRUCTION() override { calls << "ending"; }
    void HideOffPic() override { calls << "hide OffPic"; }
    void ShowFigures(const QString& lblEnerUse, const QString& enrUsing, const QString& enrDispo) override {
        figures = {lblEnerUse, enrUsing, enrDispo};
    }
    void SetKeypadEnabled(bool enabled) override { calls << (enabled ? "keypad on" : "keypad off"); }
    void LowerShieldIfUp() override { calls << "lower shield"; }

    // Hands back the calls so far and empties the list, so each check sees only what happened
    // since the previous take.
    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;
    QStringList figures;
};

// Built from the logic's own alert constants, so the tests depend on the order of calls and not on
// the alert wording.
const QString Low = "log " + PowerLogic::LowAlert;
const QString Critical = "log " + PowerLogic::CriticalAlert;

// The three systems of the main screen, as designed, all switched on as the loading does.
class PowerLogicTest : public ::testing::Test {
protected:
    // The order matters. The bar is set to 9 before the systems are switched on, as the loading
    // does. The final take() then throws away whatever the switching on recorded.
    PowerLogicTest() {
        const struct {
            const char* title;
            bool primary;
            int demand;
        } designs[] = {{"ORBALUNE", true, 1}, {"BOUCLIER", true, 3}, {"SELFDEST", false, 2}};
        for (int i = 0; i < 3; ++i) {
            systems[i].setTitle(QString::fromLatin1(designs[i].title));
            systems[i].setPrimary(designs[i].primary);
            systems[i].setGetEnergie(designs[i].demand);
        }
        // Scheduler::instance() is shared by the whole process, so this clock choice holds for
        // every later test as well.
        Scheduler::instance().useVirtualClock();
        // By the time the loading switches the systems on, the bar shows the launch total.
        power.setEnergie(9);
        for (CitySystem& system : systems)
            system.inter_Click(1);
        host.take();
    }

    // Runs one tick at `available`.
    void tick(int available) {
        // The plant is written before EnergyTick, which reads EnergieTT during the tick.
        plant.total = available;
        logic.EnergyTick();
    }
    // Reads each switch in the order ORBALUNE, BOUCLIER, SELFDEST; red() does the same for the red
    // lamps.
    std::array<int, 3> use() const { return {systems[0].Use(), systems[1].Use(), systems[2].Use()}; }
    std::array<int, 3> red() const {
        return {systems[0].LgtRedS(), systems[1].LgtRedS(), systems[2].LgtRedS()};
    }

    FakePlant plant;
    EnergyBar power;
    CitySystem systems[3];
    GeneratorIndicator vg[5];
    RecordingHost host;
    // logic is declared last because members are built in declaration order. It holds references
    // to plant, power, systems, vg and host, which must exist before it.
    PowerLogic logic{plant,
                     power,
                     {&systems[0], &systems[1], &systems[2]},
                     {&vg[0], &vg[1], &vg[2], &vg[3], &vg[4]},
                     host};
};

// At 9 with demand 6 nothing is short, so the tick makes no host calls. The first figure is the
// bare used value; the other two are the padded labels.
TEST_F(PowerLogicTest, LaunchStateShowsSixUsedNineAvailableAndNoRedLamp) {
    tick(9);
    EXPECT_EQ(host.take(), QStringList());
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(host.figures, QStringList({"6", "Energie Utilisée :  6", "Energie Disponible :  9"}));
    EXPECT_EQ(power.Energie(), 9);
    EXPECT_EQ(logic.LastEnergie(), 9);
}

// Switching SELFDEST off drops used from 6 to 4 while available stays 9. Raising the total to 12
// then changes only the third figure.
TEST_F(PowerLogicTest, FiguresFollowEachNumberThatChanges) {
    tick(9);
    // Only the used energy changes, then only the available one.
    systems[2].inter_Click(0);
    tick(9);
    EXPECT_EQ(host.figures, QStringList({"4", "Energie Utilisée :  4", "Energie Disponible :  9"}));
    tick(12);
    EXPECT_EQ(host.figures, QStringList({"4", "Energie Utilisée :  4", "Energie Disponible :  12"}));
    // A steady tick leaves what is shown alone.
    host.figures.clear();
    tick(12);
    EXPECT_TRUE(host.figures.isEmpty());
}

// Used 6 is above 5, so the low step shuts SELFDEST and used falls to 4. Its red lamp stays off
// because the spare 5 - 4 = 1 is below its demand of 2. The second tick at 5 finds 4 covered and
// stays quiet.
TEST_F(PowerLogicTest, ShortEnergyShutsSecondarySystemsFirstWithOneAlert) {
    QSignalSpy shutDown(&systems[2], &CitySystem::ShutDown);
    tick(5);
    EXPECT_EQ(host.take(), QStringList({"sound SYSTEM/POWER", Low, "message Energie faible"}));
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(systems[2].LgtGreenS(), 0);
    EXPECT_EQ(shutDown.size(), 1);
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0})) << "demand 2 does not fit into the spare 1";
    EXPECT_EQ(host.figures[0], "4");

    tick(5);
    EXPECT_EQ(host.take(), QStringList()) << "demand 4 fits into 5";
    EXPECT_EQ(shutDown.size(), 1);
}

// With SELFDEST already off, used is 1 + 3 = 4, which is above 3, so the critical step shuts both
// primaries. Every demand (1, 3, 2) is at most 3, so all three red lamps light.
TEST_F(PowerLogicTest, CriticalEnergyShutsThePrimariesDisablesTheKeypadAndLowersTheShield) {
    systems[2].inter_Click(0);
    host.take();
    QSignalSpy selfDestShutDown(&systems[2], &CitySystem::ShutDown);
    tick(3);
    EXPECT_EQ(host.take(), QStringList({"keypad off", "lower shield", "sound SYSTEM/SYSTEM", Critical,
                                        "message Energie critique"}))
        << "no low alert without a running secondary system";
    EXPECT_EQ(use(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(red(), (std::array<int, 3>{1, 1, 1})) << "each demand fits into 3";
    EXPECT_EQ(selfDestShutDown.size(), 1) << "the low check still calls every system";

    tick(3);
    EXPECT_EQ(host.take(), QStringList()) << "nothing running, nothing to check";

    // The player may switch the shield on: 3 is not below 3, it stays on and nothing else fits.
    systems[1].inter_Click(1);
    tick(3);
    EXPECT_EQ(host.take(), QStringList());
    EXPECT_EQ(use(), (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0}));
}

// At 3 the low step shuts SELFDEST, but the remaining 4 is still above 3. The critical step then
// runs in the same tick, so both alert blocks appear in order and used ends at 0.
TEST_F(PowerLogicTest, EveryStepRunsInOrderWhenEverythingFalls) {
    tick(3);
    EXPECT_EQ(host.take(),
              QStringList({"sound SYSTEM/POWER", Low, "message Energie faible", "keypad off", "lower shield",
                           "sound SYSTEM/SYSTEM", Critical, "message Energie critique"}));
    EXPECT_EQ(host.figures, QStringList({"0", "Energie Utilisée :  0", "Energie Disponible :  3"}));
}

// Each case gives the bar's value before the tick (last), the new total (available) and whether
// SELFDEST runs. Demand is 6 with SELFDEST on and 4 with it off. From 5 to 6 only the secondary
// restart is logged, and from 3 to 4 all three restart lines are. A total already at its demand (6
// to 6, 4 to 9) logs nothing. So does the case with every system off.
TEST_F(PowerLogicTest, RestartMessagesComeOnTheTickThePowerRisesToCoverTheDemand) {
    struct Case {
        int last;
        int available;
        bool selfDestOn;
        QStringList logged;
    };
    const QString secondary = "log " + PowerLogic::SecondaryRestart;
    const QString primary = "log " + PowerLogic::PrimaryRestart;
    for (const Case& c : {Case{5, 6, true, {secondary}}, Case{6, 6, true, {}},
                          Case{3, 4, false, {secondary, primary, "hide OffPic"}}, Case{4, 9, false, {}},
                          Case{-2, 0, false, {}}}) {
        SCOPED_TRACE(c.last);
        // The fixture is shared across the loop, so each case sets all three switches again before
        // its tick.
        systems[0].inter_Click(1);
        systems[1].inter_Click(1);
        systems[2].inter_Click(c.selfDestOn ? 1 : 0);
        if (c.available == 0) {
            systems[0].inter_Click(0);
            systems[1].inter_Click(0);
        }
        host.take();
        // Set on the bar before the tick, so it stands as the previous total the restart check
        // compares against.
        power.setEnergie(c.last);
        tick(c.available);
        EXPECT_EQ(host.take(), c.logged);
    }
}

// Only a total of exactly 101 starts the ending; 100, 102 and 150 go on as normal ticks. Every 101
// tick skips the figures, but across the three 101 ticks "ending" is recorded once. The bar keeps
// the last total, 101.
TEST_F(PowerLogicTest, EndingStartsOnceAtExactlyOneHundredAndOne) {
    for (const int available : {100, 102, 101, 101, 150, 101}) {
        host.figures.clear();
        tick(available);
        EXPECT_EQ(host.figures.isEmpty(), available == 101) << "the ending tick stops at once";
    }
    EXPECT_EQ(host.take(), QStringList({"ending"}));
    EXPECT_EQ(power.Energie(), 101);
}

// A total of -1 returns before the bar, the last total or the switches are touched, so all three
// still show the state of the tick at 9.
TEST_F(PowerLogicTest, MinusOneEndsTheTickBeforeTheBar) {
    tick(9);
    tick(-1);
    EXPECT_EQ(power.Energie(), 9);
    EXPECT_EQ(logic.LastEnergie(), 9);
    EXPECT_EQ(use(), (std::array<int, 3>{1, 1, 1}));
}

// At -4 the demand of 6 is short, so both the low and critical blocks run; a further low alert for
// the negative bar follows. No demand fits a negative spare, so no red lamp lights. Repeated
// negative ticks do not log that alert again until the total has come back to 0 or more.
TEST_F(PowerLogicTest, NegativeTotalEmptiesTheBarAndLogsItsAlertOncePerFall) {
    tick(-4);
    EXPECT_EQ(host.take(),
              QStringList({"sound SYSTEM/POWER", Low, "message Energie faible", "keypad off", "lower shield",
                           "sound SYSTEM/SYSTEM", Critical, "message Energie critique", Low}));
    EXPECT_EQ(power.LitLines(), -1);
    // A negative total fills the padding space with its sign, so there is one space after the
    // colon where 9 showed two.
    EXPECT_EQ(host.figures[2], "Energie Disponible : -4");
    EXPECT_EQ(red(), (std::array<int, 3>{0, 0, 0}));
    for (int i = 0; i < 50; ++i)
        tick(-5);
    EXPECT_EQ(host.take().filter(PowerLogic::LowAlert).size(), 0);

    tick(0);
    tick(-2);
    EXPECT_EQ(host.take().filter(PowerLogic::LowAlert).size(), 1) << "a new fall";
}

// Each interval is 201 minus the activity: 100 gives 101, 0 gives 201, 200 gives 1, and 201 gives
// 0, which freezes the frame. 250 would give -49, which the indicator ignores. Only the generator
// with activity 0 has its indicator stopped.
TEST_F(PowerLogicTest, IndicatorsTurnAtTwoHundredAndOneMinusTheActivityAndStopAtZero) {
    plant.activity = {100, 0, 200, 201, 250};
    tick(9);
    EXPECT_EQ(vg[0].Interval(), 101);
    EXPECT_EQ(vg[1].Interval(), 201);
    EXPECT_EQ(vg[2].Interval(), 1);
    EXPECT_EQ(vg[3].Interval(), 0) << "frozen";
    EXPECT_EQ(vg[4].Interval(), 50) << "a negative interval leaves the last one";
    const bool running[] = {true, false, true, true, true};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(vg[k].Enabled(), running[k]) << k;
}

// Clicking the running indicator 3 stops it and writes 0 to generator 3. The fake keeps activity
// 70, so the next tick turns the indicator back on. With activity 0 the tick stops it; a click
// then only restarts the animation, writes nothing, and the next tick stops it again.
TEST_F(PowerLogicTest, ClickOnARunningIndicatorStopsItsGeneratorAndOnAStoppedOneRestartsTheAnimation) {
    tick(9);
    logic.GeneClick(3);
    EXPECT_FALSE(vg[3].Enabled());
    EXPECT_EQ(plant.written, (std::vector<std::pair<int, int>>{{3, 0}}));
    tick(9);
    EXPECT_TRUE(vg[3].Enabled()) << "turns on while the activity runs down";

    plant.activity[3] = 0;
    tick(9);
    EXPECT_FALSE(vg[3].Enabled());
    logic.GeneClick(3);
    EXPECT_TRUE(vg[3].Enabled());
    EXPECT_EQ(plant.written.size(), 1u);
    tick(9);
    EXPECT_FALSE(vg[3].Enabled());
}

// inter_Click sets Use and the green lamp and emits PowerOn or ShutDown. Auto_Off clears the red
// lamp and emits ShutDown even when the system is already off. The two ShutIf calls act only on
// systems of the matching kind.
TEST(CitySystem, SwitchLampsAndEventsFollowClicksAndShutdowns) {
    CitySystem system;
    QSignalSpy on(&system, &CitySystem::PowerOn);
    QSignalSpy off(&system, &CitySystem::ShutDown);
    system.inter_Click(1);
    EXPECT_EQ(system.Use(), 1);
    EXPECT_EQ(system.LgtGreenS(), 1);
    EXPECT_EQ(on.size(), 1);
    system.inter_Click(0);
    EXPECT_EQ(system.LgtGreenS(), 0);
    EXPECT_EQ(off.size(), 1);

    system.setLgtRedS(1);
    system.Auto_Off();
    EXPECT_EQ(system.LgtRedS(), 0);
    EXPECT_EQ(off.size(), 2) << "also when already off";
    system.setPrimary(true);
    system.ShutIfIsNotPrimary();
    EXPECT_EQ(off.size(), 2);
    system.ShutIfIsPrimary();
    EXPECT_EQ(off.size(), 3);

    // Stored properties: the switch comes back without its lamp.
    CitySystem placed;
    // Restoring stored properties brings back Use but leaves the green lamp off. Writing and then
    // reading the properties again gives the same set.
    placed.ReadProperties(
        {{"Prim", true}, {"Title", "BOUCLIER"}, {"Desc", "de la orbalune"}, {"Use", 1}, {"Energie", 3}});
    EXPECT_EQ(placed.Use(), 1);
    EXPECT_EQ(placed.LgtGreenS(), 0);
    EXPECT_TRUE(placed.Primary());
    EXPECT_EQ(placed.GetEnergie(), 3);
    EXPECT_EQ(placed.Description(), "de la orbalune");
    CitySystem copy;
    copy.ReadProperties(placed.WriteProperties());
    EXPECT_EQ(copy.WriteProperties(), placed.WriteProperties());
    CitySystem blank;
    // With no keys at all, the title falls back to "Name" and the system is not primary.
    blank.ReadProperties({});
    EXPECT_EQ(blank.Title(), "Name");
    EXPECT_FALSE(blank.Primary());
}

} // namespace
} // namespace ovs
