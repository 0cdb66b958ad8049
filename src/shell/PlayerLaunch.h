#pragma once

#include <QString>

namespace ovs {

// Loads `player`'s jumpers, city stock and research (the selected line's text) into the game's
// state. False, after telling the player, when the research could not be loaded, or when the name
// is not one a player may have (a hand-edited roster): such a name is a folder outside the player's
// own, or the folder of a player higher in the list whose name differs only by letter case, so
// nothing is read or written for it.
bool LaunchPlayer(const QString& player);

// Saves the current player's jumpers, stores and research as one set, as the quit and the autosave
// do: the three files are replaced, or none is and false. False too when no player was launched.
bool SaveCurrentPlayer();

// The save of the quit. When it fails, asks the player whether to quit anyway (true) or go back to
// the game (false). True at once when no player was launched.
bool SaveBeforeQuitting();

} // namespace ovs
