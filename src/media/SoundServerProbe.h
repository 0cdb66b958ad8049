#pragma once

#include <QString>

namespace ovs {

// The sound server's socket of this session (PulseAudio, or PipeWire in its place): under
// XDG_RUNTIME_DIR, or /run/user/<uid> without it.
QString SoundServerSocket();

// True when a sound server listens on `socket` and answers a first request within `limitMs`. A
// server that is stuck (it takes the connection and never answers) would hold the multimedia layer
// forever inside its first call; asked here, it costs at most the limit.
bool SoundServerAnswers(const QString& socket, int limitMs);

} // namespace ovs
