#include "shell/Leftovers.h"

#include "runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace ovs {

namespace {

// What the write-then-rename and the folder probe add to a name.
const QString Temporary = QStringLiteral("\\.[A-Za-z0-9]{6}");
const QString Probe = QStringLiteral("\\.ovs-[A-Za-z0-9]{6}");
// A planet's code: "P" and the symbols of its address.
const QString PlanetCode = QStringLiteral("P[-0-9A-Z]+");

QRegularExpression whole(const QString& pattern) {
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

// The temporaries of these files, and the probe.
QRegularExpression temporariesOf(const QStringList& names) {
    QStringList escaped;
    for (const QString& name : names)
        escaped << QRegularExpression::escape(name);
    return whole(QStringLiteral("(?:%1)%2|%3").arg(escaped.join(QLatin1Char('|')), Temporary, Probe));
}

void removeIn(const QString& folder, const QRegularExpression& pattern) {
    // Links are never followed nor removed: the game makes none.
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (pattern.match(name).hasMatch()) QFile::remove(dir.filePath(name));
}

} // namespace

void RemoveLeftoverTemporaries() {
    removeIn(GamePath({}), whole(Probe));
    removeIn(GamePath(QStringLiteral("Config")),
             temporariesOf({QStringLiteral("OVS.ovss"), QStringLiteral("Sound.ovss")}));
    const QString save = GamePath(QStringLiteral("Save"));
    removeIn(save, temporariesOf({QStringLiteral("ListPlayer.ovspl"), QStringLiteral("Creation.ovspl"),
                                  QStringLiteral("amelio.ovss")}));
    const QRegularExpression playerTemporaries = temporariesOf(
        {QStringLiteral("amelio.ovssp"), QStringLiteral("City.ovssp"), QStringLiteral("Jumper.ovssp")});
    for (const QString& player :
         QDir(save).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        removeIn(save + QLatin1Char('/') + player, playerTemporaries);
    // The working copies hold nothing the planet files lack: the game changes no planet in play.
    removeIn(GamePath(QStringLiteral("Planet")),
             whole(QStringLiteral("%1\\.(?:ovsp|tmp)%2|%1\\.tmp|%3").arg(PlanetCode, Temporary, Probe)));
}

} // namespace ovs
