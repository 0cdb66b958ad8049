#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace ovs {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::instance().useVirtualClock(); }
    void TearDown() override {
        SetGateFrameStep({});
        AcceleratedGateRunning = false;
    }
};

TEST_F(SchedulerTest, TimerTicksAtItsIntervalOnlyWhileEnabled) {
    Timer timer;
    std::vector<qint64> ticks;
    QObject::connect(&timer, &Timer::tick, [&] { ticks.push_back(GetTickCount()); });
    timer.setInterval(100);
    Pause(1000);
    EXPECT_TRUE(ticks.empty()) << "a timer starts disabled";

    timer.setEnabled(true);
    Pause(350);
    EXPECT_EQ(ticks, (std::vector<qint64>{1100, 1200, 1300}));

    timer.setEnabled(false);
    Pause(500);
    EXPECT_EQ(ticks.size(), 3u);

    timer.setInterval(0);
    timer.setEnabled(true);
    Pause(500);
    EXPECT_EQ(ticks.size(), 3u) << "an interval of 0 never ticks";

    // An enabled timer given an interval ticks from then on, and stops again at 0.
    timer.setInterval(200);
    Pause(450);
    EXPECT_EQ(ticks, (std::vector<qint64>{1100, 1200, 1300, 2550, 2750}));
    timer.setInterval(0);
    Pause(500);
    EXPECT_EQ(ticks.size(), 5u);
}

TEST_F(SchedulerTest, ReArmingARunningTimerKeepsItsCountdownButANewIntervalRestartsIt) {
    Timer timer;
    timer.setInterval(100);
    timer.setEnabled(true);
    std::vector<qint64> ticks;
    QObject::connect(&timer, &Timer::tick, [&] { ticks.push_back(GetTickCount()); });
    Pause(60);
    timer.setEnabled(true); // already running: nothing changes
    Pause(60);
    EXPECT_EQ(ticks, (std::vector<qint64>{100}));
    timer.setInterval(50); // at 120: next tick at 170
    Pause(60);
    EXPECT_EQ(ticks, (std::vector<qint64>{100, 170}));
    for (int i = 0; i < 10; ++i) { // the same interval written every 10 ms changes nothing
        timer.setInterval(50);
        Pause(10);
    }
    EXPECT_EQ(ticks, (std::vector<qint64>{100, 170, 220, 270}));
}

TEST_F(SchedulerTest, AResumedTimerTicksFromTheTimeGivenOrAtOnceWhenThatHasPassed) {
    Timer timer;
    timer.setInterval(100);
    std::vector<qint64> ticks;
    QObject::connect(&timer, &Timer::tick, [&] { ticks.push_back(GetTickCount()); });
    timer.resumeAt(250);
    Pause(400);
    EXPECT_EQ(ticks, (std::vector<qint64>{250, 350}));
    timer.setEnabled(false);
    timer.resumeAt(380); // at 400
    Pause(100);
    EXPECT_EQ(ticks, (std::vector<qint64>{250, 350, 400, 480}));
}

TEST_F(SchedulerTest, HandlerWaitingInsideItsTickIsNotReEnteredAndOtherTimersRunMeanwhile) {
    Timer slow;
    Timer fast;
    slow.setInterval(100);
    fast.setInterval(30);
    int slowEntries = 0;
    int depth = 0;
    int maxDepth = 0;
    std::vector<qint64> fastTicks;
    QObject::connect(&slow, &Timer::tick, [&] {
        ++slowEntries;
        maxDepth = std::max(maxDepth, ++depth);
        Pause(250); // nested wait inside the handler
        --depth;
    });
    QObject::connect(&fast, &Timer::tick, [&] { fastTicks.push_back(GetTickCount()); });
    slow.setEnabled(true);
    fast.setEnabled(true);
    Pause(400);
    EXPECT_EQ(maxDepth, 1);
    // Slow ticks at 100 and waits until 350; its ticks due meanwhile are dropped; next at 450.
    EXPECT_EQ(slowEntries, 1);
    EXPECT_EQ(fastTicks.size(), 13u) << "the fast timer kept its pace during the nested wait";
    Pause(100);
    EXPECT_EQ(slowEntries, 2);
}

TEST_F(SchedulerTest, ActionAtAVirtualTimeRunsDuringAPauseInDueOrder) {
    Timer timer;
    timer.setInterval(30);
    timer.setEnabled(true);
    QStringList events;
    QObject::connect(&timer, &Timer::tick, [&] { events << QStringLiteral("tick %1").arg(GetTickCount()); });
    Scheduler::instance().at(45, [&] { events << QStringLiteral("click %1").arg(GetTickCount()); });
    Scheduler::instance().at(60, [&] { events << QStringLiteral("click %1").arg(GetTickCount()); });
    Pause(70);
    // At equal times, what was scheduled first runs first: the click at 60 was planned before the
    // timer's tick at 60 was re-armed.
    EXPECT_EQ(events, (QStringList{"tick 30", "click 45", "click 60", "tick 60"}));
}

TEST_F(SchedulerTest, AnActionMayWaitAndTheOuterPauseEndsOnTime) {
    std::vector<qint64> seen;
    Scheduler::instance().at(10, [&] {
        Pause(100);
        seen.push_back(GetTickCount());
    });
    Pause(50);
    // The nested wait ran past the outer deadline; the outer wait returns as soon as it regains control.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 110);
    EXPECT_EQ(GetTickCount(), 110);
}

TEST_F(SchedulerTest, ThirtyEightMinuteWaitWithBusyTimersRunsQuickly) {
    Timer plant;
    Timer clock;
    plant.setInterval(10);
    clock.setInterval(1000);
    int plantTicks = 0;
    int seconds = 0;
    QObject::connect(&plant, &Timer::tick, [&] { ++plantTicks; });
    QObject::connect(&clock, &Timer::tick, [&] { ++seconds; });
    plant.setEnabled(true);
    clock.setEnabled(true);
    QElapsedTimer wall;
    wall.start();
    Pause(38 * 60 * 1000);
    EXPECT_EQ(seconds, 38 * 60);
    EXPECT_EQ(plantTicks, 38 * 60 * 100);
    EXPECT_LT(wall.elapsed(), 1000);
}

TEST_F(SchedulerTest, PauseCallsTheGateFrameStepOnlyWhileTheGateRuns) {
    int frames = 0;
    SetGateFrameStep([&] { ++frames; });
    Pause(100);
    EXPECT_EQ(frames, 0);
    AcceleratedGateRunning = true;
    Pause(100);
    EXPECT_GT(frames, 0);
}

TEST_F(SchedulerTest, TimerDeletedInsideItsOwnTickIsForgotten) {
    auto* timer = new Timer;
    timer->setInterval(10);
    timer->setEnabled(true);
    int ticks = 0;
    QObject::connect(timer, &Timer::tick, [&] {
        ++ticks;
        delete timer;
    });
    Pause(100);
    EXPECT_EQ(ticks, 1);
}

// Queued calls and deferred deletions are delivered while time passes; whatever they do to the
// timer that is due next must hold before it fires.
TEST_F(SchedulerTest, ATimerStoppedByAQueuedCallDoesNotFire) {
    Timer timer;
    timer.setInterval(10);
    timer.setEnabled(true);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    // Queued at 5, delivered when the timer falls due at 10.
    Scheduler::instance().at(5, [&] {
        QMetaObject::invokeMethod(
            qApp, [&] { timer.setEnabled(false); }, Qt::QueuedConnection);
    });
    Pause(100);
    EXPECT_EQ(ticks, 0);
}

TEST_F(SchedulerTest, ATimerDeletedByADeferredDeleteIsNeverUsedAgain) {
    auto* timer = new Timer;
    timer->setInterval(10);
    timer->setEnabled(true);
    int ticks = 0;
    QObject::connect(timer, &Timer::tick, [&] { ++ticks; });
    QPointer<Timer> alive(timer);
    // Delivered as the wait begins, like a click handler: the deletion itself waits for the next
    // delivery, when the timer falls due at 10.
    QMetaObject::invokeMethod(
        qApp, [timer] { timer->deleteLater(); }, Qt::QueuedConnection);
    Pause(100);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(ticks, 0);
}

TEST_F(SchedulerTest, TimerDisabledByItsOwnHandlerStops) {
    Timer timer;
    timer.setInterval(10);
    timer.setEnabled(true);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] {
        if (++ticks == 3) timer.setEnabled(false);
    });
    Pause(200);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace ovs
