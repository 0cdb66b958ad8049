#pragma once

#include <QString>
#include <optional>

namespace ovs {

// Asks for a new player's name until it is one the game can keep, or the player cancels.
std::optional<QString> AskNewPlayerName();

// Writes the player's default saves into a new folder Save\<name>, then puts the player on the
// roster. All or nothing: when any step fails, nothing of the player stays and a message says why
// (false). A creation cut short (the game killed halfway) is undone by the next
// FinishInterruptedCreation.
bool CreatePlayer(const QString& name);

// Removes what a creation cut short left behind: run before the roster is read.
void FinishInterruptedCreation();

} // namespace ovs
