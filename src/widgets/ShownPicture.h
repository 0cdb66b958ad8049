#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;

namespace ovs {

// Pictures on a scaled screen. The game's pictures have one pixel a scene pixel; on a screen with
// more device pixels than scene pixels each is scaled smoothly, once, to the device pixels it
// covers, and that copy is kept while it is shown, so that nothing is rescaled while nothing
// changes. At one device pixel a scene pixel the picture itself is drawn.

// `picture` with its top left at `at`, at its own size in scene pixels.
void DrawShown(QPainter& painter, QPointF at, const QPixmap& picture);
// `picture` stretched to `target`.
void DrawShown(QPainter& painter, const QRectF& target, const QPixmap& picture);
void DrawShown(QPainter& painter, QPointF at, const QImage& picture);
void DrawShown(QPainter& painter, const QRectF& target, const QImage& picture);

// A picture drawn at `dpr` device pixels a scene pixel: `draw` paints on it in scene pixels (text
// at the screen's resolution).
QPixmap SharpPicture(QSize size, qreal dpr, const std::function<void(QPainter&)>& draw);

// How many pictures have been scaled so far, and the scaled copies kept (for the benchmarks).
qint64 ShownPictureRescales();
void ForgetShownPictures();

} // namespace ovs
