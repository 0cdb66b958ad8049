// The scheduler on the wall clock, as the game runs it. These tests take real time and allow wide
// margins: they check that nothing starves, never how precise the clock is.
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace ovs {
namespace {

// Two 1 ms timers whose handlers each take a little longer than their interval, like the
// accelerated gate view's frame timers on a slow machine: they are always due again.
class RealClock : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::instance().useRealClock();
        for (Timer* timer : {&first, &second}) {
            timer->setInterval(1);
            QObject::connect(timer, &Timer::tick, [this, timer] {
                ++(timer == &first ? firstTicks : secondTicks);
                QElapsedTimer busy;
                busy.start();
                while (busy.nsecsElapsed() < 1'300'000) {
                }
            });
            timer->setEnabled(true);
        }
    }
    void TearDown() override { Scheduler::instance().useVirtualClock(); }

    // Milliseconds the event loop runs until `done` holds, or nothing after 5 s.
    static std::optional<qint64> timeUntil(const std::function<bool()>& done) {
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || wall.elapsed() > 5000) loop.quit();
        });
        poll.start(1);
        loop.exec();
        if (!done()) return std::nullopt;
        return wall.elapsed();
    }
    // Both timers go on ticking, however slowly a busy machine runs them.
    bool bothTicked(int times) const { return firstTicks >= times && secondTicks >= times; }

    test::GameFolder folder; // back on the virtual clock afterwards
    Timer first;
    Timer second;
    int firstTicks = 0;
    int secondTicks = 0;
};

TEST_F(RealClock, BusyMillisecondTimersLeaveTheEventLoopItsTurn) {
    bool queued = false;
    bool singleShot = false;
    QMetaObject::invokeMethod(
        qApp, [&] { queued = true; }, Qt::QueuedConnection);
    QTimer::singleShot(100, qApp, [&] { singleShot = true; });

    const std::optional<qint64> queuedAfter = timeUntil([&] { return queued; });
    const std::optional<qint64> singleShotAfter = timeUntil([&] { return singleShot; });
    ASSERT_TRUE(queuedAfter && singleShotAfter) << "the event loop starved";
    EXPECT_LT(*queuedAfter, 1000);
    EXPECT_LT(*singleShotAfter, 1500) << "a 100 ms single-shot";
    EXPECT_TRUE(timeUntil([this] { return bothTicked(5); })) << "neither timer starves the other";
}

TEST_F(RealClock, APauseAmongBusyTimersRunsQueuedCallsAndEndsOnTime) {
    bool queued = false;
    QMetaObject::invokeMethod(
        qApp, [&] { queued = true; }, Qt::QueuedConnection);
    QElapsedTimer wall;
    wall.start();
    Pause(200);
    EXPECT_TRUE(queued);
    EXPECT_GE(wall.elapsed(), 200);
    EXPECT_LT(wall.elapsed(), 2000);
    EXPECT_TRUE(bothTicked(1));
}

} // namespace
} // namespace ovs
