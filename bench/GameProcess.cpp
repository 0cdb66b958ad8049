/*
 * Makes a private runnable copy of the built game and runs programs as child processes whose use
 * of the machine is read from Linux /proc. GameCopy puts the executable into a temporary folder as
 * a hard link, or as a copy when linking fails. It symlinks the game folder's other entries and
 * copies the files of Config and Save, so the game writes only into its copy. Child discards the
 * program's standard output, forwards its errors, and keeps its pid once it has started. Each
 * /proc reader gives 0 or false when its file cannot be opened.
 */
#include "GameProcess.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <unistd.h>

namespace ovs::bench {

QString BareWindowProgram() {
    return QStringLiteral(OVS_BARE_WINDOW);
}

QString GameFolder() {
    return QStringLiteral(OVS_GAME_DIR);
}

GameCopy::GameCopy() {
    const QDir game(GameFolder());
    // OVS_BENCH_GAME names another build's executable, to set two builds side by side.
    const QString executable = qEnvironmentVariable("OVS_BENCH_GAME", game.filePath(QStringLiteral("ovs")));
    // When the temporary folder or the executable is missing, ok_ stays false and nothing is
    // placed.
    if (!dir_.isValid() || !QFile::exists(executable)) return;
    // A hard link keeps the executable's own folder here (the game's folder is its executable's).
    if (::link(QFile::encodeName(executable).constData(),
               QFile::encodeName(this->executable()).constData()) != 0 &&
        !QFile::copy(executable, this->executable()))
        return;
    // What the game writes in is copied, the rest linked.
    for (const QString& entry : game.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The executable is already in place above, so a link here would clash with it.
        if (entry == u"ovs") continue;
        if (entry != u"Config" && entry != u"Save") {
            // A symbolic link; a failure is not checked.
            QFile::link(game.filePath(entry), path(entry));
            continue;
        }
        const QDir from(game.filePath(entry));
        QDir().mkpath(path(entry));
        // Only plain files one level deep are copied; subfolders of Config or Save are not.
        for (const QString& file : from.entryList(QDir::Files))
            QFile::copy(from.filePath(file), path(entry + QLatin1Char('/') + file));
    }
    // Success rests on Config alone: a game folder without one leaves ok_ false.
    ok_ = QDir().exists(path(QStringLiteral("Config")));
}

void GameCopy::writeSettings(const QStringList& lines) const {
    QFile file(path(QStringLiteral("Config/OVS.ovss")));
    // Truncates the file, and every line, the last one included, ends in CR LF: {"[GATE]",
    // "FPS=1"} gives "[GATE]\r\nFPS=1\r\n". Nothing is written when the file cannot be opened.
    if (file.open(QIODevice::WriteOnly)) file.write((lines.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());
}

Child::Child(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty()) process_.setWorkingDirectory(workingFolder);
    // The clock starts before the launch, so elapsedMs includes the start-up itself.
    since_.start();
    process_.start(program, arguments);
    // If the program has not started within 10 s, pid_ stays 0 and started() is false.
    if (process_.waitForStarted(10000)) pid_ = process_.processId();
}

Child::~Child() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits so that the process has ended before process_ is destroyed.
        process_.waitForFinished(10000);
    }
}

bool Child::running() const {
    return process_.state() == QProcess::Running;
}

double Child::cpuMs() const {
    // Each thread's time on a CPU, in nanoseconds, is the first number of its schedstat.
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid_));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        // A schedstat of "123456789 456 7" adds 123456789 ns, which is 123.46 ms after the
        // division below.
        if (stat.open(QIODevice::ReadOnly)) ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

double Child::statusKb(const char* field) const {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid_));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // The colon is part of the key, so "Rss" does not match "RssAnon".
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

bool Child::maps(const QByteArray& part) const {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid_));
    // Any substring of the maps text matches, not only a path.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

} // namespace ovs::bench
