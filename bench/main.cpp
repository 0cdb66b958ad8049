#include "runtime/Scheduler.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

// Benchmarks run inside a QApplication (offscreen unless a platform is chosen) on the real clock.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ovs::Scheduler::instance().useRealClock();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
