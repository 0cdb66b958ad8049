#pragma once

#include "runtime/Paths.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <benchmark/benchmark.h>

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

// CPU used during one second of waiting on the real clock, as a share of one core
// ("cpu_share_%"), once per iteration.
inline void MeasureIdleSecond(benchmark::State& state) {
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const qint64 wallBefore = Scheduler::instance().now();
        Pause(1000);
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        const double wall = static_cast<double>(Scheduler::instance().now() - wallBefore) / 1000.0;
        state.counters["cpu_share_%"] = 100.0 * cpu / wall;
    }
}

} // namespace ovs::bench
