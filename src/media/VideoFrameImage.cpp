/*
 * Converts frames in the planar formats YUV420P, YV12 and YUV422P to RGB32 pixel by pixel, and
 * leaves every other format to Qt. The frame's colour range and colour space choose the offsets,
 * scales and weights used.
 */
#include "media/VideoFrameImage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace ovs {

namespace {

// Rounds to the nearest whole value and keeps it within a byte: 254.6 becomes 255, and -3 becomes
// 0.
uchar channel(float value) {
    return static_cast<uchar>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

QImage VideoFrameImage(const QVideoFrame& frame) {
    using Format = QVideoFrameFormat;
    const Format::PixelFormat pixels = frame.pixelFormat();
    const bool halfHeight = pixels == Format::Format_YUV420P || pixels == Format::Format_YV12;
    if (!halfHeight && pixels != Format::Format_YUV422P) return frame.toImage();
    QVideoFrame mapped(frame);
    // A frame whose planes cannot be read gives a null image, which the view paints as plain
    // black.
    if (!mapped.map(QVideoFrame::ReadOnly)) return {};
    const Format format = frame.surfaceFormat();
    const bool full = format.colorRange() == Format::ColorRange_Full;
    // The weights of red and blue in the brightness, by the standard the video follows.
    const bool hd = format.colorSpace() == Format::ColorSpace_BT709;
    const float kr = hd ? 0.2126f : 0.299f;
    const float kb = hd ? 0.0722f : 0.114f;
    const float kg = 1.0f - kr - kb;
    // Limited range stretches luma 16..235 onto 0..255: 235 gives (235 - 16) × 255/219 = 255.
    const float lumaScale = full ? 1.0f : 255.0f / 219.0f;
    const float chromaScale = full ? 1.0f : 255.0f / 224.0f;
    // YV12 stores V before U, and vPlane is whichever of planes 1 and 2 the U plane does not use.
    const int uPlane = pixels == Format::Format_YV12 ? 2 : 1;
    const int vPlane = 3 - uPlane;
    QImage image(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The 4:2:0 formats share one chroma row between two luma rows, while YUV422P has one
        // chroma row per luma row. Across, every format has one sample for two pixels.
        const int row = halfHeight ? y / 2 : y;
        const uchar* luma = mapped.bits(0) + y * mapped.bytesPerLine(0);
        const uchar* u = mapped.bits(uPlane) + row * mapped.bytesPerLine(uPlane);
        const uchar* v = mapped.bits(vPlane) + row * mapped.bytesPerLine(vPlane);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const float l = (luma[x] - (full ? 0 : 16)) * lumaScale;
            const float cb = (u[x / 2] - 128) * chromaScale;
            const float cr = (v[x / 2] - 128) * chromaScale;
            const float r = l + 2 * (1 - kr) * cr;
            const float b = l + 2 * (1 - kb) * cb;
            // Green comes from luma = kr·R + kg·G + kb·B solved for G.
            const float g = (l - kr * r - kb * b) / kg;
            out[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    mapped.unmap();
    return image;
}

} // namespace ovs
