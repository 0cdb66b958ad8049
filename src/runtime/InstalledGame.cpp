#include "runtime/InstalledGame.h"

#include "runtime/Files.h"
#include "runtime/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace ovs {

namespace {

// The writable parts that are folders, and whether their installed files replace the player's.
struct FolderPart {
    const char* name;
    bool followsInstalled;
};
constexpr FolderPart FolderParts[] = {
    {"Config", false}, // settings and the sound list: the player's to change
    {"Save", true},    // the game installs only the research catalogue here; saves are never installed
    {"Planet", false}, // the gate writes its planets back
};

constexpr qint64 MaxInstalledFileBytes = 64 * 1024 * 1024;

// The one message for the player: what went wrong, why it matters, what to do.
QString failure(const QString& reason, const QString& remedy) {
    return reason +
           QStringLiteral("\n\nOVS garde dans ce dossier vos réglages, vos joueurs et leurs sauvegardes. ") +
           remedy + QStringLiteral(", puis relancez le jeu.");
}

QString cannotWrite(const QString& path) {
    return failure(QStringLiteral("OVS ne peut pas écrire dans son dossier de jeu « %1 ».").arg(path),
                   QStringLiteral("Rendez-le accessible en écriture"));
}

// A folder that exists, or can be made, and takes new files.
std::optional<QString> usableFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return failure(
            QStringLiteral("Le dossier de jeu « %1 » ne peut pas être créé : un fichier porte déjà ce nom.")
                .arg(path),
            QStringLiteral("Déplacez ou renommez ce fichier"));
    if (!QDir().mkpath(path))
        return failure(
            QStringLiteral("Le dossier de jeu « %1 » ne peut pas être créé.").arg(path),
            QStringLiteral("Vérifiez que vous pouvez écrire dans le dossier qui doit le contenir"));
    QTemporaryFile probe(path + QStringLiteral("/.ovs-XXXXXX"));
    if (!probe.open()) return cannotWrite(path);
    return std::nullopt;
}

// Copies the installed files of one part that the player's folder lacks, or holds otherwise when
// the part follows the installed game.
std::optional<QString> addInstalledFiles(const QString& folder, const QString& installedData,
                                         const FolderPart& part) {
    const QDir installed(installedData);
    QDirIterator files(installedData + QLatin1Char('/') + QLatin1String(part.name), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Matched whatever its letter case, as the game will look for it.
        const QString target = NativePath(folder + QLatin1Char('/') + installed.relativeFilePath(source));
        const bool present = QFileInfo::exists(target);
        if (present && !part.followsInstalled) continue;
        const std::optional<QByteArray> bytes = ReadWholeFile(source, MaxInstalledFileBytes);
        if (!bytes) continue; // a damaged installation: the game deals with a missing file as usual
        if (present && ReadWholeFile(target, MaxInstalledFileBytes) == bytes) continue;
        if (!QDir().mkpath(QFileInfo(target).path()) || !WriteFileAtomically(target, *bytes))
            return cannotWrite(QFileInfo(target).path());
    }
    return std::nullopt;
}

} // namespace

QString InstalledDataBeside(const QString& executableFolder) {
    const QString data = QDir::cleanPath(executableFolder + QStringLiteral("/../share/ovs"));
    return QFileInfo(data).isDir() ? data : QString();
}

namespace {

// The home of the account: HOME, or the password database's when HOME is unset (never the root of
// the file system, where Qt would put it).
QByteArray homeFolder() {
    QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        home = found->pw_dir;
    return home;
}

// The player's game folder as the file system names it.
QByteArray playerGameFolder() {
    QByteArray base = qgetenv("XDG_DATA_HOME");
    if (base.isEmpty() || !base.startsWith('/')) base = homeFolder() + "/.local/share";
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(base + "/ovs")));
}

// The folder of the running executable, as the file system names it.
QByteArray executableFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return {};
    const QByteArray executable(path, length);
    return executable.left(std::max<qsizetype>(executable.lastIndexOf('/'), 1));
}

} // namespace

QString PlayerGameFolder() {
    return QFile::decodeName(playerGameFolder());
}

std::optional<QString> FolderNameProblem(const QByteArray& folder) {
    if (QByteArrayView(folder).isValidUtf8()) return std::nullopt;
    return failure(QStringLiteral("Le nom du dossier « %1 » n'est pas écrit en UTF-8 : OVS ne peut pas y "
                                  "retrouver ses fichiers.")
                       .arg(QString::fromUtf8(folder)),
                   QStringLiteral("Donnez-lui, ainsi qu'aux dossiers qui le contiennent, un nom en UTF-8 (ou "
                                  "déplacez le jeu dans un tel dossier)"));
}

std::optional<QString> PrepareGameFolder(const QString& folder, const QString& installedData) {
    if (auto problem = usableFolder(folder)) return problem;
    for (const FolderPart& part : FolderParts) {
        if (auto problem = usableFolder(NativePath(folder + QLatin1Char('/') + QLatin1String(part.name))))
            return problem;
        if (auto problem = addInstalledFiles(folder, installedData, part)) return problem;
    }
    return std::nullopt;
}

std::optional<QString> UseInstalledLayout(const QString& executableFolder) {
    if (auto problem = FolderNameProblem(ovs::executableFolder())) return problem;
    const QString installedData = InstalledDataBeside(executableFolder);
    if (installedData.isEmpty()) return std::nullopt;
    if (auto problem = FolderNameProblem(playerGameFolder())) return problem;
    const QString folder = PlayerGameFolder();
    if (auto problem = PrepareGameFolder(folder, installedData)) return problem;
    SetProgramFolder(folder);
    SetInstalledDataFolder(installedData);
    return std::nullopt;
}

} // namespace ovs
