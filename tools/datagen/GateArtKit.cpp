/*
 * Implements the gate room's drawing helpers. Each one sets the painter's pen, brush or font as it
 * needs and leaves them changed, so callers set their own before drawing anything else.
 * paintKeyedGlyph gets its shapes from glyphOutline and its stroke width from glyphStroke.
 */
#include "GateArtKit.h"

#include "ArtKit.h"
#include "GateGlyphs.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace datagen::gate {

using namespace datagen::art;

void well(QPainter& p, const QRectF& r, qreal radius, const QColor& inside) {
    QLinearGradient lip(r.topLeft(), r.bottomLeft());
    lip.setColorAt(0, QColor(0, 0, 0, 200));
    lip.setColorAt(1, QColor(120, 160, 180, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(lip);
    // The lip is drawn 2 pixels larger with radius + 2, so its corners stay concentric. The floor
    // drawn over it leaves a 2-pixel bevel, dark at the top and light at the bottom.
    p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), radius + 2, radius + 2);
    QLinearGradient floor(r.topLeft(), r.bottomLeft());
    // The floor is darker for the top fifth, as if in the lip's shadow, then lightens towards the
    // bottom.
    floor.setColorAt(0, inside.darker(150));
    floor.setColorAt(0.2, inside);
    floor.setColorAt(1, inside.lighter(130));
    p.setBrush(floor);
    p.drawRoundedRect(r, radius, radius);
}

void consolePlate(QPainter& p, const QRectF& r, qreal radius, const QColor& rim) {
    QLinearGradient steel(r.topLeft(), r.bottomLeft());
    steel.setColorAt(0, QColor(30, 44, 56));
    steel.setColorAt(0.08, QColor(20, 32, 42));
    steel.setColorAt(1, QColor(8, 16, 24));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(steel);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The highlight line is inset by the corner radius and 1.5 below the top, so it stays on the
    // flat of the plate.
    p.drawLine(r.topLeft() + QPointF(radius, 1.5), r.topRight() + QPointF(-radius, 1.5));
}

void caption(QPainter& p, const QRectF& r, const QString& text, int pixels, const QColor& colour,
             Qt::Alignment align) {
    // The third argument scales with the size: for example, 10 pixels gives 10 / 6 ≈ 1.67.
    p.setFont(JuraFont(pixels, true, pixels / 6.0));
    p.setPen(QColor(0, 0, 0, 160));
    // The translucent shadow is drawn one pixel lower first, and the caption in `colour` goes on
    // top.
    p.drawText(r.translated(0, 1), int(align), text);
    p.setPen(colour);
    p.drawText(r, int(align), text);
}

void screw(QPainter& p, const QPointF& at, qreal radius) {
    QRadialGradient head(at - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
    head.setColorAt(0, QColor(150, 170, 180));
    head.setColorAt(1, QColor(20, 28, 34));
    p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
    p.setBrush(head);
    p.drawEllipse(at, radius, radius);
    p.setPen(QPen(QColor(10, 14, 18), 0.9));
    // The screw slot is a short line tilted across the head.
    p.drawLine(at + QPointF(-radius * 0.6, radius * 0.3), at + QPointF(radius * 0.6, -radius * 0.3));
}

void paintKeyedGlyph(QPainter& p, int glyph, const QRectF& box, bool bright) {
    smooth(p);
    // The glyph is drawn as three outlines, at 2.1, 1.45 and 1 times the stroke width. Each
    // narrower one is drawn over the wider, giving a rim, a body and a core, all in opaque
    // colours.
    const qreal width = glyphStroke(box);
    p.setPen(Qt::NoPen);
    p.setBrush(bright ? QColor(24, 130, 160) : QColor(14, 64, 80));
    p.drawPath(glyphOutline(glyph, box, width * 2.1));
    p.setBrush(bright ? Cyan : QColor(30, 118, 140));
    p.drawPath(glyphOutline(glyph, box, width * 1.45));
    p.setBrush(bright ? QColor(228, 253, 255) : QColor(70, 170, 192));
    p.drawPath(glyphOutline(glyph, box, width));
}

} // namespace datagen::gate
