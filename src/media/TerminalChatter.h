#pragma once

#include <QString>
#include <QtGlobal>

namespace ovs {

// True for what Qt says on the terminal that a player can do nothing about: the multimedia layer's
// notes on how it decodes the videos (no hardware decoder, the formats it converts) and Qt's note
// that a window's pixel ratio changed under it (the game changes it on purpose, see QtSceneScaling)
// or that Wayland does not let a window bring itself to the front.
// Errors (critical messages) are never chatter.
bool TerminalChatter(QtMsgType type, const char* category, const QString& message);

// Keeps FFmpeg, which plays the videos on Qt 6.5 and later and writes to the terminal itself, to its
// errors. Once the multimedia layer has started; nothing where FFmpeg is not loaded, or where the
// player asked Qt for FFmpeg's whole log (QT_FFMPEG_DEBUG).
void QuietFFmpeg();

} // namespace ovs
