#pragma once

#include <QtGlobal>
#include <functional>

namespace ovs {

// Cleared when the roster screen loads, set by the loading sequence once the gate renderer is chosen;
// while it is set every wait keeps the accelerated gate view moving.
extern bool AcceleratedGateRunning;

// The accelerated gate view's frame step (`Rendering_Timer`), called on every pass of a wait while
// AcceleratedGateRunning is set. Pass an empty function to remove it.
void SetGateFrameStep(std::function<void()> step);

// Milliseconds on the game clock.
qint64 GetTickCount();

namespace mod_dodo {

// Waits `ms` milliseconds while the user interface, the game timers and the gate view stay alive.
void Pause(qint64 ms);

} // namespace mod_dodo

// Lets pending events and due timers run once.
void DoEvents();

using mod_dodo::Pause;

} // namespace ovs
