#include "ArtKit.h"
#include "EnergyArtTools.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The energy controls' pictures: the gauge frames (safe and runaway) and cursor, the five frames
// of a turning generator core, the energy bar's glass and a city system's plate.
namespace {

using namespace datagen::art;

// 33 x 175: a metal tube with two dark wells (integrity on the left, output on the right) and a
// small display for the label; the runaway frame burns red.
QImage gaugeFrame(bool safe) {
    QImage image = chamferedPlate(QSize(33, 175), 5, safe ? QColor(40, 150, 185) : Alarm);
    QPainter p(&image);
    smooth(p);
    const QRectF outer(0.5, 0.5, 32, 174);
    if (!safe) {
        QLinearGradient heat(outer.topLeft(), outer.bottomLeft());
        heat.setColorAt(0, alpha(Alarm, 110));
        heat.setColorAt(0.5, alpha(Alarm, 30));
        heat.setColorAt(1, alpha(Alarm, 90));
        p.fillPath(chamfered(outer, 5), heat);
    }
    well(p, QRectF(3, 6, 10, 147), safe);
    well(p, QRectF(15, 2, 15, 157), safe);
    // The label's display.
    const QRectF display(2, 160.5, 29, 13);
    p.setPen(QPen(safe ? QColor(30, 90, 110) : Alarm.darker(150), 1));
    p.setBrush(QColor(2, 8, 12));
    p.drawRoundedRect(display, 2, 2);
    // Rivets.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 12, 16));
    for (const QPointF at : {QPointF(13.9, 3.5), QPointF(13.9, 156)})
        p.drawEllipse(at, 0.9, 0.9);
    return image;
}

// 18 x 8: the handle the player drags, a bright bar with a notch pointing at the columns.
QImage cursor() {
    QImage image = canvas(18, 8);
    QPainter p(&image);
    smooth(p);
    QPainterPath handle;
    handle.moveTo(0.3, 4);
    handle.lineTo(3.5, 0.5);
    handle.lineTo(17.5, 0.5);
    handle.lineTo(17.5, 7.5);
    handle.lineTo(3.5, 7.5);
    handle.closeSubpath();
    QLinearGradient fill(0, 0, 0, 8);
    fill.setColorAt(0, Glow);
    fill.setColorAt(0.5, Cyan);
    fill.setColorAt(1, Teal);
    p.setPen(QPen(QColor(4, 20, 28), 0.8));
    p.setBrush(fill);
    p.drawPath(handle);
    p.setPen(QPen(alpha(Abyss, 200), 1));
    for (const qreal x : {8.5, 11.5, 14.5})
        p.drawLine(QPointF(x, 2), QPointF(x, 6));
    return image;
}

// 80 x 80: the lit core of a generator inside its housing, three vanes turned by 24 degrees per
// frame, so that five frames make one seamless third of a turn.
QImage coreFrame(int frame) {
    QImage image = canvas(80, 80);
    QPainter p(&image);
    smooth(p);
    const QPointF centre(40, 40);
    const qreal turn = frame * 24.0;
    coreHousing(p, centre, true);

    // Vanes sweeping round the core.
    for (int vane = 0; vane < 3; ++vane) {
        p.save();
        p.translate(centre);
        p.rotate(turn + vane * 120.0);
        QPainterPath blade;
        blade.moveTo(9, -3);
        blade.cubicTo(18, -12, 26, -10, 29, -3);
        blade.cubicTo(24, -5, 17, -3, 11, 4);
        blade.closeSubpath();
        QLinearGradient light(9, 0, 29, 0);
        light.setColorAt(0, alpha(Glow, 240));
        light.setColorAt(1, alpha(Cyan, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(blade);
        p.restore();
    }
    // Sparks trailing the vanes.
    for (int spark = 0; spark < 6; ++spark) {
        const qreal a = qDegreesToRadians(turn * 1.0 + spark * 60.0 + 30.0);
        const QPointF at = centre + QPointF(qCos(a), qSin(a)) * (22 + (spark % 2) * 4);
        p.setBrush(alpha(Glow, spark % 2 ? 150 : 220));
        p.drawEllipse(at, 1.2, 1.2);
    }
    // The core itself, pulsing a little with the frame.
    const qreal pulse = 1.0 + 0.06 * qSin(frame * 2 * M_PI / 5);
    QRadialGradient core(centre, 11 * pulse);
    core.setColorAt(0, Qt::white);
    core.setColorAt(0.35, Glow);
    core.setColorAt(0.8, Cyan);
    core.setColorAt(1, alpha(Cyan, 0));
    p.setBrush(core);
    p.drawEllipse(centre, 11 * pulse, 11 * pulse);
    return image;
}

// 365 x 35: dark glass for the 75 slanted lines and a display window for the percentage.
QImage barGlass() {
    QImage image = chamferedPlate(QSize(365, 35), 6, QColor(40, 150, 185));
    QPainter p(&image);
    smooth(p);
    QPainterPath lines;
    lines.addRoundedRect(QRectF(4, 4, 240, 27), 3, 3);
    glass(p, lines, QColor(6, 22, 32), QColor(1, 6, 10), QColor(20, 60, 75));
    const QRectF display(249, 4, 111, 27);
    p.setBrush(QColor(2, 8, 12));
    p.drawRoundedRect(display, 3, 3);
    p.setPen(QPen(alpha(Cyan, 50), 1));
    p.drawLine(QPointF(display.left() + 4, display.top() + 2.5),
               QPointF(display.right() - 4, display.top() + 2.5));
    return image;
}

// 236 x 70: a system's plate: a glass strip for the title and description, the slot of the
// switch and the sockets of the two lamps.
QImage systemPlate() {
    QImage image = chamferedPlate(QSize(236, 70), 8, QColor(50, 120, 140));
    QPainter p(&image);
    smooth(p);
    glass(p, chamfered(QRectF(7, 5, 164, 60), 5), QColor(10, 44, 62), QColor(3, 14, 22),
          QColor(30, 110, 130));
    p.setPen(QPen(alpha(Cyan, 40), 1));
    p.drawLine(QPointF(12, 30.5), QPointF(166, 30.5));
    // The switch's slot and the lamps' sockets.
    p.setPen(QPen(QColor(6, 10, 14), 1));
    p.setBrush(QColor(8, 14, 18));
    p.drawRoundedRect(QRectF(174.5, 9.5, 19, 51), 3, 3);
    for (const qreal y : {11.0, 37.0})
        p.drawRoundedRect(QRectF(201.5, y - 0.5, 24, 24), 5, 5);
    return image;
}

bool generateEnergyArt(const datagen::Context& context) {
    const auto out = [&context](const QString& name) {
        return context.output(QStringLiteral("Interface/Energie/") + name);
    };
    bool ok = savePng(gaugeFrame(true), out(QStringLiteral("Cadre1.png")));
    ok = savePng(gaugeFrame(false), out(QStringLiteral("Cadre2.png"))) && ok;
    ok = savePng(cursor(), out(QStringLiteral("Curseur.png"))) && ok;
    for (int frame = 0; frame < 5; ++frame)
        ok = savePng(coreFrame(frame), out(QStringLiteral("Img%1.png").arg(frame))) && ok;
    ok = savePng(barGlass(), out(QStringLiteral("Power.png"))) && ok;
    return savePng(systemPlate(), out(QStringLiteral("Systeme.png"))) && ok;
}

const datagen::Registration registration("energy art", generateEnergyArt);

} // namespace
