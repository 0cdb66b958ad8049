// Any City.ovssp must load without harm; whatever loads, saves and loads back the same, silently.
#include "FuzzFolder.h"
#include "stock/CityStock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzFolder& folder = fuzz::folder();
    const QString player = QStringLiteral("Fuzz");
    folder.write(QStringLiteral("Save/Fuzz/City.ovssp"), data, size);
    const ovs::CityStockRecord loaded = ovs::LoadCityStock(player);
    if (!ovs::SaveCityStock(loaded, player)) __builtin_trap();
    const int shown = folder.dialogs.shown;
    if (ovs::LoadCityStock(player) != loaded || folder.dialogs.shown != shown) __builtin_trap();
    return 0;
}
