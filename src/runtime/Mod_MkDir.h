#pragma once

#include <QString>
#include <functional>

namespace ovs {

// True when `path` names an existing folder; never fails.
bool DirExists(const QString& path);

// Makes the folder and any missing parents. True when the folder exists afterwards; false when the
// path has no separator left to split on. Raises GameError when a folder cannot be created, or would
// be made outside the program folder through a link.
bool MakeDirTree(const QString& path);

// The error every player-file writer raises when it cannot make the player's folder.
inline constexpr long MkDirErrorNumber = 982368;

// The save convention of the player files: makes `playerFolder`, then runs `write`. Any error (the
// folder, the writing) ends in false; nothing reaches the player.
bool SaveWithFolder(const QString& playerFolder, const std::function<bool()>& write);

// Save\<player> under the program folder, the player's name taken as it is.
QString PlayerFolder(const QString& player);

} // namespace ovs
