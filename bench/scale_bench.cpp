// The game scaled to the screen, on the real OpenGL device and the real screen scaling. They need a
// display; run them on the largest screen they measure:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 3840x2160x24" build/bench/ovs_bench
//   --benchmark_filter=Scaled
// Argument 0 is the game as a 1024 x 768 window (one screen pixel a scene pixel), 1 the game full
// screen, fitted to the screen (2880 x 2160 on 3840 x 2160). Each idle measure has its floor in the
// same run: a bare window of the same size with three 10 ms timers that do nothing.
#include "BenchFolder.h"
#include "GameProcess.h"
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
#include "shell/MainScreenLayout.h"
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
    ScaledBench(benchmark::State& state, bool fullScreen) {
        const QDir game(QStringLiteral(OVS_GAME_DIR));
        for (const QString& entry : game.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != u"Config" && entry != u"Save")
                QFile::link(game.filePath(entry), folder_.path(entry));
        QDir().mkpath(folder_.path(QStringLiteral("Config")));
        if (!OpenGLAvailable())
            state.SkipWithError("no OpenGL here: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        setFullScreen(fullScreen);
        state.SetLabel(fullScreen_ ? "full screen" : "1024x768 window");
    }
    ~ScaledBench() { Seam<SceneScaling>::get().SetFactor(1); }
    bool fullScreen() const { return fullScreen_; }
    // The game's screens from now on full screen, or as a window at one screen pixel a scene pixel.
    void setFullScreen(bool fullScreen) {
        fullScreen_ = fullScreen;
        QFile config(folder_.path(QStringLiteral("Config/OVS.ovss")));
        if (config.open(QIODevice::WriteOnly)) config.write(fullScreen_ ? "" : "[GENERAL]\r\nSCALE=1\r\n");
    }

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

// CPU used over two seconds in the event loop, where the game idles, as a share of one core, with
// what else moved meanwhile.
struct Idle {
    double percent = 0;
    qint64 rescales = 0;
    int gateFrames = 0;
};
Idle measureIdle(const std::function<int()>& gateFrames = {}) {
    const double cpu = bench::ProcessCpuSeconds();
    const qint64 start = GetTickCount();
    const qint64 rescalesBefore = ShownPictureRescales();
    const int framesBefore = gateFrames ? gateFrames() : 0;
    QEventLoop idle;
    QTimer::singleShot(2000, &idle, &QEventLoop::quit);
    idle.exec();
    return {100 * (bench::ProcessCpuSeconds() - cpu) / (double(GetTickCount() - start) / 1000.0),
            ShownPictureRescales() - rescalesBefore, gateFrames ? gateFrames() - framesBefore : 0};
}

// The floor: a bare window of the game's size and three 10 ms timers that do nothing.
Idle idleFloor(bool fullScreen) {
    SceneForm window(QStringLiteral("floor"));
    std::array<QTimer, 3> timers;
    for (QTimer& timer : timers)
        timer.start(10);
    window.showScene(fullScreen);
    waitExposed(window);
    return measureIdle();
}

// The least a screen with the message line crossing needs: the same bare window, without timers,
// and a line of the ticker's place and pace sliding a text drawn once, repainted whole at every
// step.
class MovingLine : public QWidget {
public:
    explicit MovingLine(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(MainScreenLayout::MessageLine);
        connect(&step_, &QTimer::timeout, this, [this] {
            left_ -= 80.0 / 15; // the ticker's 80 twips every 40 ms
            update();
        });
        step_.start(CtrlMsgBox::TickMs);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (text_.isNull() || text_.devicePixelRatio() != devicePixelRatioF()) {
            const QString text = BannerText() + QStringLiteral(" ").repeated(400);
            const QSize size(fontMetrics().horizontalAdvance(text), height());
            text_ = SharpPicture(
                size, devicePixelRatioF(),
                [&](QPainter& p) {
                    p.setPen(Qt::white);
                    p.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, text);
                },
                Qt::black);
        }
        QPainter p(this);
        DrawPixelForPixel(p, QPoint(qRound(left_), 0), text_);
    }

private:
    QTimer step_;
    QPixmap text_;
    double left_ = MainScreenLayout::MessageLine.width();
};

Idle idleLineFloor(bool fullScreen) {
    SceneForm window(QStringLiteral("floor"));
    MovingLine line(window.Scene());
    window.showScene(fullScreen);
    waitExposed(window);
    return measureIdle();
}

// The main screen as the loading leaves it, nothing touched: the keyboard watcher, the message line
// crossing (or, at rest, gone by), the power plant's timers; on the research panel, or on the gate
// panel with the OpenGL view running.
Idle idleGame(bool fullScreen, bool gatePanel, bool messageCrossing = true) {
    frmDemo game;
    game.KBC->setSurveillance(true);
    game.DispLog(BannerText());
    if (messageCrossing)
        game.CtrlMsgBox->setText(BannerText() + QStringLiteral(" ").repeated(400)); // still crossing
    if (gatePanel && game.Gate->StartAcceleratedView()) {
        game.Gate->UseAcceleratedView(false);
        AcceleratedGateRunning = true;
    }
    game.ShowPanel(gatePanel ? static_cast<QWidget*>(game.PicGate) : game.PicD3D);
    game.showScene(fullScreen);
    waitExposed(game);
    const Idle idle = measureIdle([&game] {
        const BromSurface* surface = game.findChild<BromSurface*>();
        return surface ? surface->FramesRendered() : 0;
    });
    AcceleratedGateRunning = false;
    return idle;
}

// Rounds of the two floors, the main screen and the gate panel with the message line crossing, and
// the main screen at rest, taken in turn (a busy moment of the machine falls on all alike): the
// smallest and the middle share of each, and the game's against the floors'. They should stay
// within 1.5 times the floor (the screens with the line crossing, within 1.5 times the line's),
// rescale no picture and draw no gate frame.
void ScaledIdle(benchmark::State& state) {
    constexpr int Rounds = 5;
    ScaledBench bench(state, state.range(0) != 0);
    if (!OpenGLAvailable()) return;
    std::vector<double> floor, lineFloor, mainScreen, gatePanel, atRest;
    qint64 rescales = 0;
    int frames = 0;
    const std::function<void()> measures[] = {
        [&] { floor.push_back(idleFloor(bench.fullScreen()).percent); },
        [&] { lineFloor.push_back(idleLineFloor(bench.fullScreen()).percent); },
        [&] {
            const Idle idle = idleGame(bench.fullScreen(), false);
            mainScreen.push_back(idle.percent);
            rescales += idle.rescales;
        },
        [&] {
            const Idle idle = idleGame(bench.fullScreen(), true);
            gatePanel.push_back(idle.percent);
            rescales += idle.rescales;
            frames += idle.gateFrames;
        },
        [&] {
            const Idle idle = idleGame(bench.fullScreen(), false, false);
            atRest.push_back(idle.percent);
            rescales += idle.rescales;
        },
    };
    constexpr int Measures = std::size(measures);
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round)
            for (int k = 0; k < Measures; ++k)
                measures[(round + k) % Measures]();
    const bench::Spread f = bench::SpreadOf(floor);
    const bench::Spread lf = bench::SpreadOf(lineFloor);
    const auto ratios = [&](const std::string& name, const bench::Spread& s, const bench::Spread& floor) {
        state.counters[name + "_min"] = floor.min > 0 ? s.min / floor.min : 0;
        state.counters[name + "_median"] = floor.median > 0 ? s.median / floor.median : 0;
    };
    const auto report = [&](const std::string& name, const std::vector<double>& shares, bool crossing) {
        const bench::Spread s = bench::SpreadOf(shares);
        state.counters[name + "_min"] = s.min;
        state.counters[name + "_median"] = s.median;
        ratios(name + "_ratio", s, f);
        if (crossing) ratios(name + "_line_ratio", s, lf);
    };
    state.counters["floor_min"] = f.min;
    state.counters["floor_median"] = f.median;
    state.counters["line_floor_min"] = lf.min;
    state.counters["line_floor_median"] = lf.median;
    report("main", mainScreen, true);
    report("gate", gatePanel, true);
    report("rest", atRest, false);
    state.counters["pictures_rescaled"] = double(rescales);
    state.counters["gate_frames_drawn"] = frames;
}
BENCHMARK(ScaledIdle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The software view on the gate panel: CPU while the ring spins through a whole dial (the seven
// chevrons' locks, about 5 s) and while the wormhole it opens runs (3 s), as shares of one core.
struct SoftwareGate {
    double dial = 0;
    double wormhole = 0;
};
SoftwareGate softwareGate(bool fullScreen) {
    frmDemo game;
    game.KBC->setSurveillance(true);
    game.Gate->UseSoftwareView();
    AcceleratedGateRunning = true;
    game.ShowPanel(game.PicGate);
    game.showScene(fullScreen);
    waitExposed(game);
    GateDevice& gate = game.Gate->GATE;
    const auto share = [](double cpu, qint64 start) {
        return 100 * (bench::ProcessCpuSeconds() - cpu) / (double(GetTickCount() - start) / 1000.0);
    };
    SoftwareGate cost;
    double cpu = bench::ProcessCpuSeconds();
    qint64 start = GetTickCount();
    for (const int chevron : GateScene::OverlayChevrons)
        gate.Starting(chevron);
    cost.dial = share(cpu, start);
    cpu = bench::ProcessCpuSeconds();
    start = GetTickCount();
    gate.Opening();
    Pause(3000);
    cost.wormhole = share(cpu, start);
    gate.Closing();
    AcceleratedGateRunning = false;
    return cost;
}

// Rounds of the window and full screen taken in turn: the smallest and the middle share of each,
// and full screen's against the window's, which should stay within 1.5.
void ScaledSoftwareGate(benchmark::State& state) {
    constexpr int Rounds = 3;
    ScaledBench bench(state, false);
    if (!OpenGLAvailable()) return;
    std::vector<double> dial[2], wormhole[2];
    for (auto _ : state)
        for (int round = 0; round < 2 * Rounds; ++round) {
            const int scale = (round + round / 2) % 2; // 0 1, 1 0, 0 1...
            bench.setFullScreen(scale == 1);
            const SoftwareGate cost = softwareGate(scale == 1);
            dial[scale].push_back(cost.dial);
            wormhole[scale].push_back(cost.wormhole);
        }
    const auto report = [&](const std::string& name, const std::vector<double>(&shares)[2]) {
        const bench::Spread window = bench::SpreadOf(shares[0]);
        const bench::Spread full = bench::SpreadOf(shares[1]);
        state.counters[name + "_window_min"] = window.min;
        state.counters[name + "_window_median"] = window.median;
        state.counters[name + "_full_min"] = full.min;
        state.counters[name + "_full_median"] = full.median;
        state.counters[name + "_ratio_min"] = window.min > 0 ? full.min / window.min : 0;
        state.counters[name + "_ratio_median"] = window.median > 0 ? full.median / window.median : 0;
    };
    report("dial", dial);
    report("wormhole", wormhole);
    state.SetLabel("window and full screen");
}
BENCHMARK(ScaledSoftwareGate)->Iterations(1)->Unit(benchmark::kMillisecond);

// Everything lit (37 glyphs, 9 chevrons, the water, the shield) drawn and read back at the view's
// size on the scaled screen (790 x 779 pixels for 2880 x 2160): at least 60 a second.
void ScaledGlGateFullyLitFrame(benchmark::State& state) {
    ScaledBench bench(state, state.range(0) != 0);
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
