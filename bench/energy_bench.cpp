#include "BenchFolder.h"
#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/JaugeOVS.h"
#include "energy/PowerPlantPanel.h"
#include "energy/SystemControl.h"
#include "energy/ZarudizLayout.h"
#include "engine/KeyBoardControl.h"
#include "research/ResearchPanel.h"
#include "runtime/Timer.h"
#include "shell/Version.h"
#include "shell/frmDemo.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

using namespace ovs;

// A screen that keeps its figures in labels, as the main screen does.
class LabelHost : public PowerHost {
public:
    explicit LabelHost(PowerPlantPanel& panel) : controls_(panel) {}
    void DispLog(const QString&) override {}
    void ShowMessage(const QString&) override {}
    void PlayWav(const QString&, const QString&) override {}
    void FIN_AVEC_AUTODESTRUCTION() override {}
    void HideOffPic() override { controls_.OffPic->hide(); }
    void ShowFigures(const QString& lblEnerUse, const QString& enrUsing, const QString& enrDispo) override {
        controls_.LblEnerUse->setText(lblEnerUse);
        using_.setText(enrUsing);
        dispo_.setText(enrDispo);
    }
    void SetKeypadEnabled(bool) override {}
    void LowerShieldIfUp() override {}

private:
    PowerPlantPanel& controls_;
    QLabel using_;
    QLabel dispo_;
};

// The energy panel shown, its generators standing at the launch activities (clocks stopped, so
// that only the measured work runs) and its three systems on.
struct ShownPanel {
    ShownPanel() : host(panel) {
        panel.Wire(host);
        for (int k = 0; k < PowerPlant::Count; ++k) {
            ZarudizGenerator& generator = panel.EnergieCite->Generateur_Zarudiz(k).Generator();
            generator.setSav_Active(PowerPlant::LaunchActivities[k]);
            generator.Tick();
        }
        for (SystemControl* system : panel.SysCtrl)
            system->inter_Click(1);
        panel.show();
        QApplication::processEvents();
    }
    bench::BenchFolder folder;
    PowerPlantPanel panel;
    LabelHost host;
};

// One power tick at the launch state with the repaint it causes (none: nothing changes).
void PowerTickSteady(benchmark::State& state) {
    ShownPanel shown;
    PowerLogic& logic = *shown.panel.Logic();
    for (auto _ : state) {
        logic.EnergyTick();
        QApplication::processEvents();
    }
}
BENCHMARK(PowerTickSteady)->Unit(benchmark::kMicrosecond);

// One power tick whose total moves every time: the bar, the figures and a lamp are redrawn.
void PowerTickMoving(benchmark::State& state) {
    ShownPanel shown;
    PowerLogic& logic = *shown.panel.Logic();
    ZarudizGenerator& generator = shown.panel.EnergieCite->Generateur_Zarudiz(0).Generator();
    int step = 0;
    for (auto _ : state) {
        generator.setSav_Active(100 + (++step % 2) * 100);
        generator.Tick();
        logic.EnergyTick();
        QApplication::processEvents();
    }
}
BENCHMARK(PowerTickMoving)->Unit(benchmark::kMicrosecond);

// One 100 ms tick of a generator that changes what its gauge shows, and the repaint of the gauge.
// (A steady generator's tick changes nothing and costs no repaint.)
void GaugeTick(benchmark::State& state) {
    bench::BenchFolder folder;
    JaugeOVS gauge;
    gauge.show();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        gauge.setSav_Active(++step % 2 == 0 ? 150 : 50);
        gauge.Generator().setIntegrity(100.0f);
        gauge.Generator().Tick();
        QApplication::processEvents();
    }
}
BENCHMARK(GaugeTick)->Unit(benchmark::kMicrosecond);

// The main screen as a game leaves it after the loading: the plant launched, the systems on, the
// keyboard watched, the banner crossing the message line.
void launch(frmDemo& demo) {
    demo.KBC->setSurveillance(true);
    demo.Energy->LaunchPowerPlant();
    demo.Energy->SwitchSystemsOn();
    demo.CtrlMsgBox->setText(BannerText() + QStringLiteral(" ").repeated(400)); // still crossing
}

// One game minute with every timer of the main screen live and at its busiest: the plant every
// 10 ms, the gauges, the five indicators at their fastest (generators at 200, every 1 ms), research
// at the cheat's 10 ms, the keyboard watcher and the message line; the energy panel shown. On the
// virtual clock: what the minute costs to compute. Target: well under a second.
void GameMinuteOnTheVirtualClock(benchmark::State& state) {
    bench::BenchFolder folder;
    Scheduler::instance().useVirtualClock();
    {
        frmDemo demo;
        demo.showScene(false);
        launch(demo);
        for (int k = 0; k < PowerPlant::Count; ++k)
            demo.Energy->EnergieCite->Generateur_Zarudiz(k).setSav_Active(200);
        demo.Research->TmrAmelio->setInterval(10);
        demo.ShowPanel(demo.Zarudiz);
        for (auto _ : state)
            Pause(60000);
    }
    Scheduler::instance().useRealClock();
}
BENCHMARK(GameMinuteOnTheVirtualClock)->Iterations(2)->Unit(benchmark::kMillisecond);

// The main screen at the launch activities on the real clock, one panel shown: the share of a core
// it takes. Targets: under 5 % with the energy panel, under 3 % with any other.
void IdleMainScreenWithThePlantRunning(benchmark::State& state, bool energyShown) {
    bench::BenchFolder folder;
    frmDemo demo;
    demo.showScene(false);
    launch(demo);
    demo.ShowPanel(energyShown ? static_cast<QWidget*>(demo.Zarudiz) : demo.PicD3D);
    Pause(500);
    bench::MeasureIdleSecond(state);
}
BENCHMARK_CAPTURE(IdleMainScreenWithThePlantRunning, EnergyPanel, true)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleMainScreenWithThePlantRunning, ResearchPanel, false)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
