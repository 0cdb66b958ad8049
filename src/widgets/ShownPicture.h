#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <functional>

class QPainter;

namespace ovs {

// Pictures on a scaled screen. The game's pictures have one pixel a scene pixel; on a screen with
// more device pixels than scene pixels each is scaled smoothly to the device pixels it covers. A
// small picture is scaled once and the copy kept until its window closes, so that nothing is
// rescaled while nothing changes; a large one is scaled as it is drawn, for the part repainted
// only, so that a screen holds no scaled copy of its background. At one device pixel a scene pixel
// the picture itself is drawn.

// `picture` with its top left at `at`, at its own size in scene pixels.
void DrawShown(QPainter& painter, QPointF at, const QPixmap& picture);
// `picture` stretched to `target`.
void DrawShown(QPainter& painter, const QRectF& target, const QPixmap& picture);
void DrawShown(QPainter& painter, QPointF at, const QImage& picture);
void DrawShown(QPainter& painter, const QRectF& target, const QImage& picture);

// A picture drawn at `dpr` device pixels a scene pixel: `draw` paints on it in scene pixels (text
// at the screen's resolution), over `ground` (transparent, or an opaque colour: an opaque picture is
// copied where a transparent one is blended).
QPixmap SharpPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw,
                     const QColor& ground = Qt::transparent);

// A picture made at the painter's device pixel ratio (a sharp picture, a frame of a gate view),
// with its top left at `at`, copied pixel for pixel. Qt copies such a picture only at a ratio of 1
// or 2; at any other it scales it, at several times the cost of the copy.
// With `only`, the parts of the picture inside it (the region a paint event repaints): a region of
// many parts costs less so than as a clip.
void DrawPixelForPixel(QPainter& painter, QPointF at, const QImage& picture, const QRegion& only = {});
void DrawPixelForPixel(QPainter& painter, QPointF at, const QPixmap& picture);

// How many times pictures have been scaled so far (a copy made, or a picture drawn scaled), and the
// scaled copies kept (for the benchmarks and the tests).
qint64 ShownPictureRescales();
qsizetype ShownPicturesKept();
void ForgetShownPictures();

} // namespace ovs
