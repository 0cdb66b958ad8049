#include "engine/TgaFile.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace ovs {
namespace {

// A texture whose 18-byte header promises 65535 x 65535 pixels (17 GB): refused from its header
// alone, in well under a microsecond.
void TgaHugeHeaderRefused(benchmark::State& state) {
    QByteArray file(18, '\0');
    file[2] = 2;
    for (const int at : {12, 13, 14, 15})
        file[at] = char(0xff);
    file[16] = 32;
    file[17] = 0x20;
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeTga(file));
}
BENCHMARK(TgaHugeHeaderRefused)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace ovs
