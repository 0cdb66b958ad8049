/*
 * Tests PowerPlant over five owned generators and then, separately, EnergyBar and
 * GeneratorIndicator, all on the shared virtual clock. Lunch starts the plant's tick signal and
 * the generators at their launch activities. The total is the sum of the activities over 50,
 * rounded half to even. The runaway test reads that total every 10 ms, as the power logic does, to
 * check that the self-destruct reaches 101 without skipping a value. The bar and indicator tests
 * check the lit lines, colours, label text and frames for given inputs.
 */
#include "energy/EnergyBar.h"
#include "energy/GeneratorIndicator.h"
#include "energy/PowerPlant.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace ovs {
namespace {

// Bottom colour of the bar's ramp and its label colour at 0 and below.
constexpr Rgb24 DarkRed{150, 0, 0};
constexpr Rgb24 Black{0, 0, 0};

// Five generators and the plant over them, on the virtual clock.
class PlantTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::instance().useVirtualClock(); }

    // Declared before plant so the generators are built before it and destroyed after it, since
    // the plant holds only raw pointers to them.
    std::array<std::unique_ptr<ZarudizGenerator>, 5> owned{
        std::make_unique<ZarudizGenerator>(), std::make_unique<ZarudizGenerator>(),
        std::make_unique<ZarudizGenerator>(), std::make_unique<ZarudizGenerator>(),
        std::make_unique<ZarudizGenerator>()};
    PowerPlant plant{{owned[0].get(), owned[1].get(), owned[2].get(), owned[3].get(), owned[4].get()}};
};

// Nothing ticks before Lunch. After it, the total stays 0 until the first generator tick. At 100
// ms the total is 453 / 50 = 9.06, shown as 9, and ten EnergyTick signals have gone out, one per
// 10 ms.
TEST_F(PlantTest, LaunchRunsTheClockAndTheGeneratorsAtTheirLaunchActivities) {
    QSignalSpy ticks(&plant, &PowerPlant::EnergyTick);
    Pause(1000);
    EXPECT_EQ(ticks.size(), 0) << "nothing ticks before the launch";

    plant.Lunch();
    EXPECT_EQ(plant.EnergieTT(), 0) << "no output before the first generator tick";
    Pause(100);
    EXPECT_EQ(plant.EnergieTT(), 9) << "453 / 50";
    EXPECT_EQ(ticks.size(), 10);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(plant.PowerGene(k), PowerPlant::LaunchActivities[k]);
}

// 1000 / 50 = 20; 125 / 50 = 2.5 rounds down to the even 2; 175 / 50 = 3.5 rounds up to 4; 343 /
// 50 = 6.86 gives 7; -150 / 50 = -3.
TEST_F(PlantTest, AvailableEnergyIsTheSumOverFiftyRoundedHalvesToEven) {
    struct Case {
        std::array<int, 5> activities;
        int energieTT;
    };
    for (const Case& c :
         {Case{{200, 200, 200, 200, 200}, 20}, Case{{125, 0, 0, 0, 0}, 2}, Case{{175, 0, 0, 0, 0}, 4},
          Case{{100, 95, 0, 70, 78}, 7}, Case{{0, 0, 0, 0, -150}, -3}}) {
        for (int k = 0; k < 5; ++k) {
            // Enabled before the activity, the order the launch uses, so the next Pause lets every
            // generator tick.
            plant.Generateur_Zarudiz(k).setEnabled(true);
            plant.Generateur_Zarudiz(k).setSav_Active(c.activities[k]);
        }
        Pause(100);
        EXPECT_EQ(plant.EnergieTT(), c.energieTT) << c.activities[0] << " " << c.activities[4];
    }
}

// A negative target is clamped to 0. Activity 110 then falls one step per 100 ms tick: after 109
// ticks it is 1 and after one more it is 0. The rest sum to 343, which gives 7.
TEST_F(PlantTest, GeneratorDraggedToZeroRunsDownOneStepATick) {
    plant.Lunch();
    Pause(100);
    plant.setPowerGene(2, -40);
    EXPECT_EQ(plant.Generateur_Zarudiz(2).ActiveTarget(), 0) << "clamped";
    Pause(100 * 109);
    EXPECT_EQ(plant.PowerGene(2), 1);
    Pause(100);
    EXPECT_EQ(plant.PowerGene(2), 0);
    EXPECT_EQ(plant.EnergieTT(), 7) << "343 / 50";
}

// The plant passes each generator's release message on as GeneratorMessage with the same text.
TEST_F(PlantTest, GaugeMessagesReachThePlantUnchanged) {
    QSignalSpy messages(&plant, &PowerPlant::GeneratorMessage);
    plant.Generateur_Zarudiz(3).setActive(120);
    plant.Generateur_Zarudiz(3).Release();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), ZarudizGenerator::ReleaseText + " 120");
}

// The self-destruct's ending waits for the total to be exactly 101: runaway generators must climb
// through every value on their way, read every 10 ms as the power logic does.
TEST_F(PlantTest, RunawayClimbsThroughEveryTotalToOneHundredAndOneInAboutTwentyFiveSeconds) {
    plant.Lunch();
    Pause(1000);
    // The loop samples every 10 ms with a 60 s cap. It fails if the total ever jumps by more than
    // 1 or falls, which would make the exact-101 ending wait forever.
    plant.Active_Auto_Destruction();
    const qint64 start = GetTickCount();
    int last = plant.EnergieTT();
    EXPECT_EQ(last, 9);
    while (last < 101 && GetTickCount() - start < 60000) {
        Pause(10);
        const int now = plant.EnergieTT();
        ASSERT_LE(now - last, 1) << "skipped a total at " << GetTickCount() - start << " ms";
        ASSERT_GE(now, last);
        last = now;
    }
    EXPECT_EQ(last, 101);
    // The climb from 9 to 101 must take between 22 s and 25 s. Every generator ends in frame 2,
    // which the generator tests show a runaway switches to.
    EXPECT_GE(GetTickCount() - start, 22000);
    EXPECT_LE(GetTickCount() - start, 25000);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(plant.Generateur_Zarudiz(k).Cadre(), 2);
}

TEST(EnergyBar, LightsLinesForTheEnergyWithItsPercentage) {
    EnergyBar bar;
    // Before the first setEnergie every line and the label keep their standard look and "100%".
    EXPECT_EQ(bar.LineColour(0), EnergyBar::Standard) << "design state before the first write";
    EXPECT_EQ(bar.LineColour(74), EnergyBar::Standard);
    EXPECT_EQ(bar.LabelText(), "100%");

    struct Case {
        double energie;
        int lit;
        QString label;
        Rgb24 labelColour;
    };
    for (const Case& c :
         {Case{9, 6, " 9%", Rgb24{150, 153, 167}}, Case{0, 0, " 0%", DarkRed},
          Case{20, 14, " 20%", EnergyBar::Standard}, Case{100, 74, " 100%", EnergyBar::Standard},
          Case{101, 74, " 101%", EnergyBar::Standard}, Case{1e7, 74, " 10000000%", EnergyBar::Standard},
          Case{-3, -1, "-3%", DarkRed}, Case{2.5, 1, " 2%", Rgb24{150, 25, 28}}}) {
        SCOPED_TRACE(c.energie);
        bar.setEnergie(c.energie);
        EXPECT_EQ(bar.Energie(), c.energie);
        EXPECT_EQ(bar.LitLines(), c.lit);
        EXPECT_EQ(bar.LabelText(), c.label);
        EXPECT_EQ(bar.LabelColour(), c.labelColour);
        for (int line = 0; line < EnergyBar::Lines; ++line)
            ASSERT_EQ(bar.LineColour(line), line <= c.lit ? EnergyBar::RampColour(line) : Black) << line;
    }
    EXPECT_EQ(EnergyBar::RampColour(0), DarkRed);
    EXPECT_EQ(EnergyBar::RampColour(7), EnergyBar::Standard);
}

// Starting from frame -1, the indicator steps through 0 to 4 and wraps. Its first interval gives
// six changes in 300 ms, one every 50 ms.
TEST(GeneratorIndicator, CyclesItsFiveFramesAtItsIntervalAndBlanksWhenStopped) {
    Scheduler::instance().useVirtualClock();
    GeneratorIndicator indicator;
    std::vector<int> frames;
    QObject::connect(&indicator, &GeneratorIndicator::FrameChanged,
                     [&] { frames.push_back(indicator.Frame()); });
    EXPECT_EQ(indicator.Frame(), -1);
    indicator.Start();
    Pause(300);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 0}));

    // The plant rewrites the interval every 10 ms: an unchanged one must not hold the frames back.
    frames.clear();
    // Writing the same interval of 101 again and restarting every 10 ms must not reset the timer.
    // Over 200 ms that gives exactly one change, at 101 ms.
    for (int i = 0; i < 20; ++i) {
        indicator.Timer(101);
        indicator.Start();
        Pause(10);
    }
    EXPECT_EQ(frames, (std::vector<int>{1}));

    // An interval of 0 stops the changes while the indicator stays enabled. A negative write keeps
    // the 0. Start(false) disables the indicator and blanks it back to frame -1.
    indicator.Timer(0);
    Pause(1000);
    EXPECT_EQ(frames.size(), 1u) << "an interval of 0 freezes the frame";
    indicator.Timer(-49);
    EXPECT_EQ(indicator.Interval(), 0) << "negative intervals are ignored";
    EXPECT_TRUE(indicator.Enabled());

    indicator.Start(false);
    EXPECT_FALSE(indicator.Enabled());
    EXPECT_EQ(indicator.Frame(), -1);
}

} // namespace
} // namespace ovs
