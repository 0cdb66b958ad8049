#include "BenchFolder.h"
#include "energy/Energi.h"
#include "energy/EnergieCite.h"
#include "energy/JaugeOVS.h"
#include "energy/PowerPlantPanel.h"
#include "energy/SystemControl.h"
#include "energy/ZarudizLayout.h"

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

// One 100 ms tick of a generator and the repaint of its gauge.
void GaugeTick(benchmark::State& state) {
    bench::BenchFolder folder;
    JaugeOVS gauge;
    gauge.setSav_Active(150);
    gauge.show();
    QApplication::processEvents();
    for (auto _ : state) {
        gauge.Generator().setIntegrity(100.0f); // never wears out, however long the run
        gauge.Generator().Tick();
        QApplication::processEvents();
    }
}
BENCHMARK(GaugeTick)->Unit(benchmark::kMicrosecond);

} // namespace
