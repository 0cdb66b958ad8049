#pragma once

namespace ovs {

// Removes the temporary files that a game cut short (killed, a power cut) left in its folder, and
// only those, by the names the game alone gives them: the temporaries of its write-then-rename (the
// file's own name, ".ovs-tmp-" and six letters or digits) beside the settings, the roster and the
// saves, the planets' working copies (Planet\<code>.tmp) and the folder probes of an installed game
// (.ovs- and six letters or digits). A player's own copies (City.ovssp.before, a backup) stay. In the
// folders the game writes, never through a link; run before anything is read.
void RemoveLeftoverTemporaries();

} // namespace ovs
