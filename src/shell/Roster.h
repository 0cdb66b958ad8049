#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ovs::Roster {

// Save\ListPlayer.ovspl: [PLAYER] NUM=<slots>, then one key per slot, 1 to NUM.
QString RosterFile();

// Slots can only ever be added at the end, up to this many.
inline constexpr int MaxSlots = 32767;
inline constexpr int MaxNameLength = 40;
inline constexpr const char* MissingName = "Error load player";

// NUM as read from the roster, held to 0 ... MaxSlots.
int SlotCount();
// The text of every slot, "Error load player" for a slot without a name.
QStringList Names();

// Why `name` cannot become a player (a French sentence), or nothing when it can. `name` is taken
// trimmed, as the roster will give it back.
std::optional<QString> NameProblem(const QString& name, const QStringList& existing);

// Appends a slot holding `name`: NUM grows by one, then the new slot's key is written.
void AddPlayer(const QString& name);

} // namespace ovs::Roster
