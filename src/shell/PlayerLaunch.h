#pragma once

#include <QString>

namespace ovs {

// Loads `player`'s jumpers, city stock and research (the selected line's text) into the game's
// state. False, after telling the player, when the research could not be loaded.
bool LaunchPlayer(const QString& player);

} // namespace ovs
