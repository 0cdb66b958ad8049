// The real game, installed and started as a player starts it.
#include "runtime/InstanceLock.h"

#include "support/GameFolder.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVersionNumber>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ovs {
namespace {

// The built game installed into a folder of its own (its executable and the files a player's folder
// starts from), played in a home of its own.
class InstalledCopy {
public:
    InstalledCopy() {
        QDir().mkpath(path("bin"));
        QDir().mkpath(path("share/ovs/Save"));
        QDir().mkpath(path("home"));
        const QByteArray game = OVS_GAME_DIR "/ovs";
        if (::link(game.constData(), QFile::encodeName(path("bin/ovs")).constData()) != 0)
            QFile::copy(QString::fromUtf8(game), path("bin/ovs"));
        QFile::copy(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"), path("share/ovs/Save/amelio.ovss"));
    }
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    QString gameFolder() const { return path("home/ovs"); }

    // The player's session: a home of its own, on a display without a screen.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", path("home"));
        environment.insert("XDG_DATA_HOME", path("home"));
        return environment;
    }

    // Starts the game on a script of these lines.
    void start(QProcess& process, const QString& name, const QByteArray& script, bool virtualClock,
               const QProcessEnvironment& environment) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(script);
        file.close();
        process.setProcessEnvironment(environment);
        QStringList arguments{"--script", path(name)};
        if (virtualClock) arguments << "--virtual-clock";
        process.start(path("bin/ovs"), arguments);
    }

    // True once a game holds the lock of the folder, within `ms`.
    bool held(int ms) const {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            const int fd =
                ::open(QFile::encodeName(InstanceLock::LockFile(gameFolder())).constData(), O_RDONLY);
            const bool taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
            if (taken) return true;
            QThread::msleep(20);
        }
        return false;
    }

private:
    QTemporaryDir dir_;
};

// Two copies on one game folder: the second says so and leaves at once, without touching a file; a
// copy that was killed blocks nobody.
TEST(GameProcess, ASecondCopySaysItAndLeavesAtOnceAndAKilledCopyBlocksNobody) {
    InstalledCopy copy;
    QProcess first;
    copy.start(first, "play.script", "wait 600000\n", false, copy.environment());
    ASSERT_TRUE(copy.held(60000)) << first.readAllStandardError().toStdString();
    const QMap<QString, QByteArray> before = test::FilesUnder(copy.gameFolder());

    QProcess second;
    copy.start(second, "second.script", "wait 10\n", true, copy.environment());
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(said.contains(QStringLiteral("OVS est déjà lancé sur ce dossier de jeu")))
        << said.toStdString();
    EXPECT_EQ(test::FilesUnder(copy.gameFolder()), before)
        << "nothing read and written, as far as files show";

    first.kill(); // as a crash or a power cut would end it: nothing released by the game itself
    ASSERT_TRUE(first.waitForFinished(60000));
    QProcess third;
    copy.start(third, "third.script", "wait 10\n", true, copy.environment());
    ASSERT_TRUE(third.waitForFinished(60000));
    const QString thirdSaid = QString::fromUtf8(third.readAllStandardError());
    EXPECT_EQ(third.exitCode(), 0) << thirdSaid.toStdString();
    EXPECT_FALSE(thirdSaid.contains(QStringLiteral("déjà lancé")));
}

// Without HOME, the libraries under the game keep their caches in the system's temporary folder,
// not at the root of the file system nor in the account's home.
TEST(GameProcess, WithoutAHomeTheCachesStayInTheTemporaryFolder) {
    InstalledCopy copy;
    QDir().mkpath(copy.path("tmp"));
    const bool rootCache = QFileInfo::exists(QStringLiteral("/.cache"));
    QProcessEnvironment environment = copy.environment();
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        environment.remove(name);
    environment.insert("TMPDIR", copy.path("tmp"));
    QProcess game;
    copy.start(game, "play.script", "wait 10\n", true, environment);
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    const QString caches = copy.path(QStringLiteral("tmp/ovs-%1/cache").arg(::getuid()));
    EXPECT_TRUE(QFileInfo(caches).isDir());
    // Qt plays through GStreamer before 6.5, which keeps a registry there; through FFmpeg after.
    if (QLibraryInfo::version() < QVersionNumber(6, 5)) {
        EXPECT_TRUE(QFileInfo::exists(caches + "/gstreamer-1.0")) << "the multimedia layer's registry";
    }
    EXPECT_TRUE(QFileInfo::exists(copy.gameFolder() + "/Config/OVS.ovss"));
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.cache")), rootCache);
}

// A sound server that takes connections and never answers (stuck, or left half there by a killed
// program): the game starts all the same, silently, in a bounded time.
TEST(GameProcess, AStuckSoundServerNeverHoldsTheStart) {
    InstalledCopy copy;
    QDir().mkpath(copy.path("run/pulse"));
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket = QFile::encodeName(copy.path("run/pulse/native"));
    std::memcpy(address.sun_path, socket.constData(), static_cast<std::size_t>(socket.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 64), 0); // connections wait in the queue, never accepted nor answered
    QProcessEnvironment environment = copy.environment();
    environment.insert("XDG_RUNTIME_DIR", copy.path("run"));
    environment.remove("PULSE_SERVER");
    environment.remove("GST_PLUGIN_FEATURE_RANK");
    QProcess game;
    copy.start(game, "play.script", "wait 10\n", true, environment);
    const bool ended = game.waitForFinished(60000);
    if (!ended) game.kill();
    ::close(server);
    ASSERT_TRUE(ended) << "the start waits on the sound server";
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
}

} // namespace
} // namespace ovs
