// What the game holds once its main screen shows, read from outside: the game started as a process
// that plays a script (a new player, launched, after the start-up video), its memory read from
// /proc when the script has reached the main screen. Needs a display, the largest it measures:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 3840x2160x24" build/bench/ovs_bench
//   --benchmark_filter=Memory
// First argument: 0 the OpenGL view, 1 the software view; second: 0 a 1024 x 768 window, 1 full
// screen. Goals: full screen at most 1.25 times the window, the window at most 150 MB, and no LLVM
// (the OpenGL driver's compiler) in the software view's game.
#include "GameProcess.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <benchmark/benchmark.h>

namespace ovs::bench {
namespace {

constexpr int ReadyTimeoutMs = 90000;
// After the main screen shows, time for its first pictures to be drawn.
constexpr int SettleMs = 2000;

QStringList script(bool software, bool fullScreen) {
    QStringList lines{QStringLiteral("answer Alpha"), QStringLiteral("click NewPlayer")};
    // On the box itself, so that an older build, whose click went to the control's centre, plays too.
    if (software) lines << QStringLiteral("click LOGGate 8 8");
    lines << QStringLiteral("select LstPlayer Alpha");
    // The loading's notices: the game in a window, then the software view.
    if (!fullScreen) lines << QStringLiteral("answer OK");
    if (software) lines << QStringLiteral("answer OK");
    lines << QStringLiteral("key Touche_Entrer") << QStringLiteral("wait 5000")
          << QStringLiteral("log ready.txt") << QStringLiteral("wait 600000");
    return lines;
}

void MainScreenMemory(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    const bool fullScreen = state.range(1) != 0;
    if (QGuiApplication::platformName() != u"xcb") {
        state.SkipWithError("needs a display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        return;
    }
    GameCopy game;
    if (!game.ok()) {
        state.SkipWithError("the game is not built (build/game/ovs)");
        return;
    }
    game.writeSettings({QStringLiteral("[GENERAL]"), QStringLiteral("WaitLoad=0"),
                        fullScreen ? QStringLiteral("RES=1") : QStringLiteral("RES=0"),
                        fullScreen ? QString() : QStringLiteral("SCALE=1")});
    QFile file(game.path(QStringLiteral("bench.script")));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(script(software, fullScreen).join(QLatin1Char('\n')).toUtf8() + '\n');
    file.close();

    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.SetLabel(QStringLiteral("%1 view, %2")
                       .arg(software ? QStringLiteral("software") : QStringLiteral("OpenGL"),
                            fullScreen
                                ? QStringLiteral("full screen %1x%2").arg(screen.width()).arg(screen.height())
                                : QStringLiteral("1024x768 window"))
                       .toStdString());
    for (auto _ : state) {
        Child child(game.executable(), {QStringLiteral("--script"), file.fileName()}, game.path(QString()));
        while (child.running() && child.elapsedMs() < ReadyTimeoutMs &&
               !QFile::exists(game.path(QStringLiteral("ready.txt"))))
            QThread::msleep(50);
        if (!child.running() || !QFile::exists(game.path(QStringLiteral("ready.txt")))) {
            state.SkipWithError("the game did not reach its main screen");
            return;
        }
        QThread::msleep(SettleMs);
        state.counters["rss_mb"] = child.statusKb("VmRSS") / 1024;
        state.counters["anon_mb"] = child.statusKb("RssAnon") / 1024;
        state.counters["file_mb"] = child.statusKb("RssFile") / 1024;
        state.counters["shmem_mb"] = child.statusKb("RssShmem") / 1024;
        state.counters["llvm_loaded"] = child.maps("libLLVM") ? 1 : 0;
    }
}
BENCHMARK(MainScreenMemory)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bare program's, for scale.
void BareWindowMemory(benchmark::State& state) {
    if (QGuiApplication::platformName() != u"xcb") {
        state.SkipWithError("needs a display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        return;
    }
    for (auto _ : state) {
        Child child(BareWindowProgram());
        QThread::msleep(SettleMs);
        state.counters["rss_mb"] = child.statusKb("VmRSS") / 1024;
    }
}
BENCHMARK(BareWindowMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs::bench
