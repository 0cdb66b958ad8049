#include "runtime/Files.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <sys/stat.h>

namespace ovs {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > maxBytes) return std::nullopt;
    // Sized by what the file holds, never by the limit: a buffer of the limit's size for every small
    // settings file costs more than the reading. A file that grows meanwhile is read on to its end.
    QByteArray bytes;
    for (;;) {
        const qint64 expected = std::max<qint64>(file.size() - bytes.size(), 0) + 64 * 1024;
        const QByteArray chunk = file.read(std::min(expected, maxBytes + 1 - bytes.size()));
        if (chunk.isEmpty()) break;
        bytes += chunk;
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    return bytes;
}

FileStamp StampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {true, static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<quint64>(info.st_ino)};
}

} // namespace ovs
