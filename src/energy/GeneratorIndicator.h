#pragma once

#include "runtime/Timer.h"

#include <QObject>

namespace ovs {

// A generator indicator without pixels: five frames shown in turn, one per tick of its clock, so
// that it turns faster the shorter the interval.
class GeneratorIndicator : public QObject {
    Q_OBJECT
public:
    static constexpr int Frames = 5;
    static constexpr int StartIntervalMs = 50;

    explicit GeneratorIndicator(QObject* parent = nullptr);

    // Runs or stops the animation; stopping also blanks the picture.
    void Start(bool run = true);
    // A new interval in milliseconds when 0 or more (0 freezes the frame); negative values are
    // ignored. Writing the interval it already has keeps the countdown.
    void Timer(int interval);
    bool Enabled() const { return Timer1.Enabled(); }

    // The frame on show, -1 for none.
    int Frame() const { return frame_; }
    int Interval() const { return Timer1.Interval(); }

signals:
    void FrameChanged();

private:
    void tick();

    ovs::Timer Timer1;
    int counter_ = 0;
    int frame_ = -1;
};

} // namespace ovs
