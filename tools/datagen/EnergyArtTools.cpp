/*
 * Implements the shared energy-art helpers. chamferedPlate makes its own transparent canvas and
 * paints a metal plate on it. glass, well and coreHousing paint onto the caller's painter and
 * leave its pen and brush as they last set them.
 */
#include "EnergyArtTools.h"

#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace datagen::art {

QImage chamferedPlate(QSize size, qreal cut, const QColor& rim) {
    QImage image = canvas(size.width(), size.height());
    QPainter p(&image);
    smooth(p);
    // The half-pixel inset puts one-pixel outlines on pixel centres.
    const QRectF outer(0.5, 0.5, size.width() - 1, size.height() - 1);
    metalPlate(p, chamfered(outer, cut), outer, rim);
    return image;
}

void glass(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom,
           const QColor& rim) {
    const QRectF bounds = shape.boundingRect();
    // The vertical gradient spans the shape's bounding box, so `top` always falls at the shape's
    // highest point wherever it is placed.
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(rim, 1));
    p.setBrush(fill);
    p.drawPath(shape);
}

void well(QPainter& p, const QRectF& r, bool safe) {
    // The horizontal gradient runs black at both sides with a tinted middle: blue-black when safe,
    // red-black otherwise. This makes the well look like a rounded channel.
    QLinearGradient fill(r.topLeft(), r.topRight());
    fill.setColorAt(0, QColor(0, 0, 0));
    fill.setColorAt(0.5, safe ? QColor(4, 12, 18) : QColor(20, 4, 4));
    fill.setColorAt(1, QColor(0, 0, 0));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// Uses fixed radii, 38.5 for the ring, 35 for the bolts and 32 for the chamber, so it fills an
// 80-pixel image centred on `centre`.
void coreHousing(QPainter& p, const QPointF& centre, bool lit) {
    // Outer ring of dark metal with eight bolts.
    QRadialGradient metal(centre - QPointF(8, 10), 46);
    metal.setColorAt(0, MetalLight);
    metal.setColorAt(1, MetalDark);
    p.setPen(QPen(lit ? QColor(50, 170, 200) : QColor(40, 60, 70), 1.2));
    p.setBrush(metal);
    p.drawEllipse(centre, 38.5, 38.5);
    p.setPen(Qt::NoPen);
    for (int bolt = 0; bolt < 8; ++bolt) {
        // Starting at 22.5 degrees keeps all eight bolts off the horizontal and vertical axes.
        const qreal a = qDegreesToRadians(22.5 + bolt * 45.0);
        const QPointF at = centre + QPointF(qCos(a), qSin(a)) * 35;
        p.setBrush(QColor(6, 10, 14));
        p.drawEllipse(at, 1.4, 1.4);
        p.setBrush(lit ? alpha(Cyan, 150) : QColor(40, 52, 60));
        // A small highlight, offset up and left inside each bolt head.
        p.drawEllipse(at - QPointF(0.4, 0.4), 0.6, 0.6);
    }
    // The chamber.
    QRadialGradient chamber(centre, 32);
    chamber.setColorAt(0, lit ? QColor(10, 70, 95) : QColor(6, 16, 22));
    chamber.setColorAt(0.75, lit ? QColor(4, 30, 44) : QColor(3, 9, 13));
    chamber.setColorAt(1, QColor(1, 4, 6));
    p.setPen(QPen(lit ? alpha(Glow, 160) : QColor(24, 36, 44), 1));
    p.setBrush(chamber);
    p.drawEllipse(centre, 32, 32);
    // A glass glint.
    p.setPen(QPen(alpha(Qt::white, lit ? 40 : 18), 1.5));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 100 to 160 degrees in Qt's sixteenth-degree units, a glint on the upper
    // left.
    p.drawArc(QRectF(centre - QPointF(27, 27), QSizeF(54, 54)), 100 * 16, 60 * 16);
}

} // namespace datagen::art
