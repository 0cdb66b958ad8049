// Any Jumper.ovssp must load without harm; whatever loads, saves and loads back the same, silently,
// and saving one jumper leaves the others as they were.
#include "FuzzFolder.h"
#include "stock/JumperFleet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::FuzzFolder& folder = fuzz::folder();
    const QString player = QStringLiteral("Fuzz");
    const int n = data[0] % 10; // 0 and 7 to 9 are no jumper
    folder.write(QStringLiteral("Save/Fuzz/Jumper.ovssp"), data + 1, size - 1);
    const ovs::JumperRecord loaded = ovs::LoadJumper(n, player);
    if (ovs::SaveJumper(loaded, n, player) != ovs::JumperFleetTable::Has(n)) __builtin_trap();
    if (!ovs::JumperFleetTable::Has(n)) return 0;
    const int shown = folder.dialogs.shown;
    if (ovs::LoadJumper(n, player) != loaded || folder.dialogs.shown != shown) __builtin_trap();
    const QByteArray saved = folder.read(QStringLiteral("Save/Fuzz/Jumper.ovssp"));
    const int other = n % 6 + 1;
    const ovs::JumperRecord neighbour = ovs::LoadJumper(other, player);
    if (!ovs::SaveJumper(neighbour, other, player)) __builtin_trap();
    if (folder.read(QStringLiteral("Save/Fuzz/Jumper.ovssp")) != saved) __builtin_trap();
    return 0;
}
