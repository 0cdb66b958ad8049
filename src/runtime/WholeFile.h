#pragma once

#include <QString>

namespace ovs {

// Whether a file of the game's data can be used as it is: a regular file that can be read, not
// empty, and at least as long as its own header says for the formats that say it (a RIFF sound or
// video, a BMP picture), or ending as it must for a PNG picture. A file cut short by a full disk or
// an interrupted copy fails; one damaged inside may still pass.
bool FileLooksWhole(const QString& path);

} // namespace ovs
