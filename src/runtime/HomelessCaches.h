#pragma once

#include <QString>

namespace ovs {

// Without HOME, the libraries under the game would keep their caches where a home should be: Qt's
// shader cache at the root of the file system, Mesa's, GStreamer's registry and fontconfig's in the
// account's home of the password database. Points them (XDG_CACHE_HOME, XDG_CONFIG_HOME) at a folder
// of the player's own in the system's temporary folder instead, before any of them starts. Does
// nothing when HOME is set; a variable already set is kept. The folder, or empty when nothing changed.
QString KeepCachesInTemporaryFolder();

} // namespace ovs
