#pragma once

#include <QString>

namespace ovs {

// Loads `player`'s jumpers, city stock and research (the selected line's text) into the game's
// state. False, after telling the player, when the research could not be loaded, or when the name
// is not one a player may have (a hand-edited roster): such a name is a folder outside the player's
// own, so nothing is read or written for it.
bool LaunchPlayer(const QString& player);

// Saves the current player's jumpers, stores and research, each in one replacement of its file, as
// the quit and the autosave do. False when any of the three could not be written (the others are
// still written; a file not written stays as it was), or when no player was launched.
bool SaveCurrentPlayer();

} // namespace ovs
