#include "BenchFolder.h"
#include "gate/DialDeviceAnimation.h"
#include "gate/DiallingController.h"
#include "gate/GateDevice.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "gate/GateSounds.h"
#include "gate/GlyphKeypad.h"
#include "gate/OvsPlanet.h"
#include "gate/WormholeClock.h"
#include "runtime/Paths.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "widgets/PictureBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace ovs {
namespace {

// The generated game folder when the build made it (the gate's real pictures), else nothing.
QString gameFolder() {
#ifdef OVS_GAME_DIR
    const QString game = QStringLiteral(OVS_GAME_DIR);
    if (QFileInfo::exists(game + QStringLiteral("/OrbaLune/_ancien/ring/gate (0).bmp"))) return game;
#endif
    return {};
}

// Points the program folder at the game's pictures for one benchmark (a throw-away folder when
// there are none: the view then draws its stand-in ring).
class GatePictures {
public:
    GatePictures() {
        if (!game_.isEmpty()) SetProgramFolder(game_);
    }
    ~GatePictures() { SetProgramFolder({}); }
    bool real() const { return !game_.isEmpty(); }

private:
    QString game_ = gameFolder();
    bench::BenchFolder fallback_;
};

// What a frame costs at the least: one 281 x 281 picture copied whole.
void GatePictureCopy(benchmark::State& state) {
    QImage source(GateSoftwareView::Size, GateSoftwareView::Size, QImage::Format_ARGB32_Premultiplied);
    source.fill(QColor(10, 40, 60));
    QImage target(source.size(), source.format());
    for (auto _ : state) {
        QPainter p(&target);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, source);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(GatePictureCopy)->Unit(benchmark::kMicrosecond);

// A frame of the software view in which nothing changed (gate locked on three chevrons, the
// frame-rate switch read from the settings): to compare with GatePictureCopy.
void GateFrameUnchanged(benchmark::State& state) {
    GatePictures pictures;
    Scheduler::instance().useVirtualClock();
    GateDevice gate;
    for (int c : {1, 2, 3})
        gate.Starting(c);
    GateSoftwareView view(gate);
    view.drawFrame();
    const int composed = view.Compositions();
    for (auto _ : state)
        view.drawFrame();
    state.counters["compositions"] = view.Compositions() - composed;
    Scheduler::instance().useRealClock();
}
BENCHMARK(GateFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A new picture with every layer lit: ring, seven chevrons, the wormhole, the shield, the frame
// rate and the error message; the wormhole's frame moves on each time.
void GateFrameEveryLayer(benchmark::State& state) {
    GatePictures pictures;
    Scheduler::instance().useVirtualClock();
    QDir().mkpath(ProgramFolder() + QStringLiteral("/Config"));
    GateDevice gate;
    for (int c : {1, 2, 3, 6, 7, 8, 9})
        gate.Starting(c);
    gate.Opening();
    gate.RaiseShield();
    GateSoftwareView view(gate);
    view.show(); // a hidden view would compose nothing
    int frame = 0;
    for (int i = 1; i <= GateDevice::VortexFrames; ++i) { // every picture read once beforehand
        gate.m_VortexFrame = i;
        view.drawFrame();
    }
    for (auto _ : state) {
        gate.m_VortexFrame = 1 + frame++ % GateDevice::VortexFrames;
        gate.MsgError();
        view.drawFrame();
    }
    state.counters["real_art"] = pictures.real() ? 1 : 0;
    Scheduler::instance().useRealClock();
}
BENCHMARK(GateFrameEveryLayer)->Unit(benchmark::kMicrosecond);

// The gate panel shown with the gate closed, on the real clock: the share of one core the game
// uses while the player only looks at it.
void GatePanelIdleCpu(benchmark::State& state) {
    GatePictures pictures;
    Scheduler::instance().useRealClock();
    PictureBox PicGate;
    PicGate.resize(800, 600);
    GateRoom room(&PicGate, {});
    room.PrepareAddressBook();
    room.UseSoftwareView();
    PicGate.show();
    Pause(300);
    double share = 0;
    for (auto _ : state) {
        const double cpu = bench::ProcessCpuSeconds();
        const qint64 start = GetTickCount();
        Pause(2000);
        share = (bench::ProcessCpuSeconds() - cpu) / (double(GetTickCount() - start) / 1000.0);
    }
    state.counters["core_percent"] = share * 100;
}
BENCHMARK(GatePanelIdleCpu)->Iterations(2)->Unit(benchmark::kMillisecond);

// The spin of chevron 3 (40 frames of 30 ms) on the real clock: how long the player waits for it.
void GateSpinRealClock(benchmark::State& state) {
    Scheduler::instance().useRealClock();
    GateDevice gate;
    for (auto _ : state) {
        state.PauseTiming();
        gate.Closing();
        gate.Starting(1);
        gate.Starting(2);
        state.ResumeTiming();
        gate.Starting(3);
    }
}
BENCHMARK(GateSpinRealClock)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole dial of seven glyphs and its engage, on the virtual clock, without pixels.
class SilentCanvas : public DialDeviceCanvas {
    void resetBackground() override {}
    void saveScratch() override {}
    void drawGlyph(int, bool, QPointF, double) override {}
    void keepGlyph() override {}
};
class SilentSounds : public GateSounds {
    void PlayWav(const QString&, const QString&) override {}
    void StopWav(const QString&, const QString&) override {}
    void Jouer_Eau() override {}
    void Stop_Eau() override {}
    void Jouer_Shield() override {}
    void Stop_Shield() override {}
};

void GateWholeDialVirtual(benchmark::State& state) {
    bench::BenchFolder folder;
    QDir().mkpath(folder.path("Planet"));
    const ChevronAddress home{9, 6, 33, 25, 27, 19, 18};
    {
        OvsPlanet planet;
        planet.CreatPlanet(OvsPlanet::TranslateChevrToCode(home));
        planet.setNameOfPlanete(QStringLiteral("Varirav"));
    }
    Scheduler::instance().useVirtualClock();
    GateDevice gate;
    GlyphKeypad keypad;
    WormholeClock clock;
    SilentCanvas canvas;
    DialDeviceAnimation display(canvas);
    SilentSounds sounds;
    DiallingController controller(gate, keypad, clock, display, sounds, {});
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i)
            controller.ClickGlyph(home[i], qint16(i + 1));
        controller.ClickEng(true, 7);
        if (!gate.m_Opened) state.SkipWithError("the home world did not open");
        controller.ClickEng(false, 0);
    }
    Scheduler::instance().useRealClock();
}
BENCHMARK(GateWholeDialVirtual)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
