#pragma once

namespace ovs {

// Removes the temporary files that a game cut short (killed, a power cut) left in its folder, and
// only those: the temporaries of its write-then-rename (the file's own name, a dot and six letters or
// digits) beside the settings, the roster and the saves, the planets' working copies
// (Planet\<code>.tmp) and the folder probes of an installed game (.ovs- and six letters or digits).
// Plain files only, in the folders the game writes; run before anything is read.
void RemoveLeftoverTemporaries();

} // namespace ovs
