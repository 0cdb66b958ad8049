#include "GateShield.h"

#include "GateRing.h"
#include "WidgetArtTools.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace datagen::gate {

namespace {

using namespace datagen::art;

// A honeycomb of cells `size` across, clipped to the dome.
QPainterPath honeycomb(const QRectF& dome, qreal size) {
    QPainterPath cells;
    const qreal w = size * qSqrt(3) / 2;
    for (int row = -8; row <= 8; ++row)
        for (int column = -8; column <= 8; ++column) {
            const QPointF c = dome.center() + QPointF(column * 2 * w + (row % 2 ? w : 0), row * size * 1.5);
            QPolygonF hex;
            for (int i = 0; i < 6; ++i) {
                const qreal a = qDegreesToRadians(60.0 * i + 30);
                hex << c + QPointF(size * qCos(a), size * qSin(a));
            }
            hex << hex.first();
            cells.addPolygon(hex);
        }
    return cells;
}

void paintShield(QPainter& p, const QRectF& dome) {
    smooth(p);
    const QPointF c = dome.center();
    const qreal rx = dome.width() / 2, ry = dome.height() / 2;
    QPainterPath shape;
    shape.addEllipse(dome);

    // The film: clearer at the heart, thicker towards the rim, as a sphere seen from the front.
    QRadialGradient film(c, rx);
    film.setColorAt(0, QColor(60, 170, 230, 70));
    film.setColorAt(0.7, QColor(60, 170, 230, 100));
    film.setColorAt(0.92, QColor(90, 200, 245, 170));
    film.setColorAt(1, QColor(140, 230, 255, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(film);
    p.drawEllipse(dome);

    // The lattice, brighter where the dome turns away.
    p.save();
    p.setClipPath(shape);
    QRadialGradient lattice(c, rx);
    lattice.setColorAt(0, QColor(150, 235, 255, 110));
    lattice.setColorAt(0.8, QColor(150, 235, 255, 170));
    lattice.setColorAt(1, QColor(190, 245, 255, 230));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(lattice), 1.3));
    p.drawPath(honeycomb(dome, 13));
    p.restore();

    // The rim, and a sheen on the upper left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 248, 255, 235), 2.6));
    p.drawEllipse(dome.adjusted(1.5, 1.5, -1.5, -1.5));
    QPainterPath sheen;
    sheen.addEllipse(QRectF(c.x() - rx * 0.72, c.y() - ry * 0.8, rx * 0.9, ry * 0.55));
    QRadialGradient gloss(c + QPointF(-rx * 0.3, -ry * 0.55), rx * 0.5);
    gloss.setColorAt(0, QColor(235, 252, 255, 120));
    gloss.setColorAt(1, QColor(235, 252, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(sheen);
}

} // namespace

QImage shieldPicture() {
    QImage image = canvas(ShieldSize.width(), ShieldSize.height());
    QPainter p(&image);
    paintShield(p, QRectF(0.5, 0.5, ShieldSize.width() - 1, ShieldSize.height() - 1));
    return image;
}

QImage shieldStipple() {
    // Where the software view draws it: centred on (140, 140) at ShieldSize.
    QImage layer = canvas(ViewSize, ViewSize);
    {
        QPainter p(&layer);
        p.drawImage(QPointF(140 - ShieldSize.width() / 2, 140 - ShieldSize.height() / 2), shieldPicture());
    }
    layer = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out = canvas(ViewSize, ViewSize);
    for (int y = 0; y < ViewSize; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < ViewSize; ++x) {
            const int a = qAlpha(in[x]);
            // Solid where the shield is strong; a stipple as dense as the film elsewhere.
            const bool solid = a >= 150 || (a >= 45 && (x + y) % 2 == 0 && (a >= 95 || y % 2 == 0));
            line[x] = solid ? (in[x] | 0xff000000) : 0;
        }
    }
    return out;
}

} // namespace datagen::gate
