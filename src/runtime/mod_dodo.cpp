/*
 * Routes the game's clock, waits and event passes to the Scheduler singleton.
 */
#include "runtime/mod_dodo.h"

#include "runtime/Scheduler.h"

namespace ovs {

bool AcceleratedGateRunning = false;

void SetGateFrameStep(std::function<void()> step) {
    if (!step) {
        Scheduler::instance().setFrameStep({}, {});
        return;
    }
    // The gate flag is read on every pass, so setting or clearing it later needs no new call here.
    Scheduler::instance().setFrameStep([] { return AcceleratedGateRunning; }, std::move(step));
}

qint64 GetTickCount() {
    return Scheduler::instance().now();
}

void mod_dodo::Pause(qint64 ms) {
    Scheduler::instance().wait(ms);
}

void DoEvents() {
    Scheduler::instance().processPending();
}

} // namespace ovs
