// Any bytes as a player's upgrade save: the load ends without a fault, falling back to the
// catalogue when it must, and what is saved afterwards loads back unchanged.
#include "FuzzFolder.h"
#include "research/Mod_Amelio.h"

namespace {

const QString Player = QStringLiteral("Fuzz");

fuzz::FuzzFolder& ready() {
    fuzz::FuzzFolder& folder = fuzz::folder();
    static const bool catalogue = [&folder] {
        ovs::AmelioRecord entry;
        entry.Code.set(QStringLiteral("AG010"));
        entry.State = ovs::AmelioState::Available;
        entry.Seconds = 180;
        return QDir(folder.dir.path()).mkpath(QStringLiteral("Save/Fuzz")) &&
               ovs::WriteAmelioCatalogue(ovs::AmelioCataloguePath(), {entry});
    }();
    if (!catalogue) __builtin_trap();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzFolder& folder = ready();
    folder.write(QStringLiteral("Save/Fuzz/amelio.ovssp"), data, size);
    folder.dialogs.shown = 0;
    ovs::AmelioTable.assign({});
    if (!ovs::LoadAmelioSave(Player)) __builtin_trap(); // the catalogue is sound: it never fails
    if (ovs::AmelioTable.size() == 0 || folder.dialogs.shown > 1) __builtin_trap();

    ovs::ListAmelio();
    ovs::TickAmelio(QStringLiteral("AG010"));
    const std::vector<ovs::AmelioRecord> played = ovs::AmelioTable.records();
    if (!ovs::SaveAmelio(Player)) __builtin_trap();
    folder.dialogs.shown = 0;
    ovs::AmelioTable.assign({});
    if (!ovs::LoadAmelioSave(Player) || folder.dialogs.shown != 0 || ovs::AmelioTable.records() != played)
        __builtin_trap();
    return 0;
}
