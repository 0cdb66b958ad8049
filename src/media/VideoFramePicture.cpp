/*
 * Converts full-range BT.601 (or unspecified) planar YUV frames to RGB32 with integer fixed-point
 * arithmetic, and leaves every other frame to Qt's conversion. VideoFramePicture picks the planes
 * and chroma row sharing, and planar walks the mapped frame one pixel at a time.
 */
#include "media/VideoFramePicture.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace ovs {

namespace {

// The JPEG conversion (ITU-R BT.601, full range), its factors in 65536ths.
constexpr int One = 1 << 16;
// For example, 1.402 × 65536 = 91881.472; adding 0.5 and truncating rounds it to 91881.
constexpr int CrToR = int(1.402 * One + 0.5);
constexpr int CbToG = int(0.344136 * One + 0.5);
constexpr int CrToG = int(0.714136 * One + 0.5);
constexpr int CbToB = int(1.772 * One + 0.5);

// Adding half of One before shifting rounds to the nearest whole value. For example, 128 × 65536
// gives 128, and any negative sum is clamped to 0.
uchar clamped(int value) {
    return uchar(std::clamp((value + One / 2) >> 16, 0, 255));
}

// Planar YUV, a colour sample for two luma pixels across and `rows` down.
QImage planar(const QVideoFrame& frame, int uPlane, int vPlane, int rows) {
    QImage picture(frame.width(), frame.height(), QImage::Format_RGB32);
    const int yStride = frame.bytesPerLine(0);
    const int uStride = frame.bytesPerLine(uPlane);
    const int vStride = frame.bytesPerLine(vPlane);
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* luma = frame.bits(0) + y * yStride;
        const uchar* u = frame.bits(uPlane) + (y / rows) * uStride;
        const uchar* v = frame.bits(vPlane) + (y / rows) * vStride;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            // Full range needs no luma offset, so luma is only scaled to 65536ths.
            const int l = luma[x] * One;
            const int cb = u[x / 2] - 128;
            const int cr = v[x / 2] - 128;
            out[x] =
                qRgb(clamped(l + CrToR * cr), clamped(l - CbToG * cb - CrToG * cr), clamped(l + CbToB * cb));
        }
    }
    return picture;
}

} // namespace

QImage VideoFramePicture(const QVideoFrame& frame) {
    const QVideoFrameFormat format = frame.surfaceFormat();
    const QVideoFrameFormat::PixelFormat pixels = frame.pixelFormat();
    // A frame with limited range or another colour space does not match the constants, so it goes
    // to Qt.
    const bool jpegColours = format.colorRange() == QVideoFrameFormat::ColorRange_Full &&
                             (format.colorSpace() == QVideoFrameFormat::ColorSpace_BT601 ||
                              format.colorSpace() == QVideoFrameFormat::ColorSpace_Undefined);
    const bool ours = pixels == QVideoFrameFormat::Format_YUV420P ||
                      pixels == QVideoFrameFormat::Format_YUV422P || pixels == QVideoFrameFormat::Format_YV12;
    if (!jpegColours || !ours) return frame.toImage();
    QVideoFrame mapped(frame);
    // A frame that cannot be mapped still gets Qt's picture instead of an empty one.
    if (!mapped.map(QVideoFrame::ReadOnly)) return frame.toImage();
    // YUV422P has a chroma row for every luma row, while the 4:2:0 formats share one chroma row
    // between each two luma rows.
    const int rows = pixels == QVideoFrameFormat::Format_YUV422P ? 1 : 2;
    // YV12 has its V plane before its U plane.
    const bool vFirst = pixels == QVideoFrameFormat::Format_YV12;
    QImage picture = planar(mapped, vFirst ? 2 : 1, vFirst ? 1 : 2, rows);
    mapped.unmap();
    return picture;
}

} // namespace ovs
