// The game scaled to the screen, on the real OpenGL device and the real screen scaling. They need a
// display; run them on the largest screen they measure:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 3840x2160x24" build/bench/ovs_bench
//   --benchmark_filter=Scaled
// Argument 0 is the game as a 1024 x 768 window (one screen pixel a scene pixel), 1 the game full
// screen, fitted to the screen (2880 x 2160 on 3840 x 2160). Each idle measure has its floor
// (ScaledIdleFloor) in the same run: a bare window of the same size with an OpenGL widget of the
// gate view's size and a label repainted as often as the message line moves.
#include "BenchFolder.h"
#include "LitGateFrames.h"
#include "engine/BromEngineGL.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "engine/KeyBoardControl.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "runtime/Seam.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "shell/QtSceneScaling.h"
#include "shell/SceneForm.h"
#include "shell/SceneScale.h"
#include "shell/Version.h"
#include "shell/frmDemo.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/PictureBox.h"
#include "widgets/ShownPicture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>

namespace ovs {
namespace {

// The generated game's pictures and textures in a throw-away program folder, with the real OpenGL
// device and the real screen scaling.
class ScaledBench {
public:
    explicit ScaledBench(benchmark::State& state) {
        const QDir game(QStringLiteral(OVS_GAME_DIR));
        for (const QString& entry : game.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != u"Config" && entry != u"Save")
                QFile::link(game.filePath(entry), folder_.path(entry));
        QDir().mkpath(folder_.path(QStringLiteral("Config")));
        if (!OpenGLAvailable())
            state.SkipWithError("no OpenGL here: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        fullScreen_ = state.range(0) != 0;
        // SCALE=1 keeps the window at one screen pixel a scene pixel.
        QFile config(folder_.path(QStringLiteral("Config/OVS.ovss")));
        if (config.open(QIODevice::WriteOnly)) config.write(fullScreen_ ? "" : "[GENERAL]\r\nSCALE=1\r\n");
        state.SetLabel(fullScreen_ ? "full screen" : "1024x768 window");
    }
    ~ScaledBench() { Seam<SceneScaling>::get().SetFactor(1); }
    bool fullScreen() const { return fullScreen_; }

    static SceneScaling& scaling() {
        static const std::unique_ptr<SceneScaling> real = MakeQtSceneScaling();
        return *real;
    }

private:
    bench::BenchFolder folder_;
    OpenGLBromEngine engine_;
    Seam<BromGraphics>::Scoped useEngine_{engine_};
    Seam<SceneScaling>::Scoped useScaling_{scaling()};
    bool fullScreen_ = false;
};

void waitExposed(QWidget& widget) {
    QDeadlineTimer deadline(5000);
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Pause(300);
}

// CPU used over two seconds of waiting, as a share of one core, with what else moved meanwhile.
void measureIdle(benchmark::State& state, const std::function<int()>& gateFrames = {}) {
    double share = 0;
    qint64 rescales = 0;
    int frames = 0;
    for (auto _ : state) {
        const double cpu = bench::ProcessCpuSeconds();
        const qint64 start = GetTickCount();
        const qint64 rescalesBefore = ShownPictureRescales();
        const int framesBefore = gateFrames ? gateFrames() : 0;
        Pause(2000);
        share = (bench::ProcessCpuSeconds() - cpu) / (double(GetTickCount() - start) / 1000.0);
        rescales = ShownPictureRescales() - rescalesBefore;
        frames = gateFrames ? gateFrames() - framesBefore : 0;
    }
    state.counters["core_percent"] = share * 100;
    state.counters["pictures_rescaled"] = double(rescales);
    state.counters["gate_frames_drawn"] = frames;
}

// The floor: a bare window of the game's size and three 10 ms timers that do nothing.
void ScaledIdleFloor(benchmark::State& state) {
    ScaledBench bench(state);
    if (!OpenGLAvailable()) return;
    SceneForm window(QStringLiteral("floor"));
    std::array<QTimer, 3> timers;
    for (QTimer& timer : timers)
        timer.start(10);
    window.showScene(bench.fullScreen());
    waitExposed(window);
    measureIdle(state);
}
BENCHMARK(ScaledIdleFloor)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The main screen as the loading leaves it, nothing touched: the keyboard watcher, the message line
// crossing, the power plant's timers.
struct IdleGame {
    explicit IdleGame(bool fullScreen, bool gatePanel) {
        game.KBC->setSurveillance(true);
        game.DispLog(BannerText());
        game.CtrlMsgBox->setText(BannerText() + QStringLiteral(" ").repeated(400)); // still crossing
        if (gatePanel && game.Gate->StartAcceleratedView()) {
            game.Gate->UseAcceleratedView(false);
            AcceleratedGateRunning = true;
        }
        game.ShowPanel(gatePanel ? static_cast<QWidget*>(game.PicGate) : game.PicD3D);
        game.showScene(fullScreen);
        waitExposed(game);
    }
    ~IdleGame() { AcceleratedGateRunning = false; }
    int gateFrames() const {
        const BromSurface* surface = game.findChild<BromSurface*>();
        return surface ? surface->FramesRendered() : 0;
    }
    frmDemo game;
};

void ScaledIdleMainScreen(benchmark::State& state) {
    ScaledBench bench(state);
    if (!OpenGLAvailable()) return;
    IdleGame idle(bench.fullScreen(), false);
    measureIdle(state);
}
BENCHMARK(ScaledIdleMainScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScaledIdleGatePanel(benchmark::State& state) {
    ScaledBench bench(state);
    if (!OpenGLAvailable()) return;
    IdleGame idle(bench.fullScreen(), true);
    measureIdle(state, [&] { return idle.gateFrames(); });
}
BENCHMARK(ScaledIdleGatePanel)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The software view on the gate panel: CPU while the ring spins through a whole dial (the seven
// chevrons' locks, about 5 s) and while the wormhole it opens runs (3 s), as shares of one core.
// Full screen should cost at most 1.5 times the window of the same run.
void ScaledSoftwareGate(benchmark::State& state) {
    ScaledBench bench(state);
    if (!OpenGLAvailable()) return;
    frmDemo game;
    game.KBC->setSurveillance(true);
    game.Gate->UseSoftwareView();
    AcceleratedGateRunning = true;
    game.ShowPanel(game.PicGate);
    game.showScene(bench.fullScreen());
    waitExposed(game);
    GateDevice& gate = game.Gate->GATE;
    const auto share = [](double cpu, qint64 start) {
        return 100 * (bench::ProcessCpuSeconds() - cpu) / (double(GetTickCount() - start) / 1000.0);
    };
    for (auto _ : state) {
        double cpu = bench::ProcessCpuSeconds();
        qint64 start = GetTickCount();
        int frames = game.Gate->GateView->Compositions();
        for (const int chevron : GateScene::OverlayChevrons)
            gate.Starting(chevron);
        state.counters["dial_core_percent"] = share(cpu, start);
        state.counters["dial_frames"] = game.Gate->GateView->Compositions() - frames;
        cpu = bench::ProcessCpuSeconds();
        start = GetTickCount();
        frames = game.Gate->GateView->Compositions();
        gate.Opening();
        Pause(3000);
        state.counters["wormhole_core_percent"] = share(cpu, start);
        state.counters["wormhole_frames"] = game.Gate->GateView->Compositions() - frames;
        gate.Closing();
    }
    AcceleratedGateRunning = false;
}
BENCHMARK(ScaledSoftwareGate)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Everything lit (37 glyphs, 9 chevrons, the water, the shield) drawn and read back at the view's
// size on the scaled screen (790 x 779 pixels for 2880 x 2160): at least 60 a second.
void ScaledGlGateFullyLitFrame(benchmark::State& state) {
    ScaledBench bench(state);
    if (!OpenGLAvailable()) return;
    SceneForm window(QStringLiteral("gate"));
    GateD2D view(window.Scene());
    view.resize(GateD2D::Size, 277);
    window.showScene(bench.fullScreen());
    waitExposed(window);
    if (!view.Init()) state.SkipWithError("the view did not start");
    TimeLitGateFrames(state, view);
}
BENCHMARK(ScaledGlGateFullyLitFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ovs
