#include "runtime/FileSet.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovs {

namespace {

// The whole buffer, through short writes and interruptions.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray randomLetters() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray text(6, '\0');
    for (char& c : text)
        c = letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
    return text;
}

// What the old file allows: nothing there, or a plain file that a rename can replace. Its
// permissions go to the new file, as the player set them.
struct Target {
    bool replaceable = false;
    mode_t mode = 0666;
    bool keepMode = false;
};

Target inspect(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return {errno == ENOENT, 0666, false};
    if (!S_ISREG(info.st_mode)) return {}; // a link, a folder, a pipe, a device
    // An immutable or append-only file refuses the rename that would replace it: found before any
    // file of the set is replaced.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        int flags = 0;
        const bool locked =
            ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
        ::close(fd);
        if (locked) return {};
    }
    return {true, static_cast<mode_t>(info.st_mode & 07777), true};
}

// The new content under a name of its own beside the file, on the disk. Nothing when any step fails.
QByteArray writeTemporary(const QByteArray& path, const QByteArray& bytes, const Target& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = path + TemporaryMark + randomLetters();
        const int fd =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        bool ok = writeAll(fd, bytes.constData(), bytes.size());
        if (ok && target.keepMode) ok = ::fchmod(fd, target.mode) == 0;
        // The disk may refuse the bytes only now (a full disk, a network file system).
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok) return temporary;
        ::unlink(temporary.constData());
        return {};
    }
    return {};
}

// The renames themselves reach the disk. A file system that cannot sync a folder says so with
// EINVAL; there is nothing more to do there.
bool syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

} // namespace

bool IsTemporaryName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^.+%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(QLatin1String(TemporaryMark))));
    return pattern.match(name).hasMatch();
}

bool WriteFileSet(const std::vector<FileWrite>& files) {
    std::vector<QByteArray> paths;
    std::vector<QByteArray> temporaries;
    const auto dropTemporaries = [&temporaries](std::size_t from) {
        for (std::size_t i = from; i < temporaries.size(); ++i)
            ::unlink(temporaries[i].constData());
        return false;
    };
    for (const FileWrite& file : files) {
        const QByteArray path = QFile::encodeName(file.path);
        const Target target = inspect(path);
        if (path.isEmpty() || !target.replaceable) return dropTemporaries(0);
        const QByteArray temporary = writeTemporary(path, file.bytes, target);
        if (temporary.isEmpty()) return dropTemporaries(0);
        paths.push_back(path);
        temporaries.push_back(temporary);
    }
    QSet<QByteArray> folders;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Checked above: a failure here comes from a change made meanwhile by someone else.
        if (::rename(temporaries[i].constData(), paths[i].constData()) != 0) return dropTemporaries(i);
        folders.insert(folderOf(paths[i]));
    }
    bool synced = true;
    for (const QByteArray& folder : folders)
        synced = syncFolder(folder) && synced;
    return synced;
}

} // namespace ovs
