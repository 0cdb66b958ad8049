#include "runtime/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ovs {

namespace {
QString& programFolderOverride() {
    static QString folder;
    return folder;
}

QString& installedData() {
    static QString folder;
    return folder;
}

// The entry of `folder` named `name` up to letter case, or `name` itself when there is none.
QString matchCase(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return name;
}

QString caseMatched(const QString& path);

// Where a path of the program folder lies in the installed data, or nothing when the game is not
// installed, the path is outside the program folder or in a part that the game writes.
QString shippedPath(const QString& slashedPath) {
    if (installedData().isEmpty()) return {};
    QString folder = QDir::fromNativeSeparators(ProgramFolder());
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    if (!slashedPath.startsWith(folder)) return {};
    const QString relative = slashedPath.mid(folder.size());
    if (IsWritablePart(relative)) return {};
    return installedData() + QLatin1Char('/') + relative;
}
} // namespace

QString ProgramFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) {
    programFolderOverride() = folder;
}

QString InstalledDataFolder() {
    return installedData();
}

void SetInstalledDataFolder(const QString& folder) {
    installedData() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

bool IsWritablePart(const QString& relative) {
    const QString first = QDir::cleanPath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')))
                              .section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    for (const char* part : WritableParts)
        if (first.compare(QLatin1String(part), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString NativePath(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The player's own file first, so that a picture put there replaces the installed one.
    const QString own = caseMatched(path);
    const QString shipped = shippedPath(path);
    if (shipped.isEmpty() || QFileInfo::exists(own)) return own;
    const QString installed = caseMatched(shipped);
    return QFileInfo::exists(installed) ? installed : own;
}

namespace {
// `path` has slashes for separators.
QString caseMatched(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;

    // Walk the components, fixing the letter case of each one that does not exist as written.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'));
    QString built = absolute ? QStringLiteral("") : QStringLiteral(".");
    QString result = absolute ? QStringLiteral("") : QString();
    bool first = true;
    bool missing = false;
    for (int i = absolute ? 1 : 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (!missing && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString here = built + QLatin1Char('/') + part;
            if (!QFileInfo::exists(here)) {
                part = matchCase(built, part);
                if (!QFileInfo::exists(built + QLatin1Char('/') + part)) missing = true;
            }
        }
        built += QLatin1Char('/') + part;
        if (first && !absolute)
            result = part;
        else
            result += QLatin1Char('/') + part;
        first = false;
    }
    return result;
}
} // namespace

QString GamePath(const QString& relative) {
    return NativePath(ProgramFolder() + QLatin1Char('\\') + relative);
}

} // namespace ovs
