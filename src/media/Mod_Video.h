#pragma once

#include <QString>

namespace ovs {

class FrmVideo;

namespace Mod_Video {

// Set when the video screen closes or its video ends; cleared when a video starts.
extern bool VideoEnded;

// Shows the video screen playing `path` and waits until the video ends, the player closes it, or
// `limitMs` (at most 30000) have passed. The screen may still be open when the limit passes first.
void PlayVideo(const QString& path, qint32 limitMs);

// The video screen while it is open.
FrmVideo* VideoForm();

} // namespace Mod_Video

using Mod_Video::PlayVideo;
using Mod_Video::VideoEnded;

} // namespace ovs
