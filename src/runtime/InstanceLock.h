#pragma once

#include <QString>
#include <optional>

namespace ovs {

// One copy of the game at a time on a game folder: two would share the roster, the creation journal
// and the saves, and the last to quit would undo the other's game. The lock is the kernel's, on a file
// of the folder: it goes with the process that holds it, however that process ends, so a game that was
// killed never blocks the next one.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of `folder`. The message for the player when another copy holds it; nothing
    // otherwise, also when the folder takes no lock file at all (a read-only folder, where no copy
    // can write anything either).
    std::optional<QString> Acquire(const QString& folder);

    // The lock file of a game folder.
    static QString LockFile(const QString& folder);

private:
    int fd_ = -1;
};

} // namespace ovs
