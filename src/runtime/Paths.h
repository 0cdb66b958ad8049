#pragma once

#include "runtime/Language.h"

#include <QString>

namespace ovs {

// The folder that holds the game's executable; every game file lives under it. An installed game
// plays in the player's own game folder instead (runtime/InstalledGame.h).
QString ProgramFolder();
// An installed game and tests point the game at a folder of their own. An empty path restores the
// executable's folder.
void SetProgramFolder(const QString& folder);

// The parts of the program folder that the game writes: settings, roster and saves, the planets
// that the gate writes back, the dial device's scratch picture.
inline constexpr const char* WritableParts[] = {"Config", "Save", "Planet", "tmp.tmp"};
// True when a path relative to the program folder lies in one of the writable parts.
bool IsWritablePart(const QString& relative);

// Where an installed game's read-only data lives (pictures, fonts, sounds, videos), or empty when
// everything is in the program folder. When set, a path of the program folder outside the writable
// parts that names nothing there names the file of the installed data instead.
QString InstalledDataFolder();
void SetInstalledDataFolder(const QString& folder);

// Maps a Windows-style path (backslashes, any letter case) to the file system: separators become
// slashes, and a component that does not exist with that exact name takes the name of an entry of
// its folder that differs only in letter case. Components that match nothing are kept as written,
// so the result also names files about to be created. Paths of the program folder reach the
// installed data as said above, with the same rules.
//
// In another language than French, a path of the game's read-only data (outside the writable parts)
// names the language's own file (Lang\en\<path>, see runtime/Language.h) when there is a whole one,
// the player's before the installed one, and the French file otherwise.
QString NativePath(const QString& windowsPath);
// The same in the game's language, GameLanguage().
QString NativePath(const QString& windowsPath, Language language);

// ProgramFolder() + "\" + relative, mapped by NativePath.
QString GamePath(const QString& relative);
QString GamePath(const QString& relative, Language language);

// For a file that NativePath took from a language's folder, the French file it stands for, as
// NativePath finds it in French; empty for any other path. A reader that finds the language's file
// damaged reads this one instead.
QString FrenchFileOf(const QString& nativePath);

} // namespace ovs
