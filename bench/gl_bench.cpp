// The accelerated gate view on the real OpenGL device. They need a display with OpenGL:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/ovs_bench --benchmark_filter=Gl
// (offscreen, they report that they were skipped). Frames are timed on the wall clock: Mesa draws
// in threads of its own.
#include "BenchFolder.h"
#include "LitGateFrames.h"
#include "engine/BromEngineGL.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "engine/TgaFile.h"
#include "gate/GateRoom.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace ovs {
namespace {

const QString GameTextures = QStringLiteral(OVS_GAME_DIR "/OrbaLune");

// A program folder whose OrbaLune is the generated game's, with the real engine installed.
class GlBench {
public:
    explicit GlBench(benchmark::State& state) {
        QFile::link(GameTextures, folder_.path(QStringLiteral("OrbaLune")));
        QDir().mkpath(folder_.path(QStringLiteral("Config")));
        if (!OpenGLAvailable())
            state.SkipWithError("no OpenGL here: run under xvfb-run with QT_QPA_PLATFORM=xcb");
    }
    // The frame-rate switch on: the view then draws at every display refresh.
    void showFrameRate() {
        QFile file(folder_.path(QStringLiteral("Config/OVS.ovss")));
        if (file.open(QIODevice::WriteOnly)) file.write("[GATE]\r\nFPS=1\r\n");
    }

private:
    bench::BenchFolder folder_;
    OpenGLBromEngine engine_;
    Seam<BromGraphics>::Scoped use_{engine_};
};

// Lets the window system show `widget` before frames are timed.
void waitExposed(QWidget& widget) {
    widget.show();
    QDeadlineTimer deadline(5000);
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The least a frame of the view can cost: a minimal OpenGL widget drawing the same number of
// full-size textured quads, one texture each, blended.
class BareQuads : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    explicit BareQuads(int count) : count_(count) { resize(GateD2D::Size, 277); }
    ~BareQuads() override {
        makeCurrent();
        glDeleteTextures(GLsizei(textures_.size()), textures_.data());
        glDeleteBuffers(1, &buffer_);
        program_.reset();
        doneCurrent();
    }

protected:
    void initializeGL() override {
        initializeOpenGLFunctions();
        program_ = std::make_unique<QOpenGLShaderProgram>();
        program_->addShaderFromSourceCode(
            QOpenGLShader::Vertex,
            "attribute highp vec4 position; varying mediump vec2 uv;\n"
            "void main() { uv = position.zw;\n"
            "  gl_Position = vec4(position.x * 2.0 - 1.0, 1.0 - position.y * 2.0, 0.0, 1.0); }");
        program_->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          "uniform sampler2D picture; varying mediump vec2 uv;\n"
                                          "void main() { gl_FragColor = texture2D(picture, uv); }");
        program_->link();
        const QImage picture =
            ReadTga(GameTextures + QStringLiteral("/Orbalune.tga")).convertToFormat(QImage::Format_RGBA8888);
        textures_.resize(size_t(count_));
        glGenTextures(count_, textures_.data());
        for (GLuint id : textures_) {
            glBindTexture(GL_TEXTURE_2D, id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, picture.constBits());
        }
        const float quad[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    }
    void paintGL() override {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        program_->bind();
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        program_->enableAttributeArray(0);
        program_->setAttributeBuffer(0, GL_FLOAT, 0, 4);
        for (GLuint id : textures_) {
            glBindTexture(GL_TEXTURE_2D, id);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
    }

private:
    int count_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    std::vector<GLuint> textures_;
    GLuint buffer_ = 0;
};

// Everything the view can show at once: 37 glyphs, 9 chevrons, the water, the shield at full.
constexpr int FullyLitQuads = 1 + 1 + 1 + 9 + 37;

void GlBareQuadsFrame(benchmark::State& state) {
    GlBench bench(state);
    if (!OpenGLAvailable()) return;
    BareQuads widget(FullyLitQuads);
    waitExposed(widget);
    widget.repaint();
    for (auto _ : state)
        benchmark::DoNotOptimize(widget.grabFramebuffer());
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GlBareQuadsFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A fully lit frame of the view, recorded and painted: to compare with GlBareQuadsFrame.
void GlGateFullyLitFrame(benchmark::State& state) {
    GlBench bench(state);
    if (!OpenGLAvailable()) return;
    Scheduler::instance().useVirtualClock();
    GateD2D view;
    view.resize(GateD2D::Size, 277);
    waitExposed(view);
    if (!view.Init()) state.SkipWithError("the view did not start");
    // What the machine could draw, to set against the 60 a second the display asks for.
    TimeLitGateFrames(state, view);
    Scheduler::instance().useRealClock();
}
BENCHMARK(GlGateFullyLitFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The gate panel shown, with the accelerated view running as the loading screen leaves it: both frame
// timers on and the waits drawing.
struct RunningGatePanel {
    RunningGatePanel() {
        PicGate.resize(800, 600);
        PicGate.show();
        room.StartAcceleratedView();
        room.UseAcceleratedView(true);
        AcceleratedGateRunning = true;
    }
    ~RunningGatePanel() {
        AcceleratedGateRunning = false;
        room.GateD2D->SetTimer(false);
        room.GateD2D->SetDoubleRender(false);
    }
    PictureBox PicGate;
    GateRoom room{&PicGate, {}};
};

// The gate panel on the real clock with the accelerated view running as the loading screen leaves
// it (both frame timers, the waits drawing), first still, then with everything lit and the frame
// rate shown so that it draws at every display refresh: frames a second and the share of a core.
void GlGatePanelRealClock(benchmark::State& state) {
    GlBench bench(state);
    if (!OpenGLAvailable()) return;
    const bool busy = state.range(0) != 0;
    Scheduler::instance().useRealClock();
    RunningGatePanel panel;
    GateRoom& room = panel.room;
    if (busy) {
        bench.showFrameRate();
        room.GateD2D->StartCalcul();
        room.GateD2D->SetOpen(true);
        room.GateD2D->setPShield(true);
    }
    Pause(500);
    double share = 0, fps = 0;
    for (auto _ : state) {
        const double cpu = bench::ProcessCpuSeconds();
        const int frames = room.GateD2D->FramesDrawn();
        const qint64 start = GetTickCount();
        QEventLoop idle; // the game between two events
        QTimer::singleShot(3000, &idle, &QEventLoop::quit);
        idle.exec();
        const double seconds = double(GetTickCount() - start) / 1000.0;
        share = (bench::ProcessCpuSeconds() - cpu) / seconds;
        fps = (room.GateD2D->FramesDrawn() - frames) / seconds;
    }
    state.counters["core_percent"] = share * 100;
    state.counters["frames_per_second"] = fps;
    state.counters["refresh_hz"] = panel.PicGate.screen() ? panel.PicGate.screen()->refreshRate() : 0;
}
BENCHMARK(GlGatePanelRealClock)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A wormhole's whole 38 minutes waited out on the virtual clock with the view running: its two
// 1 ms timers and the waits ask for 4.5 million frames, of which it draws only what real time
// allows.
void GlGateWormholeVirtualWait(benchmark::State& state) {
    GlBench bench(state);
    if (!OpenGLAvailable()) return;
    Scheduler::instance().useVirtualClock();
    RunningGatePanel panel;
    GateRoom& room = panel.room;
    room.GateD2D->SetOpen(true);
    int frames = 0;
    for (auto _ : state) {
        const int before = room.GateD2D->FramesDrawn();
        Pause(38 * 60 * 1000);
        frames = room.GateD2D->FramesDrawn() - before;
    }
    state.counters["frames_drawn"] = frames;
    Scheduler::instance().useRealClock();
}
BENCHMARK(GlGateWormholeVirtualWait)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
