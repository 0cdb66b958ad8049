#include "GateRing.h"

#include "GateGlyphs.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QVector3D>
#include <QtMath>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace datagen::gate {

namespace {

using namespace datagen::art;

// Radii of the ring's parts, in pixels from the centre.
constexpr qreal InnerIn = 87;     // the inner ring's edge on the aperture
constexpr qreal InnerFaceIn = 90; // its face, where the glyphs are cut
constexpr qreal InnerFaceOut = 104.5;
constexpr qreal InnerOut = 107;
constexpr qreal OuterIn = 109; // the stationary ring of stone
constexpr qreal OuterFaceIn = 112;
constexpr qreal BandIn = 125; // its band of dark metal
constexpr qreal BandOut = 130;
constexpr qreal OuterOut = 132.5;
constexpr qreal GlyphRadius = (InnerFaceIn + InnerFaceOut) / 2;
constexpr qreal GlyphBox = 13.5;
constexpr qreal CellHalfAngle = 4.65; // a glyph cell, between its two separators

qreal clamp01(qreal v) {
    return std::clamp(v, 0.0, 1.0);
}

// Spreads a grain value (about 0.5) away from its middle.
qreal contrast(qreal v, qreal by) {
    return clamp01((v - 0.5) * by + 0.5);
}

// Stone grain, wrapping round the ring: value noise over a strip of TextureWidth texels a turn.
constexpr int TextureWidth = 1080;
constexpr int TextureRows = 128;
constexpr qreal TextureR0 = 78; // radius of row 0; two rows a pixel

quint32 mix(quint32 x, quint32 y, quint32 seed) {
    quint32 h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

struct Grain {
    std::vector<float> texels = std::vector<float>(TextureWidth * TextureRows);

    explicit Grain(quint32 seed) {
        // Octaves of 24, 12, 6 and 3 texels: whole cells round the turn, so the grain wraps.
        for (int row = 0; row < TextureRows; ++row)
            for (int u = 0; u < TextureWidth; ++u) {
                float sum = 0, weight = 0, amplitude = 1;
                for (const int cell : {24, 12, 6, 3}) {
                    const int cells = TextureWidth / cell;
                    const float fu = float(u) / cell, fv = float(row) / cell;
                    const int iu = int(fu), iv = int(fv);
                    const float tu = fu - iu, tv = fv - iv;
                    const auto at = [&](int a, int b) {
                        return float(mix(quint32((a % cells + cells) % cells), quint32(b), seed + cell) &
                                     0xffff) /
                               65535.0f;
                    };
                    const float su = tu * tu * (3 - 2 * tu), sv = tv * tv * (3 - 2 * tv);
                    const float top = at(iu, iv) + (at(iu + 1, iv) - at(iu, iv)) * su;
                    const float bottom = at(iu, iv + 1) + (at(iu + 1, iv + 1) - at(iu, iv + 1)) * su;
                    sum += amplitude * (top + (bottom - top) * sv);
                    weight += amplitude;
                    amplitude *= 0.55f;
                }
                texels[row * TextureWidth + u] = sum / weight;
            }
    }

    // At a radius and an angle in degrees.
    float at(qreal radius, qreal degrees) const {
        const qreal u = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) * TextureWidth / 360.0;
        const int row = std::clamp(int((radius - TextureR0) * 2), 0, TextureRows - 1);
        const int u0 = int(u) % TextureWidth;
        const int u1 = (u0 + 1) % TextureWidth;
        const float t = float(u - std::floor(u));
        return texels[row * TextureWidth + u0] * (1 - t) + texels[row * TextureWidth + u1] * t;
    }
};

const Grain& grain() {
    static const Grain made(1709);
    return made;
}

// Where each pixel of the view lies: radius, angle and outward direction.
struct Polar {
    qreal radius, degrees, dx, dy;
};

const std::vector<Polar>& polar() {
    static const std::vector<Polar> made = [] {
        std::vector<Polar> all(ViewSize * ViewSize);
        for (int y = 0; y < ViewSize; ++y)
            for (int x = 0; x < ViewSize; ++x) {
                const qreal dx = x + 0.5 - Centre.x(), dy = y + 0.5 - Centre.y();
                const qreal r = std::hypot(dx, dy);
                qreal deg = qRadiansToDegrees(std::atan2(dx, -dy));
                if (deg < 0) deg += 360;
                all[y * ViewSize + x] = {r, deg, r > 0 ? dx / r : 0, r > 0 ? dy / r : 0};
            }
        return all;
    }();
    return made;
}

// Light from the upper left, a little towards the viewer.
const QVector3D Light = QVector3D(-0.5f, -0.7f, 0.8f).normalized();
const QVector3D Half = (Light + QVector3D(0, 0, 1)).normalized();

// A surface that rises by `slope` per pixel outwards, of colour `base`, with some shine.
QRgb shade(const Polar& at, qreal slope, const QVector3D& base, qreal shine, qreal coverage) {
    const QVector3D n = QVector3D(float(-slope * at.dx), float(-slope * at.dy), 1).normalized();
    const float lambert = std::max(0.0f, QVector3D::dotProduct(n, Light));
    const float spec = std::pow(std::max(0.0f, QVector3D::dotProduct(n, Half)), 28.0f) * float(shine);
    const QVector3D c = base * (0.2f + 1.05f * lambert) + QVector3D(150, 190, 215) * spec;
    const int a = qRound(255 * clamp01(coverage));
    const auto channel = [a](float v) { return qRound(std::clamp(v, 0.0f, 255.0f) * a / 255.0f); };
    return qRgba(channel(c.x()), channel(c.y()), channel(c.z()), a); // premultiplied
}

QVector3D blend(const QVector3D& a, const QVector3D& b, qreal t) {
    return a + (b - a) * float(t);
}

// The wall of the gate room behind the ring, seen round it and through the aperture.
const QImage& wall() {
    static const QImage made = [] {
        QImage image(ViewSize, ViewSize, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        smooth(p);
        QLinearGradient air(0, 0, 0, ViewSize);
        air.setColorAt(0, QColor(6, 22, 36));
        air.setColorAt(0.6, QColor(4, 14, 26));
        air.setColorAt(1, QColor(2, 8, 15));
        p.fillRect(image.rect(), air);
        // Panels of the far wall.
        for (int x = 20; x < ViewSize; x += 48) {
            p.setPen(QPen(QColor(0, 0, 0, 120), 1));
            p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, ViewSize));
            p.setPen(QPen(QColor(60, 150, 180, 22), 1));
            p.drawLine(QPointF(x + 1.5, 0), QPointF(x + 1.5, ViewSize));
        }
        p.setPen(QPen(QColor(60, 160, 190, 26), 1));
        for (int y = 34; y < ViewSize; y += 62)
            p.drawLine(QPointF(0, y + 0.5), QPointF(ViewSize, y + 0.5));
        // The cyan light of the room on the wall behind the ring, and the ring's shadow.
        QRadialGradient halo(Centre, 140);
        halo.setColorAt(0, QColor(40, 160, 200, 30));
        halo.setColorAt(0.6, QColor(40, 160, 200, 18));
        halo.setColorAt(0.93, QColor(0, 0, 0, 150));
        halo.setColorAt(1, QColor(40, 160, 200, 10));
        p.fillRect(image.rect(), halo);
        QRadialGradient deep(Centre, InnerIn);
        deep.setColorAt(0, QColor(0, 0, 0, 40));
        deep.setColorAt(0.85, QColor(0, 0, 0, 110));
        deep.setColorAt(1, QColor(0, 0, 0, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(deep);
        p.drawEllipse(Centre, InnerIn + 1, InnerIn + 1);
        return image;
    }();
    return made;
}

// The housing of a chevron pointing at the centre, drawn with the top chevron's coordinates.
QPolygonF housing() {
    return QPolygonF({{-11, -140}, {11, -140}, {16.5, -136}, {8.5, -104.5}, {-8.5, -104.5}, {-16.5, -136}});
}
QPolygonF lamp() {
    return QPolygonF({{-12, -134}, {0, -116.5}, {12, -134}, {6.2, -134}, {0, -124.8}, {-6.2, -134}});
}
constexpr qreal LensY = -110;
constexpr qreal LensRadius = 3.3;

void rotateTo(QPainter& p, qreal degrees) {
    p.translate(Centre);
    p.rotate(degrees);
}

void paintHousing(QPainter& p, int n) {
    p.save();
    rotateTo(p, 40.0 * n);
    // The housing is lit from the upper left whatever its place on the ring.
    const qreal a = qDegreesToRadians(40.0 * n);
    const QPointF lightDir(-0.5 * qCos(a) - 0.7 * qSin(a), 0.5 * qSin(a) - 0.7 * qCos(a));
    QLinearGradient metal(lightDir * 20 + QPointF(0, -122), -lightDir * 20 + QPointF(0, -122));
    metal.setColorAt(0, QColor(96, 112, 122));
    metal.setColorAt(0.45, QColor(44, 54, 62));
    metal.setColorAt(1, QColor(16, 22, 28));
    p.setPen(QPen(QColor(6, 9, 12), 1.2));
    p.setBrush(metal);
    p.drawPolygon(housing());
    // A recess for the lamp and the lens.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 12, 14));
    p.drawPolygon(QPolygonF({{-14, -135.5}, {0, -114.5}, {14, -135.5}}));
    p.drawEllipse(QPointF(0, LensY), LensRadius + 1.3, LensRadius + 1.3);
    p.setBrush(QColor(140, 160, 170));
    for (const qreal x : {-13.0, 13.0})
        p.drawEllipse(QPointF(x, -137.6), 1, 1);
    p.restore();
}

// A ring between two radii on a clear layer, each pixel shaded by `surface` (given its place and
// how much of it the ring covers).
QImage shadedBand(qreal from, qreal to, const std::function<QRgb(const Polar&, qreal)>& surface) {
    QImage image(ViewSize, ViewSize, QImage::Format_ARGB32_Premultiplied);
    const std::vector<Polar>& geometry = polar();
    for (int y = 0; y < ViewSize; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < ViewSize; ++x) {
            const Polar& at = geometry[y * ViewSize + x];
            const qreal coverage = clamp01(at.radius - from + 0.5) * clamp01(to - at.radius + 0.5);
            line[x] = coverage > 0 ? surface(at, coverage) : 0;
        }
    }
    return image;
}

// The inner ring is built of nine stones of four glyphs each, joined by metal clamps: they show the
// ring turning, where glyph cells all alike would only seem to flicker.
constexpr int Segments = 9;
constexpr qreal SegmentStart = 25; // on the separator after glyph 2, at rest

float segmentTint(qreal restDegrees) {
    static constexpr float tints[Segments] = {1.0f, 0.72f, 1.22f, 0.84f, 1.1f, 0.7f, 1.28f, 0.8f, 1.02f};
    const qreal from = std::fmod(std::fmod(restDegrees - SegmentStart, 360.0) + 360.0, 360.0);
    return tints[int(from / 40) % Segments];
}

void paintJoint(QPainter& p, qreal degrees) {
    p.save();
    rotateTo(p, degrees);
    QLinearGradient metal(QPointF(-2.5, 0), QPointF(2.5, 0));
    metal.setColorAt(0, QColor(190, 205, 214));
    metal.setColorAt(1, QColor(56, 66, 74));
    p.setPen(QPen(QColor(4, 6, 8), 0.8));
    p.setBrush(metal);
    p.drawRect(QRectF(-1.2, -InnerFaceOut, 2.4, InnerFaceOut - InnerFaceIn));
    for (const auto& [from, to] :
         {std::pair(InnerIn - 0.3, InnerFaceIn + 0.8), std::pair(InnerFaceOut - 0.8, InnerOut + 0.3)})
        p.drawRect(QRectF(-2.6, -to, 5.2, to - from));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 10, 12));
    for (const qreal r : {(InnerIn + InnerFaceIn) / 2 + 0.2, (InnerFaceOut + InnerOut) / 2})
        p.drawEllipse(QPointF(0, -r), 0.9, 0.9);
    p.restore();
}

// The inner ring's band at a turn of `turn` degrees, with its cells and glyphs.
QImage innerRing(qreal turn) {
    const Grain& stone = grain();
    QImage image = shadedBand(InnerIn, InnerOut + 1, [&](const Polar& at, qreal coverage) {
        const qreal r = at.radius;
        const qreal slope = r < InnerFaceIn ? 1.3 : r > InnerFaceOut ? -1.3 : -(r - GlyphRadius) / 7 * 0.22;
        const float g = stone.at(r + 40, at.degrees + turn);
        QVector3D base = blend(QVector3D(18, 26, 34), QVector3D(62, 74, 86), contrast(g, 1.7));
        base *= segmentTint(at.degrees + turn);
        if (r > InnerOut) base = QVector3D(6, 9, 12); // the groove
        return shade(at, slope, base, 0.35, coverage);
    });
    QPainter p(&image);
    smooth(p);
    for (int segment = 0; segment < Segments; ++segment)
        paintJoint(p, SegmentStart + segment * 40.0 - turn);
    for (int slot = 0; slot < GlyphCount; ++slot) {
        const qreal cell = slot * 10.0 - turn;
        p.save();
        rotateTo(p, cell + 5);
        // The separator after this cell: a cut with a lit lip.
        p.setPen(QPen(QColor(4, 6, 8), 1.3));
        p.drawLine(QPointF(0, -InnerFaceIn), QPointF(0, -InnerFaceOut));
        p.setPen(QPen(QColor(120, 140, 150, 90), 0.8));
        p.drawLine(QPointF(0.9, -InnerFaceIn), QPointF(0.9, -InnerFaceOut));
        p.restore();

        p.save();
        rotateTo(p, cell);
        const QRectF box(-GlyphBox / 2, -GlyphRadius - GlyphBox / 2, GlyphBox, GlyphBox);
        const qreal width = glyphStroke(box);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(2, 4, 6, 200));
        p.drawPath(glyphOutline(slot, box.translated(0.5, 0.6), width + 0.6));
        p.setBrush(QColor(46, 150, 172));
        p.drawPath(glyphOutline(slot, box, width));
        p.restore();
    }
    return image;
}

// The stationary ring: the stone with its seams and marks, the metal band, the chevrons.
const QImage& outerRing() {
    static const QImage made = [] {
        const Grain& stone = grain();
        QImage image = shadedBand(OuterIn, OuterOut, [&](const Polar& at, qreal coverage) {
            const qreal r = at.radius;
            const float g = stone.at(r, at.degrees);
            qreal slope = 0, shine = 0.3;
            QVector3D base;
            if (r < BandIn) {
                slope = r < OuterFaceIn ? 1.4 : (r - (OuterFaceIn + BandIn) / 2) / 6.5 * -0.12;
                const qreal pits = stone.at(r + 24, at.degrees * 3);
                base = blend(QVector3D(22, 28, 34), QVector3D(80, 90, 98), contrast(g, 1.9));
                if (pits > 0.66) base *= float(1 - 2.2 * (pits - 0.66));
                // Seams between the stones, halfway between the chevrons.
                const qreal phase = std::fmod(at.degrees + 20, 40.0);
                const qreal fromSeam = std::min(phase, 40 - phase) * M_PI / 180 * r;
                base *= float(0.3 + 0.7 * clamp01(fromSeam - 0.3));
            } else {
                // Brushed metal, its grain along the ring.
                const float brushed = stone.at(TextureR0 + (r - BandIn) * 0.3, at.degrees * 7);
                base = blend(QVector3D(26, 34, 42), QVector3D(58, 70, 80), brushed);
                slope = r < BandIn + 0.8 ? -2.2
                        : r > BandOut    ? -1.6
                                         : -(r - (BandIn + BandOut) / 2) / 2.5 * 0.45;
                shine = 0.9;
            }
            return shade(at, slope, base, shine, coverage);
        });
        QPainter p(&image);
        smooth(p);
        p.setPen(Qt::NoPen);
        for (int slot = 0; slot < GlyphCount; ++slot) {
            // A mark on the stone facing every glyph cell, and rivets on the band between them.
            p.save();
            rotateTo(p, slot * 10.0);
            p.setBrush(QColor(8, 10, 12, 220));
            p.drawPolygon(QPolygonF({{-1.6, -115.5}, {1.6, -115.5}, {0, -112.2}}));
            p.setBrush(QColor(130, 150, 160, 120));
            p.drawPolygon(QPolygonF({{-1.6, -115.5}, {-0.2, -115.5}, {-0.9, -114}}));
            p.rotate(5);
            QRadialGradient rivet(QPointF(-0.6, -128.2), 2);
            rivet.setColorAt(0, QColor(170, 190, 200));
            rivet.setColorAt(1, QColor(20, 26, 30));
            p.setBrush(rivet);
            p.drawEllipse(QPointF(0, -127.6), 1.5, 1.5);
            p.restore();
        }
        for (int n = 1; n <= 9; ++n) {
            paintHousing(p, n);
            paintChevronLamp(p, n, false, false);
        }
        return image;
    }();
    return made;
}

QImage compose(qreal turn) {
    QImage image = wall().copy();
    QPainter p(&image);
    p.drawImage(0, 0, innerRing(turn));
    p.drawImage(0, 0, outerRing());
    return image;
}

} // namespace

QPointF onRing(qreal radius, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return Centre + QPointF(radius * qSin(a), -radius * qCos(a));
}

qreal highlightAngle(int k) {
    return (k - 1) * 10.0;
}

int highlightGlyph(int k) {
    return ((k - 1) % GlyphCount + GlyphCount) % GlyphCount;
}

const QImage& restRing() {
    static const QImage made = compose(0);
    return made;
}

QImage turnedRing(int position) {
    return compose(highlightAngle(position + 2));
}

void paintHighlight(QPainter& p, qreal degrees, int glyph, bool glow, qreal level) {
    p.save();
    smooth(p);
    p.setOpacity(p.opacity() * level);
    rotateTo(p, degrees);
    QPainterPath cell;
    const QRectF inner(-InnerFaceIn - 0.5, -InnerFaceIn - 0.5, 2 * InnerFaceIn + 1, 2 * InnerFaceIn + 1);
    const QRectF outer(-InnerFaceOut + 0.5, -InnerFaceOut + 0.5, 2 * InnerFaceOut - 1, 2 * InnerFaceOut - 1);
    cell.arcMoveTo(outer, 90 + CellHalfAngle);
    cell.arcTo(outer, 90 + CellHalfAngle, -2 * CellHalfAngle);
    cell.arcTo(inner, 90 - CellHalfAngle, 2 * CellHalfAngle);
    cell.closeSubpath();
    if (glow) {
        QRadialGradient halo(QPointF(0, -GlyphRadius), 16);
        halo.setColorAt(0, alpha(Cyan, 150));
        halo.setColorAt(1, alpha(Cyan, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(0, -GlyphRadius), 16, 16);
    }
    QRadialGradient light(QPointF(0, -GlyphRadius), 9);
    light.setColorAt(0, QColor(60, 196, 222));
    light.setColorAt(1, QColor(18, 104, 128));
    p.setPen(QPen(QColor(30, 140, 165), 0.8));
    p.setBrush(light);
    p.drawPath(cell);
    const QRectF box(-GlyphBox / 2, -GlyphRadius - GlyphBox / 2, GlyphBox, GlyphBox);
    const qreal width = glyphStroke(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 140));
    p.drawPath(glyphOutline(glyph, box, width + 1.4));
    p.setBrush(QColor(232, 253, 255));
    p.drawPath(glyphOutline(glyph, box, width + 0.2));
    p.restore();
}

void paintChevronLamp(QPainter& p, int n, bool lit, bool glow, qreal level) {
    p.save();
    smooth(p);
    p.setOpacity(p.opacity() * level);
    rotateTo(p, 40.0 * n);
    if (lit && glow) {
        QRadialGradient halo(QPointF(0, -126), 26);
        halo.setColorAt(0, QColor(255, 150, 60, 170));
        halo.setColorAt(1, QColor(255, 120, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(0, -126), 26, 26);
    }
    QLinearGradient glass(QPointF(0, -135), QPointF(0, -116));
    if (lit) {
        glass.setColorAt(0, QColor(255, 226, 160));
        glass.setColorAt(0.5, QColor(255, 160, 60));
        glass.setColorAt(1, QColor(236, 96, 24));
        p.setPen(QPen(QColor(150, 60, 20), 2.0));
    } else {
        glass.setColorAt(0, QColor(96, 52, 30));
        glass.setColorAt(1, QColor(44, 20, 12));
        p.setPen(QPen(QColor(20, 10, 6), 0.8));
    }
    p.setBrush(glass);
    p.drawPolygon(lamp());
    QRadialGradient lens(QPointF(-0.8, LensY - 1), LensRadius + 1);
    lens.setColorAt(0, lit ? QColor(255, 240, 200) : QColor(120, 70, 40));
    lens.setColorAt(1, lit ? QColor(240, 110, 30) : QColor(40, 18, 10));
    p.setBrush(lens);
    p.drawEllipse(QPointF(0, LensY), LensRadius, LensRadius);
    if (!lit) {
        p.setPen(QPen(QColor(255, 200, 160, 70), 0.8));
        p.drawLine(QPointF(-9.5, -132.6), QPointF(-2, -122));
    }
    p.restore();
}

} // namespace datagen::gate
