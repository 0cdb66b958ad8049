/*
 * Times the shell's ini reads and writes, a player's creation and launch, the autosave, and what
 * an idle second costs with nothing open and with the roster screen loaded. Each benchmark first
 * opens a bench::BenchFolder and makes the Config or Save folder it writes into. The player
 * benchmarks also copy the shipped amelio.ovss from the build's game folder into Save before any
 * player is created. The idle benchmarks hand their set-up to measureIdle, which runs it before
 * bench::MeasureIdleSecond.
 */
#include "BenchFolder.h"
#include "research/Mod_Amelio.h"
#include "runtime/Module_Ini.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameState.h"
#include "shell/NewPlayer.h"
#include "shell/PlayerLaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace ovs {
namespace {

// The gate views read GATE/FPS once per frame.
void IniGetIntOnUnchangedFile(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Config"));
    const QString file = ProgramFolder() + QStringLiteral("\\Config\\OVS.ovss");
    // The three keys are written once before the loop, so every timed read finds the same file.
    IniSetString(QStringLiteral("GENERAL"), QStringLiteral("RES"), QStringLiteral("1"), file);
    IniSetString(QStringLiteral("GATE"), QStringLiteral("RENDULOGICEL"), QStringLiteral("0"), file);
    IniSetString(QStringLiteral("GATE"), QStringLiteral("FPS"), QStringLiteral("1"), file);
    for (auto _ : state)
        benchmark::DoNotOptimize(IniGetInt(QStringLiteral("GATE"), QStringLiteral("FPS"), 0, file));
}
BENCHMARK(IniGetIntOnUnchangedFile);

void IniSetStringOnRoster(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Save"));
    const QString file = ProgramFolder() + QStringLiteral("\\Save\\ListPlayer.ovspl");
    // ++n % 50 cycles NUM through 1 to 49 and then 0, so each timed write stores a value different
    // from the one before it.
    int n = 0;
    for (auto _ : state)
        IniSetString(QStringLiteral("PLAYER"), QStringLiteral("NUM"), QString::number(++n % 50), file);
}
BENCHMARK(IniSetStringOnRoster);

// A whole player: roster keys and the three default saves, then the launch's four loads.
void CreateAndLaunchPlayer(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Save"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../game/Save/amelio.ovss"),
                folder.path("Save/amelio.ovss"));
    int n = 0;
    for (auto _ : state) {
        // Each iteration uses a new name, Joueur 1, Joueur 2 and so on, so no creation meets a
        // player already on the roster.
        const QString name = QStringLiteral("Joueur %1").arg(++n);
        CreatePlayer(name);
        LaunchPlayer(name);
    }
}
BENCHMARK(CreateAndLaunchPlayer)->Unit(benchmark::kMillisecond);

// The autosave writes what the quit writes: a player halfway through the shipped research tree, the
// stores and the fleet. It runs inside a game tick, so it must stay far below a frame (16 ms).
void AutoSaveOfAPlayer(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Save"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../game/Save/amelio.ovss"),
                folder.path("Save/amelio.ovss"));
    if (!CreatePlayer(QStringLiteral("Alpha")) || !LaunchPlayer(QStringLiteral("Alpha"))) {
        state.SkipWithError("the shipped catalogue (build/game/Save/amelio.ovss) is missing");
        return;
    }
    // Every even index is completed: with ten entries, that is 0, 2, 4, 6 and 8.
    for (int i = 0; i < AmelioTable.size(); i += 2)
        AmelioTable.setState(i, AmelioState::Completed);
    for (auto _ : state)
        if (!SaveCurrentPlayer()) state.SkipWithError("the save failed");
    // Read once after the loop: the sizes of the three files the save wrote.
    state.counters["bytes"] = double(QFileInfo(AmelioSavePath(QStringLiteral("Alpha"))).size() +
                                     QFileInfo(folder.path("Save/Alpha/City.ovssp")).size() +
                                     QFileInfo(folder.path("Save/Alpha/Jumper.ovssp")).size());
    CurrentPlayer.clear();
}
BENCHMARK(AutoSaveOfAPlayer)->Unit(benchmark::kMillisecond);

// setUp runs once, before the idle second is measured.
void measureIdle(benchmark::State& state, const std::function<void()>& setUp) {
    setUp();
    bench::MeasureIdleSecond(state);
}

void PauseWithNothingToDo(benchmark::State& state) {
    measureIdle(state, [] {});
}
BENCHMARK(PauseWithNothingToDo)->Iterations(2)->Unit(benchmark::kMillisecond);

void IdleRosterScreen(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Config"));
    FrmLoadPlayer roster;
    roster.resize(1024, 768);
    // Form_Load runs through measureIdle, so the roster is loaded before the idle second starts.
    measureIdle(state, [&] { roster.Form_Load(); });
}
BENCHMARK(IdleRosterScreen)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
