#include "GateGlyphs.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

using namespace datagen::art;

// The game's icon: the gate open over the night sea, on a tile of deep ocean. Drawn on a 256-unit
// square and then scaled; small sizes leave out what would only blur.
constexpr qreal Unit = 256;
const QPointF Centre(128, 122);
constexpr qreal RingOut = 96;
constexpr qreal RingIn = 70;
constexpr qreal GlyphBandIn = 73;
constexpr qreal GlyphBandOut = 89;

QPointF onCircle(qreal radius, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return Centre + QPointF(qSin(a), -qCos(a)) * radius;
}

void tile(QPainter& p, bool detailed) {
    const QRectF r(10, 10, Unit - 20, Unit - 20);
    QPainterPath shape;
    shape.addRoundedRect(r, 46, 46);
    QLinearGradient sky(0, r.top(), 0, r.bottom());
    sky.setColorAt(0, QColor(8, 46, 70));
    sky.setColorAt(0.62, QColor(4, 22, 38));
    sky.setColorAt(0.63, QColor(6, 44, 66)); // the horizon
    sky.setColorAt(1, QColor(2, 12, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    // The gate's light on the water below it.
    QRadialGradient shine(QPointF(128, 212), 90);
    shine.setColorAt(0, alpha(Cyan, 90));
    shine.setColorAt(1, alpha(Cyan, 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(128, 212), 110, 40);
    if (detailed) {
        p.setPen(QPen(alpha(Cyan, 40), 1.6));
        for (int row = 0; row < 5; ++row) {
            const qreal y = 176 + row * row * 3.2 + row * 6;
            QPainterPath wave;
            wave.moveTo(r.left(), y);
            for (qreal x = r.left(); x <= r.right(); x += 4)
                wave.lineTo(x, y + 1.6 * qSin(x * 0.09 + row * 1.7));
            p.drawPath(wave);
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Cyan, 150), 3));
    p.drawPath(shape);
}

void water(QPainter& p, bool detailed) {
    QRadialGradient horizon(Centre, RingIn);
    horizon.setColorAt(0, QColor(210, 250, 255));
    horizon.setColorAt(0.25, QColor(120, 215, 250));
    horizon.setColorAt(0.7, QColor(30, 130, 215));
    horizon.setColorAt(1, QColor(10, 60, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(horizon);
    p.drawEllipse(Centre, RingIn, RingIn);
    if (!detailed) return;
    // Ripples round the heart of the wormhole, each a little off the centre, as the water swirls.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        const qreal r = RingIn * (0.16 * i + 0.03 * qSin(i * 2.1));
        const QPointF at = Centre + QPointF(2.2 * qSin(i * 1.3), 2.2 * qCos(i * 0.7));
        p.setPen(QPen(QColor(235, 252, 255, 150 - 20 * i), 4.2 - 0.5 * i));
        p.drawArc(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), i * 57 * 16, 250 * 16);
        p.setPen(QPen(QColor(10, 70, 150, 70), 2.5));
        p.drawArc(QRectF(at - QPointF(r + 4, r + 4), QSizeF(2 * r + 8, 2 * r + 8)), (i * 57 + 140) * 16,
                  160 * 16);
    }
}

void ring(QPainter& p, bool detailed) {
    QPainterPath band;
    band.addEllipse(Centre, RingOut, RingOut);
    band.addEllipse(Centre, RingIn, RingIn);
    // Dark metal, lit from the upper left.
    QLinearGradient metal(Centre + QPointF(-RingOut, -RingOut), Centre + QPointF(RingOut, RingOut));
    metal.setColorAt(0, QColor(96, 116, 130));
    metal.setColorAt(0.45, MetalLight);
    metal.setColorAt(1, MetalDark);
    p.setPen(QPen(QColor(4, 10, 16), 3));
    p.setBrush(metal);
    p.drawPath(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Glow, 70), 1.5));
    p.drawEllipse(Centre, RingOut - 2.5, RingOut - 2.5);
    // The glyph band, sunk into the ring.
    QPainterPath groove;
    groove.addEllipse(Centre, GlyphBandOut, GlyphBandOut);
    groove.addEllipse(Centre, GlyphBandIn, GlyphBandIn);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 20, 28));
    p.drawPath(groove);
    if (!detailed) return;
    const qreal box = GlyphBandOut - GlyphBandIn - 2;
    for (int g = 0; g < datagen::gate::GlyphCount; ++g) {
        const QPointF at = onCircle((GlyphBandIn + GlyphBandOut) / 2, g * 10 + 5);
        const QRectF cell(at - QPointF(box / 2, box / 2), QSizeF(box, box));
        p.setBrush(Cyan);
        p.drawPath(
            datagen::gate::glyphOutline(g, cell, std::max<qreal>(1.6, datagen::gate::glyphStroke(cell))));
    }
}

// Nine chevrons of the gate, their lamps lit amber as when a wormhole is open.
void chevrons(QPainter& p, bool glow) {
    for (int n = 0; n < 9; ++n) {
        p.save();
        p.translate(Centre);
        p.rotate(n * 40);
        const QPolygonF housing(
            {{-13, -RingOut - 8}, {13, -RingOut - 8}, {7, -RingOut + 18}, {-7, -RingOut + 18}});
        p.setPen(QPen(QColor(4, 10, 16), 2));
        p.setBrush(QColor(40, 52, 62));
        p.drawPolygon(housing);
        const QPolygonF lamp({{-8, -RingOut - 3}, {8, -RingOut - 3}, {0, -RingOut + 12}});
        if (glow) {
            QRadialGradient halo(QPointF(0, -RingOut + 2), 22);
            halo.setColorAt(0, QColor(255, 150, 70, 150));
            halo.setColorAt(1, QColor(255, 150, 70, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(QPointF(0, -RingOut + 2), 22, 22);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 60));
        p.drawPolygon(lamp);
        p.restore();
    }
}

QImage icon(int size) {
    // Drawn four times larger than needed, then scaled down smoothly.
    const int drawn = size * 4;
    QImage image = canvas(drawn, drawn);
    QPainter p(&image);
    smooth(p);
    p.scale(drawn / Unit, drawn / Unit);
    const bool detailed = size >= 48;
    tile(p, detailed);
    // The gate's halo over the sea.
    QRadialGradient halo(Centre, RingOut + 26);
    halo.setColorAt(0.75, alpha(Cyan, 70));
    halo.setColorAt(1, alpha(Cyan, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(Centre, RingOut + 26, RingOut + 26);
    water(p, size >= 32);
    ring(p, detailed);
    chevrons(p, size >= 32);
    p.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The sizes desktops look for. The game takes every one for its windows, and the installation puts
// each in the desktop's icon theme under its size.
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool makeIcons(const datagen::Context& context) {
    for (const int size : Sizes) {
        const QString file = QStringLiteral("Interface/Icon/%1x%1.png").arg(size);
        if (!savePng(icon(size), context.output(file)))
            throw datagen::Failure("cannot write " + file.toStdString());
    }
    return true;
}

const datagen::Registration registration("game_icon", makeIcons);

} // namespace
