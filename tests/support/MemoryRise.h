#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <algorithm>

namespace ovs::test {

// How far the process's memory rose over a stretch of a test, in bytes: the peak of its address
// space (an allocation that was made, even if never touched) and the peak of its resident pages (what
// was touched). Read from Linux's /proc.
class MemoryRise {
public:
    MemoryRise() {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        const QHash<QString, qint64> now = status();
        virtualPeak_ = now.value(QStringLiteral("VmPeak"));
        // Without a reset, only a rise past the old resident peak shows.
        residentStart_ = now.value(peakReset ? QStringLiteral("VmRSS") : QStringLiteral("VmHWM"));
    }

    qint64 bytes() const {
        const QHash<QString, qint64> now = status();
        return std::max(now.value(QStringLiteral("VmPeak")) - virtualPeak_,
                        now.value(QStringLiteral("VmHWM")) - residentStart_);
    }

private:
    // The figures of /proc/self/status, in bytes.
    static QHash<QString, qint64> status() {
        QHash<QString, qint64> figures;
        QFile file(QStringLiteral("/proc/self/status"));
        if (!file.open(QIODevice::ReadOnly)) return figures;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.endsWith(" kB"))
                figures.insert(QString::fromLatin1(line.left(colon)),
                               line.mid(colon + 1).chopped(3).trimmed().toLongLong() * 1024);
        }
        return figures;
    }

    qint64 virtualPeak_ = 0;
    qint64 residentStart_ = 0;
};

} // namespace ovs::test
