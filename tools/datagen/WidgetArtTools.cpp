/*
 * Shared drawing helpers for the art generators: a cleared ARGB canvas, antialiasing switches, a
 * rectangle path with cut corners, a shaded metal plate and a PNG writer. In the widget kit's
 * painters they are used in this order: canvas, a QPainter on it, smooth, then chamfered shapes
 * filled by metalPlate.
 */
#include "WidgetArtTools.h"

#include <QLinearGradient>

namespace datagen::art {

QImage canvas(int width, int height) {
    // A new QImage's pixels are uninitialised, so the transparent fill is what gives callers a
    // clear background.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The path has eight corners. cut should be at most half the shorter side, or the edges cross.
// With r at 0.5, 0.5, 199 by 36 and cut 7, the top edge runs from x 7.5 to 192.5.
QPainterPath chamfered(const QRectF& r, qreal cut) {
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

void metalPlate(QPainter& p, const QPainterPath& shape, const QRectF& bounds, const QColor& rim) {
    // The shading follows the bounds rather than the path, so the same bounds give the same
    // light-to-dark fall whatever shape is filled.
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, MetalLight);
    fill.setColorAt(0.45, QColor(30, 41, 50));
    fill.setColorAt(1, MetalDark);
    p.setPen(QPen(rim, 1));
    p.setBrush(fill);
    p.drawPath(shape);
}

bool savePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

} // namespace datagen::art
