#pragma once

#include <QString>
#include <memory>

namespace ovs {

class frmDemo;

// Loads `player`'s jumpers, city stock and research (the selected line's text) into the game's
// state. False, after telling the player, when the research could not be loaded.
bool LaunchPlayer(const QString& player);

// Runs the loading screen; it ends with the main screen shown, which the caller keeps for the game.
std::unique_ptr<frmDemo> RunLoading();

} // namespace ovs
