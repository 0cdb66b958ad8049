#pragma once

#include "runtime/FileSet.h"

#include <QString>
#include <vector>

namespace ovs {

// The game writes and removes files inside its program folder only. A link put in it (a player's
// folder, the roster, a planet's working copy) would lead a save or a removal outside: the folders
// of every path are taken once their links are resolved, and a path that is itself a link is never
// written nor removed through.

// True when `path` (of the file system) lies inside the program folder once the links of its folders
// are resolved, and is not itself a link.
bool InsideProgramFolder(const QString& path);

// WriteFileSet, for files of the program folder: false, with nothing written, when one lies outside.
bool WriteGameFiles(const std::vector<FileWrite>& files);
bool WriteGameFile(const QString& path, const QByteArray& bytes);

// Removes a plain file of the program folder, or a link there (the link, never what it leads to);
// never a folder nor anything outside. True when nothing of that name is left.
bool RemoveGameFile(const QString& path);

} // namespace ovs
