/*
 * Counts elapsed time from a one-second Timer, carrying seconds into minutes and minutes into
 * hours. Each change rebuilds the "HH:MM:SS" caption, which is announced only when its text
 * actually differs.
 */
#include "gate/WormholeClock.h"

namespace ovs {

namespace {

// The clock's counters are 16-bit; a text that is no number counts as 0.
int counterOf(const QString& text) {
    bool ok = false;
    // Fractional text is accepted and rounded, so "12.6" gives 13.
    const double value = text.trimmed().toDouble(&ok);
    // Out-of-range or unparsable text gives 0 rather than a clamped value.
    if (!ok || value < -32768 || value > 32767) return 0;
    return qRound(value);
}

} // namespace

WormholeClock::WormholeClock(QObject* parent) : QObject(parent) {
    TimerH.setInterval(1000);
    connect(&TimerH, &Timer::tick, this, &WormholeClock::tick);
}

void WormholeClock::setHeure(const QString& value) {
    hours_ = counterOf(value);
    refresh();
}

void WormholeClock::setMinute(const QString& value) {
    minutes_ = counterOf(value);
    refresh();
}

void WormholeClock::setSeconde(const QString& value) {
    seconds_ = counterOf(value);
    refresh();
}

void WormholeClock::setTime(const QString& text) {
    // Equal text emits no CaptionChanged.
    if (text == caption_) return;
    caption_ = text;
    emit CaptionChanged(caption_);
}

void WormholeClock::UserControl_Initialize() {
    seconds_ = 0;
    hours_ = 0;
    minutes_ = 0;
    refresh();
}

void WormholeClock::tick() {
    ++seconds_;
    refresh();
    emit TimeChange();
}

void WormholeClock::refresh() {
    // Each carry happens at most once per refresh, so a seconds count of 75 becomes 0 with one
    // more minute.
    if (seconds_ >= 60) {
        seconds_ = 0;
        ++minutes_;
    }
    if (minutes_ >= 60) {
        minutes_ = 0;
        ++hours_;
    }
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    setTime(twoDigits(hours_) + QLatin1Char(':') + twoDigits(minutes_) + QLatin1Char(':') +
            twoDigits(seconds_));
}

} // namespace ovs
