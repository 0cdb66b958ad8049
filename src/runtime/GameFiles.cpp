#include "runtime/GameFiles.h"

#include "runtime/Paths.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ovs {

namespace {

// The path with every link resolved; empty when some part of it does not exist.
QByteArray resolved(const QByteArray& path) {
    char buffer[PATH_MAX];
    return ::realpath(path.constData(), buffer) ? QByteArray(buffer) : QByteArray();
}

bool isLink(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// True when the folder that holds `native` lies inside the program folder, links resolved.
bool folderInside(const QByteArray& native) {
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray name = native.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || name == "." || name == "..") return false;
    const QByteArray folder = resolved(slash == 0 ? QByteArrayLiteral("/") : native.left(slash));
    const QByteArray root = resolved(QFile::encodeName(ProgramFolder()));
    if (folder.isEmpty() || root.isEmpty()) return false;
    return root == "/" || folder == root || folder.startsWith(root + '/');
}

} // namespace

bool InsideProgramFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    return !isLink(native) && folderInside(native);
}

bool WriteGameFiles(const std::vector<FileWrite>& files) {
    for (const FileWrite& file : files)
        if (!InsideProgramFolder(file.path)) return false;
    return WriteFileSet(files);
}

bool WriteGameFile(const QString& path, const QByteArray& bytes) {
    return WriteGameFiles({{path, bytes}});
}

bool RemoveGameFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) return errno == ENOENT;
    // A link goes, never what it leads to.
    if (!(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) || !folderInside(native)) return false;
    return ::unlink(native.constData()) == 0 || errno == ENOENT;
}

} // namespace ovs
