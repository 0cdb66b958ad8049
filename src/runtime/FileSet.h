#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace ovs {

// One file to write: its path on the file system and its whole new content.
struct FileWrite {
    QString path;
    QByteArray bytes;
};

// Replaces the files as one set. Each new content is written whole under a temporary name beside
// its file and synced to the disk; only when every one of them is there are they renamed over the
// old files, and the folders synced. False when any step fails for any file (a full disk, a folder
// that cannot be written, a file that cannot be replaced: a folder, a pipe, an immutable file), and
// then no old file has changed and no temporary stays. A path whose last part is a link is refused:
// the game never writes through one.
bool WriteFileSet(const std::vector<FileWrite>& files);

// What a temporary adds to its file's name: ".ovs-tmp-" and six letters or digits.
inline constexpr char TemporaryMark[] = ".ovs-tmp-";
// True for a name that WriteFileSet gave one of its temporaries.
bool IsTemporaryName(const QString& name);

} // namespace ovs
