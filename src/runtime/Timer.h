#pragma once

#include <QObject>
#include <QString>

namespace ovs {

// A game timer on the scheduler's clock: interval in milliseconds, Enabled, a text Tag and a tick
// event. Enabling a timer that already runs keeps its countdown, and so does writing the interval it
// already has; a different interval starts a new countdown, and an interval of 0 never ticks. A handler that
// is still running (inside a Pause) is never entered again: ticks that fall due meanwhile are dropped.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enables a stopped timer with its first tick at `due` on the scheduler's clock (at the next
    // chance when that has passed) and every interval after it, as if it had run all along from a
    // tick at `due` less some intervals.
    void resumeAt(qint64 due);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // True while the tick handler runs.
    bool isRunning() const { return running_; }

signals:
    void tick();

private:
    friend class Scheduler;
    bool ticking() const { return enabled_ && interval_ > 0; }
    void restartCountdown();
    // The next tick at `due`.
    void armAt(qint64 due);

    int interval_ = 0;
    bool enabled_ = false;
    QString tag_;
    // Scheduler bookkeeping.
    qint64 due_ = 0;
    quint64 order_ = 0;
    quint64 armCount_ = 0;
    bool running_ = false;
    // In the scheduler's list of the timers that tick.
    bool listed_ = false;
};

} // namespace ovs
