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

// The entry of `folder` named `name` up to letter case, or `name` itself when there is none.
QString matchCase(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return name;
}
} // namespace

QString ProgramFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) {
    programFolderOverride() = folder;
}

QString NativePath(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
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

QString GamePath(const QString& relative) {
    return NativePath(ProgramFolder() + QLatin1Char('\\') + relative);
}

} // namespace ovs
