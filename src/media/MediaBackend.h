#pragma once

namespace ovs {

// Readies the multimedia layer before its first use. GStreamer's automatic audio output tries each
// kind of output in turn, and one that cannot start (no sound server, no sound card) can leave a
// video stuck a second or two in: outputs that cannot work on this machine are ruled out first.
void PrepareMediaBackend();

// Keeps ALSA from writing its errors on the terminal; the game reports none of them.
void SilenceAlsa();

} // namespace ovs
