#include "runtime/HomelessCaches.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ovs {

namespace {

// A folder of this account only: made here, or found as a folder (not a link) that the account owns
// and no one else may enter. Someone else's folder of that name gives a fresh one.
QByteArray ownFolder(const QByteArray& temporary) {
    const QByteArray path = temporary + "/ovs-" + QByteArray::number(::getuid());
    if (::mkdir(path.constData(), 0700) == 0) return path;
    struct stat info {};
    if (errno == EEXIST && ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::getuid() && (info.st_mode & 077) == 0)
        return path;
    QByteArray fresh = temporary + "/ovs-XXXXXX";
    return ::mkdtemp(fresh.data()) ? fresh : QByteArray();
}

} // namespace

QString KeepCachesInTemporaryFolder() {
    if (!qEnvironmentVariableIsEmpty("HOME")) return {};
    const QByteArray folder = ownFolder(QFile::encodeName(QDir::tempPath()));
    if (folder.isEmpty()) return {};
    const std::pair<const char*, const char*> places[] = {{"XDG_CACHE_HOME", "cache"},
                                                          {"XDG_CONFIG_HOME", "config"}};
    for (const auto& [variable, name] : places) {
        const QByteArray place = folder + '/' + name;
        if (qEnvironmentVariableIsEmpty(variable) &&
            (::mkdir(place.constData(), 0700) == 0 || errno == EEXIST))
            qputenv(variable, place);
    }
    return QFile::decodeName(folder);
}

} // namespace ovs
