#pragma once

#include <QString>
#include <optional>

namespace ovs {

// Asks for a new player's name until it is one the game can keep, or the player cancels.
std::optional<QString> AskNewPlayerName();

// Puts the player on the roster and writes the player's default saves.
void CreatePlayer(const QString& name);

} // namespace ovs
