#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// An installed game: the executable in <prefix>/bin, the read-only data in <prefix>/share/ovs, and
// for each player a game folder of their own in $XDG_DATA_HOME/ovs, where the game writes.
namespace ovs {

// <prefix>/share/ovs for an executable in <prefix>/bin, or empty when there is none: the
// executable's folder is then a whole game folder, as the build makes it.
QString InstalledDataBeside(const QString& executableFolder);

// $XDG_DATA_HOME/ovs, or ~/.local/share/ovs when XDG_DATA_HOME is unset, empty or relative (the home
// of the password database when HOME is unset).
QString PlayerGameFolder();

// The message for a game folder whose name (as the file system holds it) is not UTF-8: the game
// cannot name the files in it. Nothing for a good name.
std::optional<QString> FolderNameProblem(const QByteArray& folder);

// Makes `folder` ready to play in: the folder and its writable parts, with the installed files of
// those parts that it lacks. What the folder already has is kept (settings, roster, saves, planets),
// except the research catalogue, which the game never writes and which follows the installed game.
// On failure, the one message for the player; nothing has been written outside `folder`.
std::optional<QString> PrepareGameFolder(const QString& folder, const QString& installedData);

// At start-up: when the game is installed, prepares the player's game folder and plays there,
// reading the rest from the installed data. The message of PrepareGameFolder when it fails, or of
// FolderNameProblem for the executable's folder or the player's game folder.
std::optional<QString> UseInstalledLayout(const QString& executableFolder);

} // namespace ovs
