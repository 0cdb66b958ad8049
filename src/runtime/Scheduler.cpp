#include "runtime/Scheduler.h"

#include "runtime/Program.h"
#include "runtime/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace ovs {

namespace {
// While the gate view's frame step is active, a wait wakes at least this often to call it.
constexpr qint64 FrameStepSliceMs = 10;
// In virtual time, posted events (repaints, deferred deletions) are delivered at least this often.
constexpr qint64 VirtualEventPassMs = 10;
} // namespace

Scheduler& Scheduler::instance() {
    static Scheduler* scheduler = new Scheduler; // lives until the process ends, like the game's timers
    return *scheduler;
}

Scheduler::Scheduler() {
    realClock_.start();
    wake_ = new QTimer(this);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    connect(wake_, &QTimer::timeout, this, [this] {
        runDue();
        armWake();
    });
}

qint64 Scheduler::now() const {
    return virtual_ ? virtualNow_ : realClock_.elapsed();
}

void Scheduler::useVirtualClock(qint64 start) {
    virtual_ = true;
    virtualNow_ = start;
    lastEventPass_ = start;
    actions_.clear();
    wake_->stop();
    for (Timer* timer : timers_)
        timer->due_ = start + timer->interval_;
}

void Scheduler::useRealClock() {
    virtual_ = false;
    actions_.clear();
    for (Timer* timer : timers_)
        timer->due_ = now() + timer->interval_;
    armWake();
}

void Scheduler::tickingChanged(Timer* timer) {
    if (timer->ticking() == timer->listed_) return;
    if (timer->listed_)
        remove(timer);
    else
        timers_.push_back(timer);
    timer->listed_ = !timer->listed_;
}

void Scheduler::remove(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Scheduler::timerChanged() {
    if (!virtual_) armWake();
}

void Scheduler::at(qint64 when, std::function<void()> action) {
    actions_.emplace(std::make_pair(when, ++sequence_), std::move(action));
    if (!virtual_) armWake();
}

void Scheduler::setFrameStep(std::function<bool()> enabled, std::function<void()> step) {
    frameStepEnabled_ = std::move(enabled);
    frameStep_ = std::move(step);
}

bool Scheduler::nextDue(qint64 limit, Due& out) {
    bool found = false;
    quint64 bestOrder = 0;
    for (Timer* timer : timers_) {
        if (timer->running_ || timer->due_ > limit) continue;
        if (!found || timer->due_ < out.when || (timer->due_ == out.when && timer->order_ < bestOrder)) {
            found = true;
            out.when = timer->due_;
            out.timer = timer;
            bestOrder = timer->order_;
        }
    }
    if (!actions_.empty()) {
        auto first = actions_.begin();
        const auto [when, order] = first->first;
        if (when <= limit && (!found || when < out.when || (when == out.when && order < bestOrder))) {
            found = true;
            out.when = when;
            out.timer = nullptr;
            out.action = first;
        }
    }
    return found;
}

void Scheduler::fire(const Due& due) {
    if (due.timer) {
        fireTimer(due.timer);
        return;
    }
    std::function<void()> action = std::move(due.action->second);
    actions_.erase(due.action);
    action();
}

void Scheduler::fireTimer(Timer* timer) {
    QPointer<Timer> alive(timer);
    const qint64 scheduled = timer->due_;
    const qint64 start = now();
    const quint64 arms = timer->armCount_;
    timer->running_ = true;
    emit timer->tick();
    if (!alive) return;
    timer->running_ = false;
    if (timer->ticking() && timer->armCount_ == arms) {
        const qint64 end = now();
        const qint64 interval = timer->interval_;
        qint64 next = scheduled + interval;
        if (next <= start) next = start + interval;         // a late tick stands for all missed ones
        if (end - start >= interval) next = end + interval; // ticks during a long handler are dropped
        timer->due_ = next;
        timer->order_ = ++sequence_;
    }
    timerChanged();
}

void Scheduler::runDue() {
    // One pass: the clock is read once, and each timer or action already due then runs at most
    // once, in due order; then the event loop gets its turn. Work that falls due meanwhile waits for
    // the next pass, so timers that keep each other due cannot hold input and repaints back.
    const qint64 limit = now();
    struct Entry {
        qint64 when;
        quint64 order;
        QPointer<Timer> timer; // null: the action with that order
    };
    std::vector<Entry> due;
    for (Timer* timer : timers_)
        if (!timer->running_ && timer->due_ <= limit) due.push_back({timer->due_, timer->order_, timer});
    for (auto it = actions_.begin(); it != actions_.end() && it->first.first <= limit; ++it)
        due.push_back({it->first.first, it->first.second, nullptr});
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.when != b.when ? a.when < b.when : a.order < b.order;
    });
    for (const Entry& entry : due) {
        if (entry.timer) {
            // An earlier handler of this pass may have stopped, re-armed or deleted it.
            Timer* timer = entry.timer;
            if (timer->ticking() && !timer->running_ && timer->due_ <= limit && timer->order_ == entry.order)
                fireTimer(timer);
            continue;
        }
        const auto action = actions_.find({entry.when, entry.order});
        if (action == actions_.end()) continue; // forgotten by a change of clock
        std::function<void()> run = std::move(action->second);
        actions_.erase(action);
        run();
    }
}

void Scheduler::runFrameStep() {
    if (frameStep_ && frameStepEnabled_ && frameStepEnabled_()) frameStep_();
}

void Scheduler::processEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastEventPass_ = virtualNow_;
}

void Scheduler::deliverPosted() {
    // Posted events (repaints, queued signals) are all that virtual time produces between ticks;
    // delivering them skips the window system's poll, which would dominate a long virtual wait.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents();
    lastEventPass_ = virtualNow_;
}

void Scheduler::processPending() {
    processEvents();
    runDue();
}

void Scheduler::wait(qint64 ms) {
    const qint64 deadline = now() + std::max<qint64>(ms, 0);
    if (virtual_) {
        processEvents();
        for (;;) {
            runFrameStep();
            Due due;
            if (!nextDue(deadline, due)) break;
            virtualNow_ = std::max(virtualNow_, due.when);
            if (virtualNow_ - lastEventPass_ >= VirtualEventPassMs) {
                deliverPosted();
                // Queued calls and deferred deletions may have stopped, re-armed or deleted what
                // was chosen: the next due work is chosen again.
                if (!nextDue(deadline, due)) break;
                virtualNow_ = std::max(virtualNow_, due.when);
            }
            fire(due);
        }
        virtualNow_ = std::max(virtualNow_, deadline);
        processEvents();
        return;
    }
    for (;;) {
        runFrameStep();
        runDue();
        const qint64 left = deadline - now();
        if (left <= 0 || ProgramEnding()) break;
        qint64 slice = left;
        if (frameStep_ && frameStepEnabled_ && frameStepEnabled_()) slice = std::min(slice, FrameStepSliceMs);
        if (!QCoreApplication::instance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(slice));
            continue;
        }
        // Sleep in a nested event loop: input, repaints and due timers run; the CPU rests.
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(slice), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Scheduler::armWake() {
    if (virtual_) return;
    Due due;
    if (!nextDue(std::numeric_limits<qint64>::max(), due)) {
        wake_->stop();
        return;
    }
    wake_->start(std::chrono::milliseconds(std::max<qint64>(0, due.when - now())));
}

} // namespace ovs
