#include "runtime/Paths.h"

#include "runtime/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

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

// A folder with slashes and a slash at its end.
QString slashedFolder(const QString& folder) {
    QString slashed = QDir::fromNativeSeparators(folder);
    if (!slashed.endsWith(QLatin1Char('/'))) slashed += QLatin1Char('/');
    return slashed;
}

// A path of the program folder relative to it, or nothing for a path outside it.
std::optional<QString> inProgramFolder(const QString& slashedPath) {
    const QString folder = slashedFolder(ProgramFolder());
    if (!slashedPath.startsWith(folder)) return std::nullopt;
    return slashedPath.mid(folder.size());
}

// Where a path of the program folder lies in the installed data, or nothing when the game is not
// installed, the path is outside the program folder or in a part that the game writes.
QString shippedPath(const QString& slashedPath) {
    if (installedData().isEmpty()) return {};
    const std::optional<QString> relative = inProgramFolder(slashedPath);
    if (!relative || IsWritablePart(*relative)) return {};
    return installedData() + QLatin1Char('/') + *relative;
}

// The player's own file first, so that a picture put there replaces the installed one.
QString ownOrInstalled(const QString& slashedPath) {
    const QString own = caseMatched(slashedPath);
    const QString shipped = shippedPath(slashedPath);
    if (shipped.isEmpty() || QFileInfo::exists(own)) return own;
    const QString installed = caseMatched(shipped);
    return QFileInfo::exists(installed) ? installed : own;
}

// Whether a path relative to the program folder may have files of its own in other languages: the
// game's read-only data, outside the languages' folder itself.
bool speaksLanguages(const QString& relative) {
    return !IsWritablePart(relative) &&
           relative.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty)
                   .compare(QLatin1String(LanguagesFolder), Qt::CaseInsensitive) != 0;
}

// The whole file of `language` standing for `relative`, the player's before the installed one.
std::optional<QString> languageFile(const QString& relative, Language language) {
    const QString path = slashedFolder(ProgramFolder()) +
                         LanguageFolder(language).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                         QLatin1Char('/') + relative;
    const QString own = caseMatched(path);
    if (FileLooksWhole(own)) return own;
    const QString shipped = shippedPath(path);
    if (shipped.isEmpty()) return std::nullopt;
    const QString installed = caseMatched(shipped);
    if (FileLooksWhole(installed)) return installed;
    return std::nullopt;
}

// `language` is asked for only when the path may have a file of its own in it: reading the setting
// that chooses it goes through here too.
template <class LanguageSource> QString nativePath(const QString& windowsPath, LanguageSource language) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (const std::optional<QString> relative = inProgramFolder(path);
        relative && speaksLanguages(*relative)) {
        const Language spoken = language();
        if (spoken != Language::French)
            if (std::optional<QString> own = languageFile(*relative, spoken)) return *own;
    }
    return ownOrInstalled(path);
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
    return nativePath(windowsPath, GameLanguage);
}

QString NativePath(const QString& windowsPath, Language language) {
    return nativePath(windowsPath, [language] { return language; });
}

QString FrenchFileOf(const QString& nativePath) {
    for (const QString& base : {ProgramFolder(), installedData()}) {
        if (base.isEmpty()) continue;
        // <base>/Lang/<code>/<relative>
        const QString languages = slashedFolder(base) + QLatin1String(LanguagesFolder) + QLatin1Char('/');
        if (!nativePath.startsWith(languages, Qt::CaseInsensitive)) continue;
        const QString relative = nativePath.mid(languages.size()).section(QLatin1Char('/'), 1);
        if (relative.isEmpty()) return {};
        return NativePath(ProgramFolder() + QLatin1Char('/') + relative, Language::French);
    }
    return {};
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

QString GamePath(const QString& relative, Language language) {
    return NativePath(ProgramFolder() + QLatin1Char('\\') + relative, language);
}

} // namespace ovs
