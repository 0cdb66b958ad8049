/*
 * Steps a frame counter on each tick of its own timer and signals every frame change; Start
 * toggles the timer, and stopping blanks the frame to -1, signalling only when a frame was on
 * show.
 */
#include "energy/GeneratorIndicator.h"

namespace ovs {

GeneratorIndicator::GeneratorIndicator(QObject* parent) : QObject(parent) {
    Timer1.setInterval(StartIntervalMs);
    connect(&Timer1, &ovs::Timer::tick, this, &GeneratorIndicator::tick);
}

void GeneratorIndicator::Start(bool run) {
    Timer1.setEnabled(run);
    if (run || frame_ < 0) return;
    frame_ = -1;
    emit FrameChanged();
}

void GeneratorIndicator::Timer(int interval) {
    if (interval >= 0) Timer1.setInterval(interval);
}

void GeneratorIndicator::tick() {
    frame_ = counter_;
    counter_ = (counter_ + 1) % Frames;
    emit FrameChanged();
}

} // namespace ovs
