#pragma once

#include <QString>

namespace ovs {

// Readies the multimedia layer before its first use, before the application object is made.
// GStreamer's automatic audio output tries each kind of output in turn, and one that cannot start
// (no sound server, no sound card) can leave a video stuck a second or two in: outputs that cannot
// work on this machine are ruled out first. Video frames are turned into pictures without OpenGL.
void PrepareMediaBackend();

// Keeps ALSA from writing its errors on the terminal; the game reports none of them.
void SilenceAlsa();

// True for the multimedia layer's complaints about a sound server or an output it could not reach
// ("PulseAudioService: pa_context_connect() failed", "Jack server not found"): the game plays on
// silently and the player has nothing to do about them.
bool SoundServerChatter(const QString& message);

} // namespace ovs
