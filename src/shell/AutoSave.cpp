/*
 * Saves through SaveCurrentPlayer each time the timer fires and writes the outcome to the journal;
 * once saving is no longer allowed the timer stops instead.
 */
#include "shell/AutoSave.h"

#include "runtime/Translation.h"
#include "shell/PlayerLaunch.h"

#include <utility>

namespace ovs {

AutoSave::AutoSave(std::function<bool()> allowed, std::function<void(const QString&)> log, QObject* parent)
    : QObject(parent), allowed_(std::move(allowed)), log_(std::move(log)) {
    connect(&TmrAutoSave, &Timer::tick, this, &AutoSave::TmrAutoSave_Timer);
}

void AutoSave::Start(int minutes) {
    // Minutes to milliseconds: 5 gives 300000; zero or less leaves the timer off.
    TmrAutoSave.setInterval(minutes * 60 * 1000);
    TmrAutoSave.setEnabled(minutes > 0);
}

void AutoSave::TmrAutoSave_Timer() {
    if (!allowed_()) {
        TmrAutoSave.setEnabled(false);
        return;
    }
    log_(Translated("ovs::AutoSave", SaveCurrentPlayer() ? SavedLine : FailedLine));
}

} // namespace ovs
