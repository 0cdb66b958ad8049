#pragma once

#include "engine/KeyScanCodes.h"

#include <QString>
#include <array>
#include <functional>

// The keyboard half of the engine: a key state kept from the application's own key events (so only
// keys typed into a game window count), read as a text of key names.
namespace ovs::BromEngine {

// Starts following the keyboard: from now on key presses and releases in any game window update
// the key state. False when there is no application to follow.
bool InitKeyboard();

// The named keys that are down, in scan-code order: " [Touche_F1] [Touche_F2]", or "" for none.
QString ReadKeys();

// Forgets every held key (the game lost the focus, or a test starts afresh).
void ReleaseAllKeys();

// Runs `changed` after every change of the key state: a key pressed or released, or every key let
// go. Returns the number that StopFollowingKeys takes to stop it.
int FollowKeys(std::function<void()> changed);
void StopFollowingKeys(int follower);

// A keyboard watcher starts or stops polling. Taps are kept for the next poll only while at least
// one watcher polls, so keys tapped before any watcher ran never reach a later one.
void WatcherStarted();
void WatcherStopped();

} // namespace ovs::BromEngine
