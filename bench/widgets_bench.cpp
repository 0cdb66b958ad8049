#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "widgets/StockSelection.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/VerticalBarre.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Widgets need an application; benchmarks run without a display, on the virtual clock.
void needApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ovs_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    ovs::Scheduler::instance().useVirtualClock();
}

// One 40 ms step of the ticker and the repaint of the whole line.
void CtrlMsgBoxFrame(benchmark::State& state) {
    needApplication();
    ovs::CtrlMsgBox line;
    line.resize(800, 40);
    QImage target(line.size(), QImage::Format_ARGB32_Premultiplied);
    line.setText(QStringLiteral("Energie faible : le bouclier est coupé"));
    for (auto _ : state) {
        if (!line.Enabled()) line.setText(QStringLiteral("Activation exterieur"));
        ovs::Pause(ovs::CtrlMsgBox::TickMs);
        line.render(&target);
    }
}
BENCHMARK(CtrlMsgBoxFrame)->Unit(benchmark::kMicrosecond);

void fill(ovs::StockSelection& list, int items) {
    for (int i = 0; i < items; ++i)
        list.AddNewEx(i % 19 == 11 ? 13 : i % 19, QStringLiteral(" %1").arg(i * 7), QColor(128, 255, 128),
                      QStringLiteral("Objet %1").arg(i), QString::number(i), i % 5 != 0);
}

// The list of 40 items scrolled to a new place and repainted with its tiles and scrollbar.
void StockSelectionFrame(benchmark::State& state) {
    needApplication();
    ovs::StockSelection list;
    list.resize(230, 400);
    fill(list, 40);
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    list.render(&target); // the tiles draw their faces once
    int value = 0;
    for (auto _ : state) {
        value = (value + 7) % 101;
        list.VBS()->setValue(qint16(value));
        list.VBS()->Redraw();
        list.render(&target);
    }
}
BENCHMARK(StockSelectionFrame)->Unit(benchmark::kMicrosecond);

// Rebuilding a list of 40 items (the research list after each completion) and showing it.
void StockSelectionRebuild(benchmark::State& state) {
    needApplication();
    ovs::StockSelection list;
    list.resize(230, 400);
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        list.ClearAll();
        fill(list, 40);
        list.render(&target);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(StockSelectionRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
