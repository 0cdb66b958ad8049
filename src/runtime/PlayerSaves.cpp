/*
 * Merges each of a player's save files in memory, then hands the whole set to WriteGameFiles
 * inside SaveWithFolder, so no file is written unless every file merged.
 */
#include "runtime/PlayerSaves.h"

#include "runtime/GameFiles.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Paths.h"

namespace ovs::PlayerSaves {

bool Write(const QString& player, const std::vector<File>& files) {
    const QString folder = PlayerFolder(player);
    return SaveWithFolder(folder, [&] {
        std::vector<FileWrite> set;
        for (const File& file : files) {
            const auto owner = RecordFile::OwnerBytes(player, file.recordLength);
            if (!owner) return false;
            std::vector<RecordFile::Put> puts = file.records;
            // The owner record is put last, so its bytes win over any earlier put to the same
            // record.
            puts.push_back({file.ownerRecord, *owner});
            const QString path = NativePath(folder + QLatin1Char('\\') + file.name);
            std::optional<QByteArray> bytes =
                RecordFile::MergedRecords(path, file.recordLength, puts, file.maxBytes);
            if (!bytes) return false;
            set.push_back({path, std::move(*bytes)});
        }
        return WriteGameFiles(set);
    });
}

} // namespace ovs::PlayerSaves
