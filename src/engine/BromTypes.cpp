/*
 * Converts the game's colour words to the device's 0xAARRGGBB and does the drawing's arithmetic:
 * sheet frame sizes and rectangles, where a scaled and turned sprite's corners land, the quad that
 * shows part of a picture, text alignments and a frame counter. Nothing here keeps shared state.
 */
#include "engine/BromTypes.h"

#include <algorithm>
#include <cmath>

namespace ovs {

namespace {

// The game's word is 0x00BBGGRR, so red is the low byte.
int red(quint32 rgb) {
    return int(rgb & 0xFF);
}
int green(quint32 rgb) {
    return int(rgb >> 8 & 0xFF);
}
int blue(quint32 rgb) {
    return int(rgb >> 16 & 0xFF);
}

// A channel of 0 to 1 as the device stores it.
quint32 toByte(double channel) {
    return quint32(std::clamp(channel, 0.0, 1.0) * 255.0 + 0.5);
}

// c / 255 to tenths; std::nearbyint rounds halves to even.
double tenths(int channel) {
    return std::nearbyint(channel / 255.0 * 10.0) / 10.0;
}

// Frames share what the count - 1 gaps leave, rounded half away from zero, and a count under 1
// acts as 1. Example: whole 100, count 3, gap 2 gives 96 / 3 = 32.
qint16 frameSize(int whole, int count, int gap) {
    if (count < 1) count = 1;
    return qint16(std::lround(double(whole - (count - 1) * gap) / count));
}

} // namespace

BromColor OpaqueColor(quint32 rgb) {
    return 0xFF000000u | quint32(red(rgb)) << 16 | quint32(green(rgb)) << 8 | quint32(blue(rgb));
}

BromColor BlendColor(quint32 rgb, int alphaPercent) {
    const double alpha = alphaPercent / 100.0;
    // Example: a channel of 128 is 5.02 tenths, which rounds to 0.5, and 0.5 * 255 + 0.5 gives
    // 128.
    return toByte(alpha) << 24 | toByte(tenths(red(rgb))) << 16 | toByte(tenths(green(rgb))) << 8 |
           toByte(tenths(blue(rgb)));
}

qint16 SpriteSheet::frameWidth() const {
    return frameSize(width, columns, gap);
}

qint16 SpriteSheet::frameHeight() const {
    return frameSize(height, rows, gap);
}

QRect SpriteSheet::frame(int column, int row) const {
    const int w = frameWidth(), h = frameHeight();
    return QRect((column - 1) * (w + gap), (row - 1) * (gap + h), w, h);
}

// Each corner is scaled, then turned about centre (clockwise when y grows downward), then shifted
// by at.
BromQuad SpriteCorners(QSizeF size, double sx, double sy, QPointF centre, double degrees, QPointF at) {
    const double radians = degrees * 3.1415927 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const auto place = [&](double x, double y) {
        const double dx = x * sx - centre.x(), dy = y * sy - centre.y();
        return QPointF(centre.x() + dx * c - dy * s + at.x(), centre.y() + dx * s + dy * c + at.y());
    };
    return {place(0, 0), place(size.width(), 0), place(0, size.height()), place(size.width(), size.height())};
}

BromQuad PartOfQuad(const BromQuad& quad, const QRectF& part) {
    // Only three corners are used, so the result is exact for the parallelograms SpriteCorners
    // makes. Example: part (0.5, 0, 0.5, 1) gives the right half.
    const QPointF across = quad[1] - quad[0], down = quad[2] - quad[0];
    const auto at = [&](double s, double t) { return quad[0] + across * s + down * t; };
    return {at(part.left(), part.top()), at(part.right(), part.top()), at(part.left(), part.bottom()),
            at(part.right(), part.bottom())};
}

std::optional<Qt::Alignment> TextBoxAlignment(int code) {
    switch (code) {
    case 0:
    case 1:
        return Qt::AlignLeft | Qt::AlignTop;
    case 2:
    case 8:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 3:
    case 9:
        return Qt::AlignRight | Qt::AlignTop;
    case 4:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 5:
        return Qt::AlignLeft | Qt::AlignBottom;
    case 6:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 7:
        return Qt::AlignRight | Qt::AlignBottom;
    case 10:
        return Qt::AlignCenter;
    case 11:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return std::nullopt;
    }
}

void FrameRateCounter::CountFrame(qint64 now) {
    ++count_;
    // The window needs strictly more than 1000 ms, and the published count includes this frame.
    if (now - windowStart_ > 1000) {
        frameRate_ = count_;
        windowStart_ = now;
        count_ = 0;
    }
}

} // namespace ovs
