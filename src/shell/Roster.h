#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ovs::Roster {

// Save\ListPlayer.ovspl: [PLAYER] NUM=<slots>, then one key per slot, 1 to NUM.
QString RosterFile();
// Save\Creation.ovspl: names the player being created while the creation runs, so that a creation
// cut short can be undone.
QString CreationJournal();
// Names of the files the game keeps in the Save folder itself, which no player may take.
const QStringList& ReservedNames();

// Slots can only ever be added at the end, up to this many.
inline constexpr int MaxSlots = 32767;
inline constexpr int MaxNameLength = 40;
inline constexpr const char* MissingName = QT_TRANSLATE_NOOP("ovs::Roster", "Error load player");

// NUM as read from the roster, held to 0 ... MaxSlots.
int SlotCount();
// The text of every slot, "Error load player" for a slot without a name.
QStringList Names();

// Why `name` is not a name a player can have at all (a French sentence): empty, too long, or with
// characters that would lead a save out of its folder or cannot be stored. Nothing when it is fine.
std::optional<QString> FormProblem(const QString& name);

// Why `name` cannot become a player (a French sentence), or nothing when it can. `name` is taken
// trimmed, as the roster will give it back. Besides the roster's names, a name may not match,
// whatever the letter case, anything already in the Save folder or one of the game's own files there.
std::optional<QString> NameProblem(const QString& name, const QStringList& existing);

// Appends a slot holding `name`: NUM grows by one and the new slot's key is written, in one
// replacement of the file. False, with the roster as it was, when it cannot be written.
bool AddPlayer(const QString& name);

} // namespace ovs::Roster
