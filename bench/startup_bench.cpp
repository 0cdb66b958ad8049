// The game's start against a bare Qt program's (one window over the screen, three 10 ms timers),
// both started as processes on this display, in pairs taken in turn, from the start to the first
// picture on the screen (the roster, for the game). Needs a display:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 3840x2160x24" build/bench/ovs_bench
//   --benchmark_filter=StartUp
#include "GameProcess.h"
#include "ScreenWatch.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace ovs::bench {
namespace {

constexpr int Pairs = 9;
constexpr int TimeoutMs = 20000;

struct Starts {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

// One start: false when the program showed nothing in time.
bool measureStart(ScreenWatch& screen, const QString& program, Starts& into) {
    screen.remember();
    ScreenWatch::FirstPicture seen;
    {
        Child child(program);
        if (!child.started()) return false;
        seen = screen.waitFirstPicture(child, TimeoutMs);
    }
    screen.waitCleared(TimeoutMs);
    if (seen.paintedMs < 0) return false;
    into.wallMs.push_back(seen.paintedMs);
    into.cpuMs.push_back(seen.cpuMs);
    return true;
}

void report(benchmark::State& state, const char* name, const std::vector<double>& game,
            const std::vector<double>& bare) {
    const Spread g = SpreadOf(game);
    const Spread b = SpreadOf(bare);
    const std::string n = name;
    state.counters["game_" + n + "_min"] = g.min;
    state.counters["game_" + n + "_median"] = g.median;
    state.counters["bare_" + n + "_min"] = b.min;
    state.counters["bare_" + n + "_median"] = b.median;
    state.counters[n + "_ratio_min"] = b.min > 0 ? g.min / b.min : 0;
    state.counters[n + "_ratio_median"] = b.median > 0 ? g.median / b.median : 0;
}

void StartUpToFirstWindow(benchmark::State& state) {
    ScreenWatch screen;
    if (!screen.ok()) {
        state.SkipWithError("no display to start the programs on: run under xvfb-run");
        return;
    }
    GameCopy game;
    if (!game.ok()) {
        state.SkipWithError("the game is not built (build/game/ovs)");
        return;
    }
    for (auto _ : state) {
        Starts games, bares;
        // Once each first, so that both start from warm caches.
        Starts warmUp;
        bool ok = measureStart(screen, game.executable(), warmUp) &&
                  measureStart(screen, BareWindowProgram(), warmUp);
        for (int pair = 0; ok && pair < Pairs; ++pair) {
            // In turn, so that a busy moment of the machine falls on both alike.
            if (pair % 2)
                ok = measureStart(screen, BareWindowProgram(), bares) &&
                     measureStart(screen, game.executable(), games);
            else
                ok = measureStart(screen, game.executable(), games) &&
                     measureStart(screen, BareWindowProgram(), bares);
        }
        if (!ok) {
            state.SkipWithError("a program showed no window in time");
            return;
        }
        report(state, "ms", games.wallMs, bares.wallMs);
        report(state, "cpu_ms", games.cpuMs, bares.cpuMs);
    }
}
BENCHMARK(StartUpToFirstWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs::bench
