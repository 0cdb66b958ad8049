// Any bytes as the upgrade catalogue: the load ends without a fault, and a catalogue it accepts
// reads back the same once written again by the generator's writer. The same bytes as another
// language's texts of the tree: read without a fault, and any entry they give is whole.
#include "FuzzFolder.h"
#include "research/AmelioWording.h"
#include "research/Mod_Amelio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzFolder& folder = fuzz::folder();
    folder.write(QStringLiteral("Save/amelio.ovss"), data, size);
    ovs::AmelioTable.assign({});
    if (const auto texts = ovs::ReadAmelioCatalogue(ovs::AmelioCataloguePath())) {
        if (texts->empty() ||
            static_cast<qint64>(texts->size() + 1) * ovs::AmelioRecord::RecordSize > qint64(size))
            __builtin_trap();
        const ovs::AmelioWording wording(*texts);
        if (wording.applied(texts->front()) != texts->front()) __builtin_trap(); // its own code first
    }
    if (!ovs::LoadAmelioCatalogue()) return 0;
    if (ovs::AmelioTable.size() == 0) __builtin_trap(); // a loaded table holds entries 0 to N

    const std::vector<ovs::AmelioRecord> loaded = ovs::AmelioTable.records();
    const QString again = folder.dir.filePath(QStringLiteral("again.ovss"));
    if (!ovs::WriteAmelioCatalogue(again, loaded)) __builtin_trap();
    QFile::remove(ovs::AmelioCataloguePath());
    if (!QFile::rename(again, ovs::AmelioCataloguePath())) __builtin_trap();
    if (!ovs::LoadAmelioCatalogue() || ovs::AmelioTable.records() != loaded) __builtin_trap();

    ovs::ListAmelio();
    ovs::TickAmelio(QStringLiteral("AJ012"));
    return 0;
}
