#pragma once

#include <QString>
#include <QStringList>

namespace ovs {

// Readies the multimedia layer before its first use, before the application object is made.
// GStreamer's automatic audio output tries each kind of output in turn; one that cannot start (no
// sound server, no sound card) stops a video a second or two in, and one whose server is stuck
// holds the game: outputs that cannot work on this machine are ruled out first (RuledOutOutputs).
// With none left, GStreamer plays the sound into a silent output, and the videos play whole. Video
// frames are turned into pictures without OpenGL.
void PrepareMediaBackend();

// The GStreamer features to rule out ("name:NONE"), from what this machine has: a sound server that
// answers, a sound card, an OSS device. JACK is always ruled out.
QStringList RuledOutOutputs(bool soundServer, bool soundCard, bool ossDevice);

// Keeps ALSA from writing its errors on the terminal; the game reports none of them.
void SilenceAlsa();

// True for the multimedia layer's complaints about a sound server or an output it could not reach
// ("PulseAudioService: pa_context_connect() failed", "Jack server not found", and the silent output
// taken instead, "Resource not found"): the game plays on silently and the player has nothing to do
// about them.
bool SoundServerChatter(const QString& message);

} // namespace ovs
