#include "GateGlyphs.h"

#include <QHash>
#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>
#include <vector>

// The script has twelve letters, each worn with one of three marks (a dot, twin dots, a bar): glyph
// g is letter g % 12 with mark g / 12, so that neighbouring keys differ in their letter. Letters
// are drawn in a box of half-size 1 centred on 0, y down.
namespace datagen::gate {

namespace {

struct Letter {
    QPainterPath strokes;
    QPointF mark;    // where the mark sits
    qreal markAngle; // direction of the twin dots and the bar, degrees
};

QRectF circle(qreal x, qreal y, qreal r) {
    return QRectF(x - r, y - r, 2 * r, 2 * r);
}

Letter letter(int n) {
    QPainterPath s;
    switch (n) {
    case 0: { // the moon, trailing its tail
        s.arcMoveTo(circle(0.1, -0.12, 0.7), 40);
        s.arcTo(circle(0.1, -0.12, 0.7), 40, 250);
        s.lineTo(0.62, 0.9);
        return {s, QPointF(0.18, -0.12), 90};
    }
    case 1: { // the arch standing on curled feet
        s.moveTo(-0.28, 0.86);
        s.quadTo(-0.72, 0.86, -0.72, 0.42);
        s.lineTo(-0.72, -0.12);
        s.arcTo(circle(0, -0.12, 0.72), 180, -180);
        s.lineTo(0.72, 0.42);
        s.quadTo(0.72, 0.86, 0.28, 0.86);
        return {s, QPointF(0, 0.26), 0};
    }
    case 2: { // the twin chevrons
        s.moveTo(-0.74, -0.2);
        s.lineTo(0, -0.9);
        s.lineTo(0.74, -0.2);
        s.moveTo(-0.74, 0.4);
        s.lineTo(0, -0.3);
        s.lineTo(0.74, 0.4);
        return {s, QPointF(0, 0.76), 0};
    }
    case 3: { // the eye
        s.moveTo(-0.92, 0);
        s.quadTo(0, -1.08, 0.92, 0);
        s.quadTo(0, 1.08, -0.92, 0);
        s.closeSubpath();
        return {s, QPointF(0, 0), 0};
    }
    case 4: { // the pennant on its mast
        s.moveTo(-0.46, 0.88);
        s.lineTo(-0.46, -0.9);
        s.moveTo(-0.46, -0.56);
        s.lineTo(0.66, -0.24);
        s.lineTo(-0.46, 0.08);
        return {s, QPointF(0.3, 0.54), 90};
    }
    case 5: { // the swell: a wave over a stem
        s.moveTo(-0.88, -0.3);
        s.cubicTo(-0.55, -0.95, -0.25, -0.95, 0, -0.38);
        s.cubicTo(0.25, 0.2, 0.55, 0.2, 0.88, -0.45);
        s.moveTo(0, -0.38);
        s.lineTo(0, 0.86);
        return {s, QPointF(-0.48, 0.5), 90};
    }
    case 6: { // the feather: a quill with two barbs
        s.moveTo(0.16, 0.9);
        s.lineTo(0.16, -0.9);
        s.moveTo(0.16, -0.5);
        s.lineTo(-0.62, -0.88);
        s.moveTo(0.16, -0.02);
        s.lineTo(-0.62, -0.4);
        return {s, QPointF(0.56, 0.4), 90};
    }
    case 7: { // the hold: a bracket open to the left
        s.moveTo(-0.78, -0.8);
        s.lineTo(0.7, -0.8);
        s.lineTo(0.7, 0.8);
        s.lineTo(-0.78, 0.8);
        return {s, QPointF(-0.06, 0), 0};
    }
    case 8: { // the lantern on its cord
        s.addEllipse(circle(0, -0.42, 0.46));
        s.moveTo(0, 0.04);
        s.cubicTo(0, 0.42, 0.5, 0.42, 0.36, 0.9);
        return {s, QPointF(0, -0.42), 0};
    }
    case 9: { // the steps
        s.moveTo(-0.82, 0.84);
        s.lineTo(-0.82, 0.28);
        s.lineTo(-0.1, 0.28);
        s.lineTo(-0.1, -0.3);
        s.lineTo(0.62, -0.3);
        s.lineTo(0.62, -0.88);
        return {s, QPointF(0.4, 0.52), 0};
    }
    case 10: { // the cup on its foot
        s.arcMoveTo(circle(0, -0.5, 0.72), 180);
        s.arcTo(circle(0, -0.5, 0.72), 180, 180);
        s.moveTo(0, 0.22);
        s.lineTo(0, 0.84);
        s.moveTo(-0.44, 0.84);
        s.lineTo(0.44, 0.84);
        return {s, QPointF(0, -0.24), 0};
    }
    default: { // the whorl, turning out from an empty heart
        const int steps = 60;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = 2.2 * M_PI * i / steps;
            const qreal r = 0.34 + 0.52 * i / steps;
            const QPointF at(r * qCos(t + M_PI / 2), -r * qSin(t + M_PI / 2));
            if (i == 0)
                s.moveTo(at);
            else
                s.lineTo(at);
        }
        return {s, QPointF(0, 0), 0};
    }
    }
}

// Outlines are made once in a box of half-size Fine, so that curves stay smooth when the boolean
// operations flatten them, and scaled to each use.
constexpr qreal Fine = 256;

// Canonical outline: box of half-size Fine, strokes `width` (in letter units) thick.
QPainterPath unitOutline(int glyph, qreal width) {
    const Letter l = letter(glyph % 12);
    const int mark = glyph / 12;
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath strokes = l.strokes;
    const QPointF along(qCos(qDegreesToRadians(l.markAngle)), qSin(qDegreesToRadians(l.markAngle)));
    const qreal dot = qMax(0.15, width * 0.85);
    QPainterPath dots;
    if (mark == 0) {
        dots.addEllipse(l.mark, dot * 1.1, dot * 1.1);
    } else if (mark == 1) {
        dots.addEllipse(l.mark + along * 0.23, dot, dot);
        dots.addEllipse(l.mark - along * 0.23, dot, dot);
    } else {
        strokes.moveTo(l.mark + along * 0.27);
        strokes.lineTo(l.mark - along * 0.27);
    }
    const QTransform fine = QTransform::fromScale(Fine, Fine);
    stroker.setWidth(width * Fine);
    return stroker.createStroke(fine.map(strokes)).united(fine.map(dots)).simplified();
}

} // namespace

qreal glyphStroke(const QRectF& box) {
    return qMax(1.3, 0.19 * qMin(box.width(), box.height()) / 2);
}

QPainterPath glyphOutline(int glyph, const QRectF& box, qreal width) {
    static QHash<qint64, QPainterPath> cache;
    const qreal half = qMin(box.width(), box.height()) / 2;
    const qreal relative = width / half;
    const qint64 key = qint64(glyph) << 32 | qint64(qRound(relative * 2000));
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.insert(key, unitOutline(glyph, qRound(relative * 2000) / 2000.0));
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(half / Fine, half / Fine);
    return place.map(*found);
}

} // namespace datagen::gate
