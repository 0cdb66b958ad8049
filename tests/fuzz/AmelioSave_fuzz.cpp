// Any bytes as a player's upgrade save: the load ends without a fault, falling back to the
// catalogue when it must, and what is saved afterwards loads back unchanged.
#include "research/Mod_Amelio.h"
#include "runtime/Dialogs.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

const QString Player = QStringLiteral("Fuzz");

class SilentDialogs : public ovs::Dialogs {
public:
    ovs::MsgResult MsgBox(const QString&, ovs::MsgIcon, const QString&, ovs::MsgButtons) override {
        ++shown;
        return ovs::MsgResult::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
    int shown = 0;
};

SilentDialogs& dialogs() {
    static QTemporaryDir folder;
    static SilentDialogs silent;
    static ovs::Seam<ovs::Dialogs>::Scoped scope(silent);
    static const bool ready = [] {
        ovs::SetProgramFolder(folder.path());
        ovs::AmelioRecord entry;
        entry.Code.set(QStringLiteral("AG010"));
        entry.State = ovs::AmelioState::Available;
        entry.Seconds = 180;
        return QDir(folder.path()).mkpath(QStringLiteral("Save/Fuzz")) &&
               ovs::WriteAmelioCatalogue(ovs::AmelioCataloguePath(), {entry});
    }();
    if (!ready) __builtin_trap();
    return silent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilentDialogs& silent = dialogs();
    {
        QFile file(ovs::AmelioSavePath(Player));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            __builtin_trap();
    }
    silent.shown = 0;
    ovs::AmelioTable.assign({});
    if (!ovs::LoadAmelioSave(Player)) __builtin_trap(); // the catalogue is sound: it never fails
    if (ovs::AmelioTable.size() == 0 || silent.shown > 1) __builtin_trap();

    ovs::ListAmelio();
    ovs::TickAmelio(QStringLiteral("AG010"));
    const std::vector<ovs::AmelioRecord> played = ovs::AmelioTable.records();
    if (!ovs::SaveAmelio(Player)) __builtin_trap();
    silent.shown = 0;
    ovs::AmelioTable.assign({});
    if (!ovs::LoadAmelioSave(Player) || silent.shown != 0 || ovs::AmelioTable.records() != played)
        __builtin_trap();
    return 0;
}
