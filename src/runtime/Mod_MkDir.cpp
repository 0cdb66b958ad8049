/*
 * Creates game folders one level at a time, parents first, and wraps player-file writers so that a
 * failure ends in false.
 */
#include "runtime/Mod_MkDir.h"

#include "runtime/GameError.h"
#include "runtime/GameFiles.h"
#include "runtime/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace ovs {

namespace {
qsizetype lastSeparator(const QString& path) {
    // Either separator counts, since game paths may be written with backslashes or slashes.
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}
} // namespace

bool DirExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(NativePath(path)).isDir();
}

bool MakeDirTree(const QString& path) {
    if (DirExists(path)) return true;
    const qsizetype split = lastSeparator(path);
    if (split < 0) return false;
    // The root folder has an empty parent: it exists, so it never gets this far.
    const QString parent = split == 0 ? path.left(1) : path.left(split);
    if (!MakeDirTree(parent)) return false;
    // Never a folder made through a link, outside the game.
    const QString native = NativePath(path);
    // When mkdir fails but the folder exists afterwards, another creator made it first, and the
    // call still succeeds.
    if (!InsideProgramFolder(native) || (!QDir().mkdir(native) && !DirExists(path)))
        throw GameError(75, QStringLiteral("MkDir"), QStringLiteral("Erreur d'accès au chemin/fichier"));
    return true;
}

bool SaveWithFolder(const QString& playerFolder, const std::function<bool()>& write) {
    try {
        if (!MakeDirTree(playerFolder))
            throw GameError(MkDirErrorNumber, QStringLiteral("MkDir Error!"),
                            QStringLiteral("La fonction MkDir a raté!"));
        return write();
    } catch (const std::exception&) {
        return false;
    }
}

QString PlayerFolder(const QString& player) {
    return ProgramFolder() + QStringLiteral("\\Save\\") + player;
}

} // namespace ovs
