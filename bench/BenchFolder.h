#pragma once

#include "runtime/Paths.h"

#include <QTemporaryDir>
#include <ctime>

namespace ovs::bench {

// A throw-away program folder for one benchmark.
class BenchFolder {
public:
    BenchFolder() { SetProgramFolder(dir_.path()); }
    ~BenchFolder() { SetProgramFolder({}); }
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

private:
    QTemporaryDir dir_;
};

// CPU time this process has used, in seconds.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace ovs::bench
