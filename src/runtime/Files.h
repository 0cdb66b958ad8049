#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ovs {

// Writes the whole file through a temporary file in the same folder, synced, then renamed over the
// old one: a crash or a full disk leaves either the old file or the new one, never a torn file.
// False when the file could not be written; the old file is then untouched. Never through a link
// (runtime/FileSet.h).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it cannot be read, is not a regular file (a pipe, a device, a
// folder) or is larger than `maxBytes`.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes);

// The first `maxBytes` bytes of a regular file, or all of a shorter one; nothing when it cannot be
// read or is not a regular file.
std::optional<QByteArray> ReadFileStart(const QString& path, qint64 maxBytes);

// What the file system says of a file's content: two equal stamps mean the file was not changed,
// replaced or removed in between. Costs one status call.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

} // namespace ovs
