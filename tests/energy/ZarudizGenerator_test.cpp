/*
 * Tests ZarudizGenerator alone on the virtual clock, ticking it by Pause in whole multiples of its
 * tick length. A generator runs only once it is enabled and a refreshing call comes. In safe mode
 * its output is activity times integrity, and integrity wears faster at higher activity. Turning
 * security off starts a runaway whose output keeps growing. Other tests cover the two columns of
 * lines, the label, dragging the cursor and values written from outside.
 */
#include "energy/ZarudizGenerator.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Label colours: Standard at moderate activity, Red once out or in runaway.
constexpr Rgb24 Standard{150, 178, 195};
constexpr Rgb24 Red{255, 0, 0};

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::instance().useVirtualClock(); }

    // As the plant launches a generator: Enabled, then its activity at once.
    static void launch(ZarudizGenerator& generator, int activity) {
        generator.setEnabled(true);
        generator.setSav_Active(activity);
    }
    // Lets `count` ticks of a running clock go by.
    static void ticks(int count) { Pause(qint64(count) * ZarudizGenerator::TickMs); }
};

// No wear up to 120, 0.02 a tick from 121 to 179, and 0.04 from 180. On the first tick output
// equals the activity, and the wear is already taken off the integrity.
TEST_F(GeneratorTest, SafeModeOutputsActivityTimesIntegrityAndWearsAboveOneHundredAndTwenty) {
    struct Case {
        int activity;
        float wearPerTick;
    };
    for (const Case c : {Case{110, 0}, Case{120, 0}, Case{121, 0.02f}, Case{179, 0.02f}, Case{180, 0.04f},
                         Case{200, 0.04f}}) {
        SCOPED_TRACE(c.activity);
        ZarudizGenerator generator;
        launch(generator, c.activity);
        ticks(1);
        EXPECT_EQ(generator.Puissance(), c.activity);
        EXPECT_FLOAT_EQ(generator.Integrity(), 100 - c.wearPerTick);
        EXPECT_EQ(generator.LabelText(), QString::number(c.activity) + "%");
        ticks(1);
        EXPECT_FLOAT_EQ(generator.Integrity(), 100 - 2 * c.wearPerTick);
    }
}

// Integrity starts at 100 and counts as out below 1, which takes about 99 / 0.02 ticks at the
// lower wear and 99 / 0.04 at the higher. The table pins the exact tick. Out shows "[OUT]" in red
// and hides the cursor.
TEST_F(GeneratorTest, IntegrityRunsOutAfterTheTicksItsWearAllows) {
    struct Case {
        int activity;
        int ticksToOut;
    };
    for (const Case c : {Case{121, 4951}, Case{150, 4951}, Case{200, 2475}}) {
        SCOPED_TRACE(c.activity);
        ZarudizGenerator generator;
        launch(generator, c.activity);
        ticks(c.ticksToOut - 1);
        EXPECT_GE(generator.Integrity(), 1.0f);
        EXPECT_TRUE(generator.CursorVisible());
        ticks(1);
        EXPECT_LT(generator.Integrity(), 1.0f);
        EXPECT_EQ(generator.LabelText(), "[OUT]");
        EXPECT_EQ(generator.LabelColour(), Red);
        EXPECT_FALSE(generator.CursorVisible());

        // Out, the generator still ticks whenever a read re-arms it, at a trickle of output.
        const int lines = generator.PowerLinesLit();
        generator.Tick();
        EXPECT_LE(generator.Puissance(), 2);
        EXPECT_EQ(generator.PowerLinesLit(), lines) << "the columns are not redrawn once out";
    }
}

TEST_F(GeneratorTest, FullActivityLightsTheWholePowerColumnFadingToDarkRed) {
    ZarudizGenerator generator;
    launch(generator, 200);
    ticks(1);
    EXPECT_EQ(generator.Puissance(), 200);
    EXPECT_EQ(generator.PowerLinesLit(), 76);
    EXPECT_EQ(generator.IntegrityLinesLit(), 71);
    EXPECT_EQ(generator.LabelColour(), (Rgb24{150, 0, 0}));

    EXPECT_EQ(ZarudizGenerator::PowerLineColour(0), Standard);
    EXPECT_EQ(ZarudizGenerator::PowerLineColour(38), Standard);
    EXPECT_EQ(ZarudizGenerator::PowerLineColour(39), (Rgb24{150, 173, 190}));
    EXPECT_EQ(ZarudizGenerator::PowerLineColour(76), (Rgb24{150, 0, 0}));
    EXPECT_EQ(ZarudizGenerator::IntegrityLineColour(0), (Rgb24{124, 136, 146}));
    EXPECT_EQ(ZarudizGenerator::IntegrityLineColour(71), (Rgb24{150, 0, 0}));

    // The output follows the integrity down: after 1000 ticks it works from 100 - 999 x 0.04.
    ticks(999);
    // The 1000th tick uses the integrity from before its own wear: 100 - 999 x 0.04 = 60.04. 200 x
    // 60.04% = 120.08 gives 120.
    EXPECT_EQ(generator.Puissance(), 120);
    EXPECT_EQ(generator.PowerLinesLit(), 46);
}

// Security off shows frame 2 at once, but the label turns to "---" only on the next tick. From
// activity 100 the output passes 200 after 44 ticks, and from 70 after 59. The clock stops at that
// point, and the columns keep what they last showed.
TEST_F(GeneratorTest, RunawayPassesTheTopOfThePowerColumnAfterItsTicksAndFreezesIt) {
    struct Case {
        int activity;
        int ticksPast200;
    };
    for (const Case c : {Case{100, 44}, Case{70, 59}}) {
        SCOPED_TRACE(c.activity);
        ZarudizGenerator generator;
        launch(generator, c.activity);
        ticks(5);
        generator.setSecurity(false);
        EXPECT_EQ(generator.Cadre(), 2);
        EXPECT_EQ(generator.LabelText(), QString::number(c.activity) + "%");
        ticks(1);
        EXPECT_EQ(generator.LabelText(), "---") << "the runaway shows from the next tick";
        EXPECT_EQ(generator.LabelColour(), Red);
        ticks(c.ticksPast200 - 2);
        EXPECT_LE(generator.Puissance(), 200);
        ticks(1);
        EXPECT_FALSE(generator.ClockRunning()) << "the clock stops past the top of the column";
        const int past = generator.Puissance();
        EXPECT_GT(past, 200);
        const int lines = generator.PowerLinesLit();
        const int integrityLines = generator.IntegrityLinesLit();

        // Every read re-arms the clock: the output keeps growing, the columns stay as they were.
        for (int i = 0; i < 20; ++i) {
            ASSERT_GT(generator.Puissance(), 0);
            EXPECT_TRUE(generator.ClockRunning());
            ticks(1);
        }
        EXPECT_GT(generator.Puissance(), past + 50);
        EXPECT_EQ(generator.PowerLinesLit(), lines);
        EXPECT_EQ(generator.IntegrityLinesLit(), integrityLines);
    }
}

// An energy above nominal still counts in safe mode on the next tick: output moves one step, 100
// to 101. Security trips with the target kept at 100, the label unchanged and frame 1, not the red
// frame 2. Only the following tick shows "---" and a target of 101.
TEST_F(GeneratorTest, EnergieAboveNominalTripsTheSafetyAtTheNextTickWithoutTheRedFrame) {
    ZarudizGenerator generator;
    launch(generator, 100);
    ticks(1);
    generator.setEnergie(150);
    ticks(1);
    EXPECT_EQ(generator.Puissance(), 101) << "still computed in safe mode, energy one step up";
    EXPECT_FALSE(generator.Security());
    EXPECT_EQ(generator.EnergieTarget(), 100);
    EXPECT_EQ(generator.LabelText(), "100%");
    EXPECT_EQ(generator.Cadre(), 1);
    ticks(1);
    EXPECT_EQ(generator.LabelText(), "---");
    EXPECT_EQ(generator.EnergieTarget(), 101);
}

// setActive alone does not start a new generator, so output stays 0 and no power line is lit.
// Enabling does not start the clock either; the Active() read does. Activity then climbs one a
// tick, 0 to 3 in three ticks.
TEST_F(GeneratorTest, ClockRunsOnlyWhileEnabledOnceARefreshingCallComes) {
    ZarudizGenerator generator;
    generator.setActive(100);
    ticks(10);
    EXPECT_EQ(generator.Puissance(), 0) << "a new generator does not tick";
    EXPECT_EQ(generator.PowerLinesLit(), -1);

    generator.setEnabled(true);
    EXPECT_FALSE(generator.ClockRunning()) << "writing Enabled alone leaves the clock";
    EXPECT_EQ(generator.Active(), 0);
    EXPECT_TRUE(generator.ClockRunning());
    ticks(3);
    EXPECT_EQ(generator.Active(), 3);

    // Disabled, the Main_Refresh call stops the clock and activity holds at 3.
    generator.setEnabled(false);
    generator.Main_Refresh();
    ticks(3);
    EXPECT_EQ(generator.Active(), 3);
    EXPECT_FALSE(generator.ClockRunning());
}

// Pressing sets the target from the pointer height, and pointers beyond either end clamp to 200 or
// 0. The cursor top follows the target: 2130 at 0 and 180 at 200. Each Release emits one message,
// the release text followed by the target.
TEST_F(GeneratorTest, DraggingTheCursorSetsTheActivityWithinItsTrackAndTheReleaseReportsIt) {
    struct Case {
        double pointerY;
        int activity;
        QString message;
    };
    const QString de = ZarudizGenerator::ReleaseText;
    for (const Case& c : {Case{100, 200, de + " 200"}, Case{2300, 0, de + " 0"}, Case{1200, 102, de + " 102"},
                          Case{240, 200, de + " 200"}, Case{2190, 0, de + " 0"}}) {
        SCOPED_TRACE(c.pointerY);
        ZarudizGenerator generator;
        QSignalSpy messages(&generator, &ZarudizGenerator::SendMessages);
        generator.PointerAt(300, c.pointerY);
        generator.Press();
        EXPECT_EQ(generator.ActiveTarget(), c.activity);
        EXPECT_DOUBLE_EQ(generator.CursorTop(), 2130 - c.activity / 200.0 * 1950);
        generator.Release();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0][0].toString(), c.message);
    }
    EXPECT_EQ(de, QStringLiteral("Générateur modifier à une puissance nominal de "));

    // A held move drags only while the pointer is over the track; a release alone still reports.
    ZarudizGenerator generator;
    QSignalSpy messages(&generator, &ZarudizGenerator::SendMessages);
    generator.setActive(150);
    // At x 100 the pointer is off the track, so the move leaves the target at 150. At x 300 the
    // same height gives 102. A Release with no Press still reports the current 150.
    generator.PointerAt(100, 1200);
    generator.DragMove();
    EXPECT_EQ(generator.ActiveTarget(), 150);
    generator.PointerAt(300, 1200);
    generator.DragMove();
    EXPECT_EQ(generator.ActiveTarget(), 102);
    generator.setActive(150);
    generator.Release();
    EXPECT_EQ(messages.takeLast()[0].toString(), de + " 150");

    // Only the first point is on the hand area; the other two are off it.
    EXPECT_TRUE(ZarudizGenerator::HandAt(181, 46));
    EXPECT_FALSE(ZarudizGenerator::HandAt(180, 1000));
    EXPECT_FALSE(ZarudizGenerator::HandAt(300, 2370));
}

// The label shows the target while the output climbs one step a tick, 100 to 101. The label colour
// moves toward dark red with the target. A write of 260 is clamped to 200.
TEST_F(GeneratorTest, LabelShowsTheTargetActivityWhileTheOutputClimbs) {
    ZarudizGenerator generator;
    launch(generator, 100);
    ticks(1);
    generator.setActive(150);
    ticks(1);
    EXPECT_EQ(generator.LabelText(), "150%");
    EXPECT_EQ(generator.LabelColour(), (Rgb24{150, 89, 98}));
    EXPECT_EQ(generator.Puissance(), 101);
    generator.setActive(260);
    ticks(1);
    EXPECT_EQ(generator.LabelText(), "200%") << "Active is clamped to 200";
    EXPECT_EQ(generator.LabelColour(), (Rgb24{150, 0, 0}));
}

// A negative activity passes straight to the output, and the power column shows nothing lit. Huge
// or infinite integrity lights the column only to its top line, 71; NaN lights none.
TEST_F(GeneratorTest, ColumnsStayInRangeForAnyValueWrittenFromOutside) {
    ZarudizGenerator generator;
    launch(generator, -50);
    ticks(1);
    EXPECT_EQ(generator.Puissance(), -50);
    EXPECT_EQ(generator.PowerLinesLit(), -1);

    generator.setSav_Active(0);
    generator.setIntegrity(1e9f);
    ticks(1);
    EXPECT_EQ(generator.IntegrityLinesLit(), 71);
    generator.setIntegrity(std::numeric_limits<float>::infinity());
    ticks(1);
    EXPECT_EQ(generator.IntegrityLinesLit(), 71);
    generator.setIntegrity(std::nanf(""));
    ticks(1);
    EXPECT_EQ(generator.IntegrityLinesLit(), -1);

    // Hours of runaway: the output only grows, far past any 16-bit limit.
    ZarudizGenerator runaway;
    runaway.setSav_Active(100);
    runaway.setSecurity(false);
    int last = 0;
    for (int i = 0; i < 40000; ++i) {
        runaway.Tick();
        ASSERT_GE(runaway.Puissance(), last);
        last = runaway.Puissance();
    }
    EXPECT_GT(last, 32767 * 100);
}

} // namespace
} // namespace ovs
