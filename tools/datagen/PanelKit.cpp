/*
 * Drawing helpers shared by the panel pictures, each working on a caller's painter. Shade darkens
 * a scene with a vignette, Frame draws the screen's border, and Plate, Recess and Caption draw the
 * pieces set over it. Every helper sets the pen and brush it needs before drawing and leaves them
 * changed afterwards, so each caller sets its own before drawing anything else.
 */
#include "PanelKit.h"

#include "ArtKit.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace datagen::panel {

using namespace datagen::art;

void Shade(QPainter& p, const QRectF& area, qreal strength) {
    // The vignette's radius is three quarters of the width. Past that radius the end colour
    // carries on, so the corners get the darkest alpha. With strength 0.5 the alpha is int(75) =
    // 75 at the centre and int(117.5) = 117 at the edge.
    QRadialGradient vignette(area.center(), area.width() * 0.75);
    vignette.setColorAt(0, QColor(0, 4, 8, int(150 * strength)));
    vignette.setColorAt(1, QColor(0, 4, 8, int(235 * strength)));
    p.fillRect(area, vignette);
}

void Frame(QPainter& p, QSize size) {
    const QRectF all(0, 0, size.width(), size.height());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 150, 180), 2));
    // The 2 px outer rim is inset 1 px so the whole stroke lands inside the image. The 1 px inner
    // line at 4.5 falls on pixel centres and stays crisp.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(10, 40, 55), 1));
    p.drawRect(all.adjusted(4.5, 4.5, -4.5, -4.5));
    // Lit corners.
    p.setPen(QPen(Cyan, 2));
    const qreal arm = 18;
    // Each corner point is pulled 1 px inward so the lit brackets sit on the outer rim. Their 18
    // px arms point toward the centre.
    for (const QPointF corner : {all.topLeft() + QPointF(1, 1), all.topRight() + QPointF(-1, 1),
                                 all.bottomLeft() + QPointF(1, -1), all.bottomRight() + QPointF(-1, -1)}) {
        const qreal dx = corner.x() < all.center().x() ? arm : -arm;
        const qreal dy = corner.y() < all.center().y() ? arm : -arm;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
    }
}

void Plate(QPainter& p, const QRectF& r, const QColor& rim, qreal radius) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(18, 34, 48, 235));
    fill.setColorAt(1, QColor(6, 14, 22, 235));
    // A wide translucent stroke with no fill comes first, as a glow. The filled plate drawn next
    // covers its inner half, so only the outer part shows.
    p.setPen(QPen(alpha(rim, 70), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    // The highlight is inset by `radius` so it starts and ends where the rounded corners do.
    p.drawLine(r.topLeft() + QPointF(radius, 1), r.topRight() + QPointF(-radius, 1));
}

void Recess(QPainter& p, const QRectF& r, const QColor& rim) {
    // The recess reaches 6 px past the control on every side, so callers pass the control's own
    // rectangle.
    const QRectF outer = r.adjusted(-6, -6, 6, 6);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    fill.setColorAt(0, QColor(2, 8, 14, 240));
    fill.setColorAt(1, QColor(6, 18, 28, 240));
    p.setPen(QPen(alpha(rim, 60), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, 7, 7);
    p.setPen(QPen(rim.darker(130), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(outer, 7, 7);
    // Bevel: dark above, a light edge below.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawLine(outer.topLeft() + QPointF(7, 2), outer.topRight() + QPointF(-7, 2));
    p.setPen(QPen(alpha(rim, 110), 1));
    p.drawLine(outer.bottomLeft() + QPointF(7, -1.5), outer.bottomRight() + QPointF(-7, -1.5));
    // Small lit ticks at the corners.
    p.setPen(QPen(rim.lighter(140), 2));
    for (const QPointF corner :
         {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        const qreal dx = corner.x() < outer.center().x() ? 9 : -9;
        // Each tick runs from 3.6 to 14.4 px in from its corner along the edge. It sits 2 px
        // outside the recess: above the top for the upper corners and below the bottom for the
        // lower ones.
        p.drawLine(corner + QPointF(dx * 0.4, corner.y() < outer.center().y() ? -2 : 2),
                   corner + QPointF(dx * 1.6, corner.y() < outer.center().y() ? -2 : 2));
    }
}

void Caption(QPainter& p, const QRectF& r, const QString& text, int pixels, Qt::Alignment align,
             const QColor& colour) {
    p.setFont(JuraFont(pixels, true, 1.5));
    p.setPen(alpha(colour, 90));
    p.drawText(r.translated(0, 1), align, text);
    p.setPen(colour);
    p.drawText(r, align, text);
}

} // namespace datagen::panel
