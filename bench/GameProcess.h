#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace ovs::bench {

// The built game in a throw-away game folder of its own, started as a process: its executable
// beside links to the generated data, and its own settings and players.
class GameCopy {
public:
    GameCopy();
    bool ok() const { return ok_; }
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    QString executable() const { return path(QStringLiteral("ovs")); }
    // Writes Config/OVS.ovss (its lines, CR LF).
    void writeSettings(const QStringList& lines) const;

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// A started program and what it has used, read from /proc.
class Child {
public:
    explicit Child(const QString& program, const QStringList& arguments = {},
                   const QString& workingFolder = {});
    ~Child();
    bool started() const { return pid_ > 0; }
    qint64 pid() const { return pid_; }
    // Milliseconds of real time since the start.
    double elapsedMs() const { return double(since_.nsecsElapsed()) / 1e6; }
    // CPU time of its threads, in milliseconds.
    double cpuMs() const;
    // A field of /proc/<pid>/status in kilobytes ("VmRSS", "RssAnon", "RssFile", "RssShmem").
    double statusKb(const char* field) const;
    // Whether a file whose path contains `part` is mapped into it.
    bool maps(const QByteArray& part) const;
    bool running() const;

private:
    QProcess process_;
    QElapsedTimer since_;
    qint64 pid_ = 0;
};

// The smallest and the middle of a set of measures.
struct Spread {
    double min = 0;
    double median = 0;
};
inline Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2};
}

// The bare program beside the benchmarks, and the game as the build made it.
QString BareWindowProgram();
QString GameFolder();

} // namespace ovs::bench
