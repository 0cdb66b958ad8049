#include "BenchFolder.h"
#include "engine/BromGraphics.h"
#include "engine/BromKeyboard.h"
#include "runtime/Program.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/ScriptPlay.h"
#include "shell/ScriptRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace ovs {
namespace {

// A graphics device that starts and draws nothing, as the tests have: the loading then makes the
// gate room's accelerated view, and the game is timed without the drawing of its frames.
class QuietGraphics : public BromGraphics {
public:
    bool D3DInit(QWidget*, int, int, bool) override { return true; }
    void D3DEndFrame() override {}
    void D3DShutdown() override {}
    int LoadTexture(const QString&, int, int, bool, quint32) override { return ++textures_; }
    TextFont CreateTextFont(const QString&, quint32 color, int, bool, bool, bool) override {
        return TextFont{1, OpaqueColor(color)};
    }
    void DrawTextBox(const TextFont&, const QString&, int, int, int, int, int) override {}

protected:
    void beginFrame() override {}
    void drawQuad(int, const BromQuad&, const QRectF&, BromColor) override {}

private:
    int textures_ = 0;
};

// Copies the game folder's files that a game reads into the benchmark's folder.
void copyGameFiles(const bench::BenchFolder& folder) {
    for (const char* name : {"Save", "Planet", "Sound", "Config"}) {
        const QString from = QStringLiteral(OVS_GAME_DIR "/") + QLatin1String(name);
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString to = folder.path(QLatin1String(name) + file.mid(from.size()));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
    }
}

// The whole game of the scenario test, from a new player on the roster to the city's end, played
// by its script through the real screens on the virtual clock: research with the cheat, a quit and
// a second launch, every panel, the home world's wormhole left open for its 38 minutes, the power
// dropped and restored, the codes and the countdown, the runaway and the ending.
void WholeScriptedGame(benchmark::State& state) {
    QFile file(QStringLiteral(OVS_SCENARIO_DIR "/WholeGame.script"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no WholeGame.script");
        return;
    }
    const QList<ScriptPlay::Phase> phases = ScriptPlay::Phases(QString::fromUtf8(file.readAll()));
    QuietGraphics graphics;
    Seam<BromGraphics>::Scoped useGraphics(graphics);
    Scheduler& scheduler = Scheduler::instance();
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<bench::BenchFolder>();
        copyGameFiles(*folder);
        scheduler.useVirtualClock();
        state.ResumeTiming();

        const double cpuBefore = bench::ProcessCpuSeconds();
        std::unique_ptr<FrmLoadPlayer> roster;
        bool ended = true;
        for (const ScriptPlay::Phase& phase : phases) {
            if (ended) { // the program starts (again), as `ovs` does
                ResetProgramEnding();
                BromEngine::ReleaseAllKeys();
                roster = std::make_unique<FrmLoadPlayer>();
                roster->show();
                roster->Form_Load();
            }
            ScriptPlay::Script script;
            if (ScriptPlay::Parse(phase.lines.join(QLatin1Char('\n')), script)) {
                state.SkipWithError("a phase of the script does not read");
                return;
            }
            ScriptRunner runner(std::move(script), QDir(folder->path({})), true);
            runner.setExitOnError(false);
            runner.Start();
            if (runner.RunVirtualClock() != 0) {
                state.SkipWithError(qPrintable(runner.Error()->text()));
                return;
            }
            ended = runner.GameEnded();
        }
        if (!ended) state.SkipWithError("the game did not reach its end");
        roster.reset();
        state.counters["cpu_s"] = bench::ProcessCpuSeconds() - cpuBefore;

        state.PauseTiming();
        ResetProgramEnding();
        folder.reset();
        state.ResumeTiming();
    }
    scheduler.useRealClock();
}
BENCHMARK(WholeScriptedGame)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
