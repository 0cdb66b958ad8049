#pragma once

#include <QString>

namespace ovs {

// The folder that holds the game's executable; every game file lives under it.
QString ProgramFolder();
// Tests point the game at a folder of their own. An empty path restores the executable's folder.
void SetProgramFolder(const QString& folder);

// Maps a Windows-style path (backslashes, any letter case) to the file system: separators become
// slashes, and a component that does not exist with that exact name takes the name of an entry of
// its folder that differs only in letter case. Components that match nothing are kept as written,
// so the result also names files about to be created.
QString NativePath(const QString& windowsPath);

// ProgramFolder() + "\" + relative, mapped by NativePath.
QString GamePath(const QString& relative);

} // namespace ovs
