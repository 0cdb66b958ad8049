/*
 * Keeps a timer's settings and reports each change to the Scheduler singleton: tickingChanged
 * updates its list of ticking timers, armAt stamps the next due time, and timerChanged tells it
 * the schedule moved.
 */
#include "runtime/Timer.h"

#include "runtime/Scheduler.h"

namespace ovs {

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer() {
    Scheduler& scheduler = Scheduler::instance();
    if (listed_) scheduler.remove(this);
    scheduler.timerChanged();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Scheduler::instance().tickingChanged(this);
    if (enabled_) restartCountdown();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Scheduler::instance().tickingChanged(this);
    if (enabled_)
        restartCountdown();
    else
        Scheduler::instance().timerChanged();
}

void Timer::resumeAt(qint64 due) {
    if (enabled_) return;
    enabled_ = true;
    Scheduler::instance().tickingChanged(this);
    armAt(due);
}

void Timer::restartCountdown() {
    armAt(Scheduler::instance().now() + interval_);
}

void Timer::armAt(qint64 due) {
    Scheduler& scheduler = Scheduler::instance();
    due_ = due;
    // The shared sequence orders timers armed for the same due time by when they were armed.
    order_ = ++scheduler.sequence_;
    ++armCount_;
    scheduler.timerChanged();
}

} // namespace ovs
