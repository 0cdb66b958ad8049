#pragma once

#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "runtime/mod_dodo.h"

#include <benchmark/benchmark.h>

namespace ovs {

// Times frames of a started gate view with everything lit (the water open and the shield up), each
// drawn and read back, and reports what the machine could draw a second.
inline void TimeLitGateFrames(benchmark::State& state, GateD2D& view) {
    view.SetOpen(true);
    view.setPShield(true);
    Pause(2000);
    BromSurface* surface = view.findChild<BromSurface*>();
    for (auto _ : state) {
        view.StartCalcul();
        benchmark::DoNotOptimize(surface->Frame().constBits());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["device_pixels_wide"] = surface->Frame().width();
}

} // namespace ovs
