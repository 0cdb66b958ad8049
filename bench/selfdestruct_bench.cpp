#include "BenchFolder.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/SelfDestruction.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace ovs {
namespace {

class SilentHost : public SelfDestructHost {
public:
    bool SelfDestructPowered() override { return true; }
    void ShowEnergyPanel() override {}
    void DisableInput() override {}
    void Active_Auto_Destruction() override { ++meltdowns; }
    void PlayWav(const QString&, const QString&) override {}
    int meltdowns = 0;
};

// The console from the first key to the meltdown, on the virtual clock: both codes typed by the "²"
// key, the default ten seconds armed and counted, each of its 160-odd pulses drawn.
void ConsoleFromCodesToMeltdown(benchmark::State& state) {
    bench::BenchFolder folder;
    Scheduler& scheduler = Scheduler::instance();
    for (auto _ : state) {
        scheduler.useVirtualClock();
        SilentHost host;
        SelfDestruction panel(host);
        panel.show();
        panel.setFocus();
        QKeyEvent squared(QEvent::KeyPress, Qt::Key_twosuperior, Qt::NoModifier, QStringLiteral("²"));
        QApplication::sendEvent(&panel, &squared);
        panel.Console().KeyPress(13);
        panel.Console().LblSDButton_Click();
        panel.Console().LblSDButton_Click();
        while (host.meltdowns == 0)
            Pause(100);
    }
    scheduler.useRealClock();
}
BENCHMARK(ConsoleFromCodesToMeltdown)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovs
