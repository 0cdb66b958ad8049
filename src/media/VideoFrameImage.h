#pragma once

#include <QImage>

class QVideoFrame;

namespace ovs {

// The picture of a video frame, converted here for the planar formats the videos decode to, and by
// Qt for the others. Qt's own conversion starts a graphics pipeline the first time, which on a
// machine drawing in software takes longer than the player waits for the first frame to be shown:
// the video then stops at its first picture.
QImage VideoFrameImage(const QVideoFrame& frame);

} // namespace ovs
