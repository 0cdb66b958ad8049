#pragma once

#include <QImage>

class QVideoFrame;

namespace ovs {

// A video frame as a picture. The videos are MJPEG: their frames come as YUV with the full range
// of values (a black of 0, a white of 255), which Qt's own conversion on the processor reads as
// the narrower range of television pictures, darkening every colour. Such frames are converted
// here; any other frame as Qt converts it.
QImage VideoFramePicture(const QVideoFrame& frame);

} // namespace ovs
