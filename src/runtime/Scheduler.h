#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QTimer;

namespace ovs {

class Timer;

// Owns the game's clock and every game timer. The real clock follows wall time and is driven by
// the Qt event loop; the virtual clock (tests) moves only when someone waits, so long sequences
// run in milliseconds and always the same way. Handlers may wait again inside a wait: due work then
// runs in due order at every depth.
class Scheduler : public QObject {
    Q_OBJECT
public:
    static Scheduler& instance();

    // Milliseconds on the current clock.
    qint64 now() const;
    bool isVirtual() const { return virtual_; }

    // Switches to a virtual clock standing at `start` and forgets pending actions.
    void useVirtualClock(qint64 start = 0);
    void useRealClock();

    // Lets events, due timers and due actions run until `ms` have passed on the clock.
    void wait(qint64 ms);
    // Lets pending events and whatever is already due run, without moving the virtual clock.
    void processPending();

    // Runs `action` once when the clock reaches `when` (now or in the past: at the next chance).
    void at(qint64 when, std::function<void()> action);
    void after(qint64 ms, std::function<void()> action) { at(now() + ms, std::move(action)); }

    // Called on every pass of a wait while `enabled()` answers true (the accelerated gate view's
    // frame step while the gate runs).
    void setFrameStep(std::function<bool()> enabled, std::function<void()> step);

private:
    friend class Timer;
    Scheduler();
    // Lists or unlists `timer` after its interval or Enabled changed.
    void tickingChanged(Timer* timer);
    void remove(Timer* timer);
    void timerChanged();

    struct Due {
        qint64 when = 0;
        Timer* timer = nullptr; // null: the action at `action`
        std::multimap<std::pair<qint64, quint64>, std::function<void()>>::iterator action;
    };
    bool nextDue(qint64 limit, Due& out);
    void fire(const Due& due);
    void fireTimer(Timer* timer);
    void runDue();
    void runFrameStep();
    void processEvents();
    void deliverPosted();
    void armWake();

    bool virtual_ = false;
    qint64 virtualNow_ = 0;
    qint64 lastEventPass_ = 0;
    QElapsedTimer realClock_;
    QTimer* wake_ = nullptr;
    // The timers that tick (enabled, with an interval): only they can fall due.
    std::vector<Timer*> timers_;
    std::multimap<std::pair<qint64, quint64>, std::function<void()>> actions_;
    quint64 sequence_ = 0;
    std::function<bool()> frameStepEnabled_;
    std::function<void()> frameStep_;
};

} // namespace ovs
