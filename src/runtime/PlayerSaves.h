#pragma once

#include "runtime/RecordFile.h"

#include <QString>
#include <vector>

namespace ovs::PlayerSaves {

// One save file of a player, as a part of the game hands it over: the records it writes. The
// player's name goes into the owner record here; every other byte of the old file is kept.
struct File {
    QString name;         // in the player's folder, such as "City.ovssp"
    int recordLength = 0; // bytes
    int ownerRecord = 0;  // from 1
    std::vector<RecordFile::Put> records;
    // An old file larger than this is no save, and is never read into memory whole: the new records
    // replace it. A stock save is a few records.
    qint64 maxBytes = 16 * 1024 * 1024;
};

// The one place that writes a player's saves. Writes the files into Save\<player> (made when
// missing) as one set: every file replaced, or none and false. False too when the player's folder
// would lie outside the game (a link), a record does not fit, an old file cannot be read whole, or
// the name does not fit an owner record. Nothing reaches the player from here.
bool Write(const QString& player, const std::vector<File>& files);

} // namespace ovs::PlayerSaves
