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

// The parts of the shield, each drawn on its own so that the keyed texture can treat the film
// apart from the lines.
enum Parts { Film = 1, Lines = 2, Sheen = 4 };

void paintShield(QPainter& p, const QRectF& dome, int parts) {
    smooth(p);
    const QPointF c = dome.center();
    const qreal rx = dome.width() / 2, ry = dome.height() / 2;
    QPainterPath shape;
    shape.addEllipse(dome);

    // The film: clearer at the heart, thicker towards the rim, as a sphere seen from the front.
    if (parts & Film) {
        QRadialGradient film(c, rx);
        film.setColorAt(0, QColor(60, 170, 230, 70));
        film.setColorAt(0.7, QColor(60, 170, 230, 100));
        film.setColorAt(0.92, QColor(90, 200, 245, 170));
        film.setColorAt(1, QColor(140, 230, 255, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(film);
        p.drawEllipse(dome);
    }
    if (!(parts & Lines)) return;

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
    if (!(parts & Sheen)) return;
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
    paintShield(p, QRectF(0.5, 0.5, ShieldSize.width() - 1, ShieldSize.height() - 1), Film | Lines | Sheen);
    return image;
}

QImage shieldStipple() {
    // Where the software view draws it: centred on (140, 140) at ShieldSize.
    const QRectF dome(140 - ShieldSize.width() / 2.0 + 0.5, 140 - ShieldSize.height() / 2.0 + 0.5,
                      ShieldSize.width() - 1, ShieldSize.height() - 1);
    const auto layer = [&dome](int parts) {
        QImage image = canvas(ViewSize, ViewSize);
        QPainter p(&image);
        paintShield(p, dome, parts);
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage film = layer(Film), lines = layer(Lines);
    QImage out = canvas(ViewSize, ViewSize);
    for (int y = 0; y < ViewSize; ++y) {
        const QRgb* thin = reinterpret_cast<const QRgb*>(film.constScanLine(y));
        const QRgb* solid = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < ViewSize; ++x) {
            // The lines stand solid; the film is a stipple, denser where it is thicker.
            const int a = qAlpha(thin[x]);
            const bool stippled = (a >= 150 && (x + y) % 2 == 0) || (a >= 50 && x % 2 == 0 && y % 2 == 0);
            line[x] = qAlpha(solid[x]) >= 100 ? solid[x] | 0xff000000 : stippled ? thin[x] | 0xff000000 : 0;
        }
    }
    return out;
}

} // namespace datagen::gate
