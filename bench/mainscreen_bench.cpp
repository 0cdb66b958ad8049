#include "BenchFolder.h"
#include "engine/KeyBoardControl.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "shell/EventLog.h"
#include "runtime/Module_Ini.h"
#include "shell/Version.h"
#include "shell/frmDemo.h"
#include "shell/frmSplash.h"
#include "widgets/CtrlMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace ovs {
namespace {

// The whole loading with no configurable pause, on the virtual clock: what it costs beyond its
// fixed waits.
void LoadingSequenceWithoutPauses(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Config"));
    const QString config = ProgramFolder() + QStringLiteral("\\Config\\OVS.ovss");
    IniSetString(QStringLiteral("GENERAL"), QStringLiteral("WaitLoad"), QStringLiteral("0"), config);
    Scheduler::instance().useVirtualClock();
    for (auto _ : state) {
        frmSplash splash;
        splash.Form_Load();
        benchmark::DoNotOptimize(splash.takeMainScreen());
    }
    Scheduler::instance().useRealClock();
}
BENCHMARK(LoadingSequenceWithoutPauses)->Unit(benchmark::kMillisecond);

// One more line on a log that is full: the oldest line goes.
void DispLogOnAFullLog(benchmark::State& state) {
    bench::BenchFolder folder;
    frmDemo demo;
    for (int i = 0; i < EventLog::MaxLines; ++i)
        demo.DispLog(
            QStringLiteral("[ENERGIE] ALERTE FAIBLE NIVEAU D'ENERGIE, ARRET AUTO DES SYSTEMES SECONDAIRE"));
    int n = 0;
    for (auto _ : state)
        demo.DispLog(QStringLiteral("Numero = %1").arg(++n));
}
BENCHMARK(DispLogOnAFullLog)->Unit(benchmark::kMicrosecond);

// The main screen once loaded, nothing touched: its timers run (the keyboard watcher every 30 ms,
// the message line every 40 ms, the research clock every second). Target: under 3 % of a core.
void IdleMainScreen(benchmark::State& state) {
    bench::BenchFolder folder;
    frmDemo demo;
    demo.showScene(false);
    demo.KBC->setSurveillance(true);
    demo.DispLog(BannerText());
    demo.CtrlMsgBox->setText(BannerText() + QStringLiteral(" ").repeated(400)); // still crossing
    bench::MeasureIdleSecond(state);
}
BENCHMARK(IdleMainScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

// The yardstick: a bare window of the same size with as many timers at the same intervals, each
// doing nothing.
void IdleBareWindowWithTheSameTimers(benchmark::State& state) {
    QWidget window;
    window.resize(1024, 768);
    window.show();
    std::vector<std::unique_ptr<Timer>> timers;
    for (const int interval : {30, 40, 1000}) {
        timers.push_back(std::make_unique<Timer>());
        QObject::connect(timers.back().get(), &Timer::tick, [] {});
        timers.back()->setInterval(interval);
        timers.back()->setEnabled(true);
    }
    bench::MeasureIdleSecond(state);
}
BENCHMARK(IdleBareWindowWithTheSameTimers)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
