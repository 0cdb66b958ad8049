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
#include <gtest/gtest.h>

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

    // Milliseconds from now until `arrived` is set by the event loop, or nothing after 5 s.
    static std::optional<qint64> timeUntil(const bool& arrived) {
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (arrived || wall.elapsed() > 5000) loop.quit();
        });
        poll.start(1);
        loop.exec();
        if (!arrived) return std::nullopt;
        return wall.elapsed();
    }

    test::GameFolder folder; // back on the virtual clock afterwards
    Timer first;
    Timer second;
    int firstTicks = 0;
    int secondTicks = 0;
};

TEST_F(RealClock, BusyMillisecondTimersLeaveTheEventLoopItsTurn) {
    bool queued = false;
    bool singleShot = false;
    QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
    QTimer::singleShot(100, qApp, [&] { singleShot = true; });

    const std::optional<qint64> queuedAfter = timeUntil(queued);
    const std::optional<qint64> singleShotAfter = timeUntil(singleShot);
    ASSERT_TRUE(queuedAfter && singleShotAfter) << "the event loop starved";
    EXPECT_LT(*queuedAfter, 1000);
    EXPECT_LT(*singleShotAfter, 1500) << "a 100 ms single-shot";
    EXPECT_GT(firstTicks, 10);
    EXPECT_GT(secondTicks, 10) << "neither timer starves the other";
}

TEST_F(RealClock, APauseAmongBusyTimersRunsQueuedCallsAndEndsOnTime) {
    bool queued = false;
    QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
    QElapsedTimer wall;
    wall.start();
    Pause(200);
    EXPECT_TRUE(queued);
    EXPECT_GE(wall.elapsed(), 200);
    EXPECT_LT(wall.elapsed(), 2000);
    EXPECT_GT(firstTicks, 10);
    EXPECT_GT(secondTicks, 10);
}

} // namespace
} // namespace ovs
