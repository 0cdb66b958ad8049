#include "runtime/Files.h"

#include "runtime/FileSet.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovs {

namespace {

// Opened without blocking and looked at before reading: opening a named pipe would wait for a
// writer, and a device never ends.
bool openRegularFile(QFile& file, const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

// Up to `limit` bytes from where the file stands. Sized by what the file holds, never by the limit:
// a buffer of the limit's size for every small settings file costs more than the reading. A file
// that grows meanwhile is read on, up to the limit.
QByteArray readUpTo(QFile& file, qint64 limit) {
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qint64 expected = std::max<qint64>(file.size() - bytes.size(), 0) + 64 * 1024;
        const QByteArray chunk = file.read(std::min(expected, limit - bytes.size()));
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    return bytes;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    return WriteFileSet({{path, bytes}});
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    QFile file;
    if (!openRegularFile(file, path) || file.size() > maxBytes) return std::nullopt;
    QByteArray bytes = readUpTo(file, maxBytes + 1);
    if (bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes) {
    QFile file;
    if (!openRegularFile(file, path)) return std::nullopt;
    return readUpTo(file, maxBytes);
}

FileStamp StampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<quint64>(info.st_ino)};
}

} // namespace ovs
