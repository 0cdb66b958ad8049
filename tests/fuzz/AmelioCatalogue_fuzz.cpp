// Any bytes as the upgrade catalogue: the load ends without a fault, and a catalogue it accepts
// reads back the same once written again by the generator's writer.
#include "research/Mod_Amelio.h"
#include "runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

const QTemporaryDir& gameFolder() {
    static QTemporaryDir folder;
    static const bool ready = [] {
        ovs::SetProgramFolder(folder.path());
        return QDir(folder.path()).mkpath(QStringLiteral("Save"));
    }();
    (void)ready;
    return folder;
}

void writeCatalogue(const QByteArray& bytes) {
    QFile file(ovs::AmelioCataloguePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QTemporaryDir& folder = gameFolder();
    writeCatalogue(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    ovs::AmelioTable.assign({});
    if (!ovs::LoadAmelioCatalogue()) return 0;
    if (ovs::AmelioTable.size() == 0) __builtin_trap(); // a loaded table holds entries 0 to N

    const std::vector<ovs::AmelioRecord> loaded = ovs::AmelioTable.records();
    const QString again = folder.filePath(QStringLiteral("again.ovss"));
    if (!ovs::WriteAmelioCatalogue(again, loaded)) __builtin_trap();
    QFile::remove(ovs::AmelioCataloguePath());
    if (!QFile::rename(again, ovs::AmelioCataloguePath())) __builtin_trap();
    if (!ovs::LoadAmelioCatalogue() || ovs::AmelioTable.records() != loaded) __builtin_trap();

    ovs::ListAmelio();
    ovs::TickAmelio(QStringLiteral("AJ012"));
    return 0;
}
