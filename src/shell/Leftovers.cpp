#include "shell/Leftovers.h"

#include "runtime/FileSet.h"
#include "runtime/GameFiles.h"
#include "runtime/Paths.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace ovs {

namespace {

// The folder probe of an installed game, and a planet's working copy: "P" and the symbols of its
// address, then ".tmp".
const QRegularExpression Probe(QStringLiteral("^\\.ovs-[A-Za-z0-9]{6}$"));
const QRegularExpression WorkingCopy(QStringLiteral("^P[-0-9A-Z]+\\.tmp$"),
                                     QRegularExpression::CaseInsensitiveOption);

// Files, and links put in their place (the link goes, never what it leads to).
void removeIn(const QString& folder, const std::function<bool(const QString&)>& leftover) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover(name)) RemoveGameFile(dir.filePath(name));
}

bool temporaryOrProbe(const QString& name) {
    return IsTemporaryName(name) || Probe.match(name).hasMatch();
}

} // namespace

void RemoveLeftoverTemporaries() {
    for (const char* part : {"", "Config", "Save"})
        removeIn(GamePath(QString::fromLatin1(part)), temporaryOrProbe);
    // The players' folders; a link in their place is no player's folder.
    const QString save = GamePath(QStringLiteral("Save"));
    for (const QString& player :
         QDir(save).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        removeIn(save + QLatin1Char('/') + player, IsTemporaryName);
    // The working copies hold nothing the planet files lack: the game changes no planet in play.
    removeIn(GamePath(QStringLiteral("Planet")), [](const QString& name) {
        return temporaryOrProbe(name) || WorkingCopy.match(name).hasMatch();
    });
}

} // namespace ovs
