#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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
inline constexpr const char* MissingName = "Error load player";

// NUM as read from the roster, held to 0 ... MaxSlots.
int SlotCount();
// The text of every slot, "Error load player" for a slot without a name.
QStringList Names();

// Why `name` is not a name a player can have at all (a French sentence): empty, too long, or with
// characters that would lead a save out of its folder or cannot be stored. Nothing when it is fine.
std::optional<QString> FormProblem(const QString& name);

// The name as the game compares two names: composed (NFC) and without letter case. Two names that
// fold alike are one name: they would share a folder of saves.
QString FoldedName(const QString& name);

// Why each name of the list (the roster's, in order) cannot be played, or nothing for one that can:
// a name no player may have (FormProblem), or one that an earlier name already is, up to letter case
// or the form of its accents.
std::vector<std::optional<QString>> PlayProblems(const QStringList& names);
// The same for one name of the roster (the first slot that holds it).
std::optional<QString> PlayProblem(const QString& name);

// Why `name` cannot become a player (a French sentence), or nothing when it can. `name` is taken
// trimmed, as the roster will give it back. Besides the roster's names, a name may not match,
// whatever the letter case, anything already in the Save folder or one of the game's own files there;
// nor hold a character that cannot be seen (a no-break space, a soft hyphen, a zero-width or a
// direction mark), which would make two players look alike.
std::optional<QString> NameProblem(const QString& name, const QStringList& existing);

// Appends a slot holding `name`: NUM grows by one and the new slot's key is written, in one
// replacement of the file. False, with the roster as it was, when it cannot be written.
bool AddPlayer(const QString& name);

} // namespace ovs::Roster
