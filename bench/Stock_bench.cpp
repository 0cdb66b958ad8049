// A launch loads a player's six jumpers and city stock; a quit saves them. Both must take
// milliseconds at most.
#include "runtime/Paths.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both benchmarks save and load under this one player.
const QString Player = QStringLiteral("Alpha");

void saveAll() {
    ovs::SaveJumperFleet(ovs::JumperFleet, Player);
    ovs::SaveCityStock(ovs::CityStock, Player);
}

// The defaults are set before timing, so each iteration writes the same six jumpers and stock into
// a temporary program folder.
void BM_SaveStockAndJumpers(benchmark::State& state) {
    QTemporaryDir folder;
    ovs::SetProgramFolder(folder.path());
    for (int n = 1; n <= 6; ++n)
        ovs::JumperFleet(n) = ovs::DefaultJumper();
    ovs::CityStock = ovs::DefaultCityStock();
    for (auto _ : state)
        saveAll();
    ovs::SetProgramFolder({});
}
BENCHMARK(BM_SaveStockAndJumpers)->Unit(benchmark::kMillisecond);

void BM_LoadStockAndJumpers(benchmark::State& state) {
    QTemporaryDir folder;
    ovs::SetProgramFolder(folder.path());
    // Writes the files once before timing, so every load finds them.
    saveAll();
    for (auto _ : state) {
        for (int n = 1; n <= 6; ++n)
            ovs::JumperFleet(n) = ovs::LoadJumper(n, Player);
        ovs::CityStock = ovs::LoadCityStock(Player);
        benchmark::DoNotOptimize(ovs::CityStock);
    }
    // Resets the program folder before the temporary folder is removed at scope end.
    ovs::SetProgramFolder({});
}
BENCHMARK(BM_LoadStockAndJumpers)->Unit(benchmark::kMillisecond);

} // namespace
