#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <Qt>
#include <QtGlobal>
#include <array>
#include <optional>

// The records and the arithmetic of the engine's drawing half, apart from any graphics library:
// colours, layers, sprite sheets and their frames, where a scaled and turned sprite lands, and the
// alignment codes of text boxes.
namespace ovs {

// Colours come in as the game writes them, &H00BBGGRR; the engine draws with 0xAARRGGBB.
using BromColor = quint32;

// Alpha 255 and the three channels unchanged.
BromColor OpaqueColor(quint32 rgb);
// Each channel to tenths (halves to even), alpha to hundredths, then to bytes as the device rounds
// them (c * 255 + 0.5, truncated): white at 50 % gives 255, 255, 255 with alpha 128.
BromColor BlendColor(quint32 rgb, int alphaPercent);

// A whole texture drawn as one quad of the recorded size.
struct TexturedLayer {
    qint16 height = 0;
    qint16 width = 0;
    int texture = 0; // 0: not loaded
    int x = 0;
    int y = 0;
};

// A texture cut into columns x rows frames with `gap` pixels between them.
struct SpriteSheet {
    qint16 height = 0; // of the whole texture
    qint16 width = 0;
    qint16 columns = 1;
    qint16 rows = 1;
    int texture = 0; // 0: not loaded
    int lastX = 0;
    int lastY = 0;
    qint16 gap = 0;

    qint16 frameWidth() const;
    qint16 frameHeight() const;
    // Texels of frame (column, row), both counted from 1.
    QRect frame(int column, int row) const;
};

// A font and the colour it writes in.
struct TextFont {
    int font = 0; // 0: not made
    BromColor color = 0;
};

// A quad on screen, corners in the order top left, top right, bottom left, bottom right of the
// picture it shows.
using BromQuad = std::array<QPointF, 4>;

// Where a frame of `size` pixels lands when scaled by (sx, sy), turned by `degrees` about `centre`
// (in scaled pixels) and moved to `at`.
BromQuad SpriteCorners(QSizeF size, double sx, double sy, QPointF centre, double degrees, QPointF at);

// The part of a quad that shows `part` of its picture (fractions of its width and height).
BromQuad PartOfQuad(const BromQuad& quad, const QRectF& part);

// Placement of a text box by its alignment code, 0 to 11; nothing for any other code.
std::optional<Qt::Alignment> TextBoxAlignment(int code);

// Counts drawn frames: FrameRate holds the frames of the last window of just over a second.
class FrameRateCounter {
public:
    void CountFrame(qint64 now);
    int FrameRate() const { return frameRate_; }

private:
    int count_ = 0;
    qint64 windowStart_ = 0;
    int frameRate_ = 0;
};

} // namespace ovs
