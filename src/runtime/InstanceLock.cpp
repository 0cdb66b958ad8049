/*
 * Takes an exclusive, non-blocking kernel lock on a file in the game folder. It keeps the
 * descriptor open for the object's life, so the lock lasts until the destructor or the process
 * ends.
 */
#include "runtime/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ovs {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

QString InstanceLock::LockFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".ovs-lock"));
}

std::optional<QString> InstanceLock::Acquire(const QString& folder) {
    if (fd_ >= 0) return std::nullopt;
    // Never through a link; the file holds nothing, only its lock matters.
    const int fd = ::open(QFile::encodeName(LockFile(folder)).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder where the file cannot be opened gives no lock and no message: the game runs
    // unlocked.
    if (fd < 0) return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return std::nullopt;
    }
    const int error = errno;
    ::close(fd);
    // Only EWOULDBLOCK means another process holds the lock; any other flock failure is let
    // through like an unopenable file.
    if (error != EWOULDBLOCK) return std::nullopt;
    return QStringLiteral("OVS est déjà lancé sur ce dossier de jeu (%1). Revenez à la fenêtre du jeu "
                          "ouvert : deux parties à la fois mêleraient leurs sauvegardes.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace ovs
