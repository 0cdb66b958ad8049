/*
 * Paints the stock tiles' icons in drawing units on a 100-unit square and saves each as a 36 x 36
 * PNG. Every drawer takes a painter already scaled by icon(), so its coordinates land on the small
 * canvas unchanged. The drawers share a few helpers: steel and energy gradients for fills, polygon
 * for straight-edged outlines, glowing for a haloed rim, and light for a soft glowing spot.
 * generateStockIcons pairs each drawer with the number in its file name, saves them all and
 * reports whether every save succeeded; it is registered with datagen as "stock icons".
 */
#include "Generator.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

// The stock tiles' icons (Logos0 to Logos18, 36 x 36): the small ship, a weapon, a soldier,
// drones, seven character badges, the upgrade families and the goods. Drawn on a 100-unit square.
namespace {

using namespace datagen::art;

// Pixel width and height of each icon; icon() scales by IconSize / 100, so one drawing unit is
// 0.36 px.
constexpr int IconSize = 36;

// Gradient coordinates are in the painter's space, not the shape's, so callers pass the shape's
// own top and bottom to spread the light-to-dark shading over that shape alone.
QLinearGradient steel(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(150, 175, 190));
    g.setColorAt(0.4, QColor(78, 98, 112));
    g.setColorAt(1, QColor(26, 36, 44));
    return g;
}

// Runs from Glow at the top to a deeper cyan; used for windows, the visor and the flask's liquid.
QLinearGradient energy(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, Glow);
    g.setColorAt(1, QColor(20, 140, 180));
    return g;
}

// Closing the subpath makes the last corner join back to the first, so the outline needs no
// repeated start point.
QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// A shape with a soft cyan halo and a crisp rim.
void glowing(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& rim = Cyan) {
    // The shape is drawn twice: first a wide 7-unit stroke at alpha 45 with no fill as the halo,
    // then the 2.2-unit rim with the fill over it. Pen and brush are left set, so later drawing
    // must set its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(rim, 45), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.setPen(QPen(rim, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

// White at the centre, the colour at 30% of the radius, then fading to transparent at the edge. It
// ends with no pen and this gradient as the brush.
void light(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.3, colour);
    g.setColorAt(1, alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void jumper(QPainter& p) {
    // The engine glow is painted before the hull, so the hull covers its inner half and only the
    // trailing light shows.
    light(p, QPointF(14, 58), 16, Cyan);
    QPainterPath hull;
    hull.moveTo(14, 56);
    hull.cubicTo(20, 36, 58, 30, 88, 46);
    hull.lineTo(90, 52);
    hull.cubicTo(70, 64, 32, 66, 14, 56);
    glowing(p, hull, steel(32, 66));
    // The cockpit window is filled with no rim, so it reads as glass set into the hull.
    const QPainterPath window = polygon({{66, 40}, {83, 45.5}, {79, 50}, {64, 47}});
    p.setPen(Qt::NoPen);
    p.setBrush(energy(40, 50));
    p.drawPath(window);
    QPainterPath pod;
    pod.addRoundedRect(QRectF(22, 60, 40, 11), 5, 5);
    glowing(p, pod, steel(60, 71));
    // A second glow at the pod's left end, drawn after the pod so it sits on top.
    light(p, QPointF(22, 65.5), 9, Cyan);
    p.setPen(QPen(alpha(Glow, 160), 1.5));
    p.drawLine(QPointF(30, 50), QPointF(60, 47));
}

void weapon(QPainter& p) {
    // The whole gun, barrel, grips and stock, is one polygon, so glowing puts a single continuous
    // rim and halo around it.
    const QPainterPath gun = polygon({{6, 58},
                                      {10, 46},
                                      {24, 43},
                                      {70, 43},
                                      {70, 46},
                                      {92, 46},
                                      {92, 51},
                                      {70, 51},
                                      {70, 56},
                                      {58, 56},
                                      {62, 76},
                                      {52, 76},
                                      {48, 56},
                                      {42, 56},
                                      {38, 72},
                                      {29, 72},
                                      {31, 56},
                                      {22, 56},
                                      {14, 64}});
    glowing(p, gun, steel(43, 76));
    QPainterPath sight;
    sight.addRoundedRect(QRectF(40, 34, 18, 7), 2, 2);
    glowing(p, sight, steel(34, 41));
    p.setPen(QPen(Glow, 2));
    p.drawLine(QPointF(26, 49), QPointF(66, 49));
    light(p, QPointF(49, 37.5), 5, Cyan);
}

// Runs from (12, 96) up to a crown at height `top`, centred on x = 50, and back down to (88, 96).
// The soldier uses a crown at 64 and the badge bust one at 68.
QPainterPath shoulders(qreal top) {
    QPainterPath path;
    path.moveTo(12, 96);
    path.cubicTo(14, top + 8, 32, top, 50, top);
    path.cubicTo(68, top, 86, top + 8, 88, 96);
    path.closeSubpath();
    return path;
}

void soldier(QPainter& p) {
    QLinearGradient armour(0, 60, 0, 96);
    armour.setColorAt(0, QColor(40, 120, 140));
    armour.setColorAt(1, QColor(8, 40, 54));
    // The armour is drawn before the helmet, so the helmet overlaps the shoulders' crown.
    glowing(p, shoulders(64), armour);
    p.setPen(QPen(alpha(Glow, 150), 1.6));
    p.drawLine(QPointF(30, 72), QPointF(36, 94));
    p.drawLine(QPointF(70, 72), QPointF(64, 94));
    QPainterPath chevron;
    chevron.moveTo(42, 78);
    chevron.lineTo(50, 84);
    chevron.lineTo(58, 78);
    p.setPen(QPen(Glow, 2.5));
    p.drawPath(chevron);
    QPainterPath helmet;
    helmet.addEllipse(QPointF(50, 40), 19, 21);
    glowing(p, helmet, steel(18, 62));
    QPainterPath visor;
    visor.addRoundedRect(QRectF(35, 35, 30, 10), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(energy(35, 45));
    p.drawPath(visor);
    p.setPen(QPen(alpha(Qt::white, 90), 2));
    // Arc angles are in sixteenths of a degree: the highlight starts at 40 degrees and spans 100,
    // an arc over the top of the helmet.
    p.drawArc(QRectF(36, 22, 28, 20), 40 * 16, 100 * 16);
}

void drones(QPainter& p) {
    const QPointF at[] = {{28, 34}, {72, 34}, {50, 72}};
    // The dashed links are drawn first, so each drone's body covers the ends of its lines.
    p.setPen(QPen(alpha(Cyan, 90), 1.5, Qt::DashLine));
    p.drawLine(at[0], at[1]);
    p.drawLine(at[1], at[2]);
    p.drawLine(at[2], at[0]);
    for (const QPointF c : at) {
        // A flat hexagon, 40 units wide and 8 high, placed around each drone's centre `c`.
        const QPainterPath fins = polygon({c + QPointF(-20, 2), c + QPointF(-8, -4), c + QPointF(8, -4),
                                           c + QPointF(20, 2), c + QPointF(8, 4), c + QPointF(-8, 4)});
        glowing(p, fins, steel(c.y() - 4, c.y() + 4));
        QPainterPath body;
        body.addEllipse(c, 9, 9);
        glowing(p, body, steel(c.y() - 9, c.y() + 9));
        light(p, c, 6, Cyan);
    }
}

// Seven crew badges: a ringed roundel, a bust, and a mark of the wearer's trade.
enum class Mark { Science, Officer, Envoy, Colonel };
enum class Hair { Short, Long, Bun, Cap };

void badge(QPainter& p, const QColor& rim, Hair hair, Mark mark) {
    // The ring's stops start at 0.82 of the 48-unit radius, about 39.4 units, so the first stop
    // falls just outside the 39-unit inner disc that is painted over it.
    QRadialGradient ring(50, 50, 48);
    ring.setColorAt(0.82, rim.darker(200));
    ring.setColorAt(0.9, rim.lighter(120));
    ring.setColorAt(1, rim.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QPointF(50, 50), 47, 47);
    QRadialGradient inner(50, 40, 42);
    inner.setColorAt(0, QColor(16, 60, 80));
    inner.setColorAt(1, Abyss);
    p.setBrush(inner);
    p.drawEllipse(QPointF(50, 50), 39, 39);

    // The save and restore bracket the clip, so the bust is cut to the 39-unit disc and the chest
    // mark drawn after it is not clipped.
    p.save();
    QPainterPath clip;
    clip.addEllipse(QPointF(50, 50), 39, 39);
    p.setClipPath(clip);
    const QColor skin(150, 196, 210);
    const QColor shade(70, 110, 124);
    QLinearGradient body(0, 62, 0, 96);
    body.setColorAt(0, rim.darker(110));
    body.setColorAt(1, rim.darker(300));
    p.setBrush(body);
    p.drawPath(shoulders(68));
    // Long hair is a rounded block painted before the face, so the face covers its middle and only
    // the sides show.
    if (hair == Hair::Long) {
        p.setBrush(shade);
        p.drawRoundedRect(QRectF(34, 28, 32, 40), 14, 14);
    }
    QLinearGradient face(0, 26, 0, 62);
    face.setColorAt(0, skin);
    face.setColorAt(1, shade);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(44, 52, 12, 14), 4, 4);
    p.drawEllipse(QPointF(50, 44), 13, 15);
    p.setBrush(shade.darker(150));
    // Short and Long share the same crown of hair; Long differs only by the block drawn earlier.
    switch (hair) {
    case Hair::Short:
    case Hair::Long: {
        QPainterPath top;
        top.moveTo(36, 44);
        top.cubicTo(34, 24, 66, 24, 64, 44);
        top.cubicTo(60, 34, 42, 34, 36, 44);
        p.drawPath(top);
        break;
    }
    case Hair::Bun:
        p.drawEllipse(QPointF(50, 26), 7, 6);
        p.drawChord(QRectF(37, 29, 26, 22), 0, 180 * 16);
        break;
    // The cap takes the badge's rim colour, darkened, with a lighter stud on its front.
    case Hair::Cap:
        p.setBrush(rim.darker(180));
        p.drawChord(QRectF(35, 26, 30, 22), 0, 180 * 16);
        p.drawRect(QRectF(33, 36, 34, 4));
        p.setBrush(rim.lighter(130));
        p.drawEllipse(QPointF(50, 31), 2.5, 2.5);
        break;
    }
    p.restore();

    // The trade mark on the chest.
    p.setPen(QPen(Glow, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (mark) {
    case Mark::Science:
        p.drawEllipse(QPointF(50, 80), 5, 5);
        p.drawEllipse(QPointF(50, 80), 1, 1);
        break;
    case Mark::Officer:
        p.drawPolyline(QPolygonF({QPointF(43, 77), QPointF(50, 83), QPointF(57, 77)}));
        break;
    case Mark::Colonel:
        // The colonel's mark is two of the officer's chevrons, stacked 6 units apart.
        for (const qreal y : {74.0, 80.0})
            p.drawPolyline(QPolygonF({QPointF(43, y), QPointF(50, y + 6), QPointF(57, y)}));
        break;
    case Mark::Envoy:
        p.drawPolygon(QPolygonF({QPointF(50, 73), QPointF(56, 80), QPointF(50, 87), QPointF(44, 80)}));
        break;
    }
}

void city(QPainter& p) {
    QLinearGradient sea(0, 74, 0, 96);
    sea.setColorAt(0, QColor(20, 110, 140));
    sea.setColorAt(1, alpha(Ocean, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRect(QRectF(6, 76, 88, 18));
    const struct {
        qreal x, width, top;
    } towers[] = {{16, 12, 46}, {30, 12, 34}, {44, 12, 10}, {58, 12, 28}, {72, 12, 44}};
    for (const auto& t : towers) {
        QPainterPath tower;
        tower.moveTo(t.x, 78);
        tower.lineTo(t.x, t.top + 6);
        // The control point sits 10 units above the wall ends, which end at top + 6, so each roof
        // is a rounded dome.
        tower.quadTo(t.x + t.width / 2, t.top - 4, t.x + t.width, t.top + 6);
        tower.lineTo(t.x + t.width, 78);
        tower.closeSubpath();
        glowing(p, tower, steel(t.top, 78));
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(Glow, 200));
        // Window bands every 7 units from top + 12 while y < 72. For example, a top of 46 gives
        // bands at 58 and 65, and a top of 10 gives eight bands, from 22 to 71.
        for (qreal y = t.top + 12; y < 72; y += 7)
            p.drawRect(QRectF(t.x + 4, y, t.width - 8, 2));
    }
    // Sits on the tallest tower's roof, which is centred on x = 50 with its top at 10.
    light(p, QPointF(50, 10), 7, Cyan);
    QPainterPath deck;
    deck.addRoundedRect(QRectF(8, 76, 84, 6), 3, 3);
    glowing(p, deck, steel(76, 82));
}

void flask(QPainter& p) {
    QPainterPath glass;
    glass.moveTo(42, 12);
    glass.lineTo(58, 12);
    glass.lineTo(58, 38);
    glass.lineTo(82, 84);
    glass.quadTo(84, 90, 76, 90);
    glass.lineTo(24, 90);
    glass.quadTo(16, 90, 18, 84);
    glass.lineTo(42, 38);
    glass.closeSubpath();
    // The glass is filled with a colour of alpha 200, so the halo behind it shows through a
    // little.
    glowing(p, glass, QColor(10, 40, 56, 200));
    QPainterPath liquid;
    liquid.moveTo(30, 62);
    liquid.lineTo(70, 62);
    liquid.lineTo(80, 84);
    liquid.quadTo(81, 87, 76, 87);
    liquid.lineTo(24, 87);
    liquid.quadTo(19, 87, 20, 84);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(energy(60, 88));
    p.drawPath(liquid);
    p.setBrush(alpha(Qt::white, 200));
    // Bubbles rise from the liquid up into the neck; the top two lie above the liquid's surface at
    // 62.
    for (const QPointF b : {QPointF(44, 74), QPointF(56, 68), QPointF(50, 52), QPointF(53, 40)})
        p.drawEllipse(b, 2.6, 2.6);
    p.setPen(QPen(Cyan, 3));
    p.drawLine(QPointF(38, 12), QPointF(62, 12));
}

void gate(QPainter& p) {
    QRadialGradient horizon(50, 50, 32);
    horizon.setColorAt(0, Glow);
    horizon.setColorAt(0.5, QColor(40, 170, 220));
    horizon.setColorAt(1, QColor(10, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(horizon);
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.setPen(QPen(alpha(Qt::white, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    // Each ripple is squashed to 90% of its width in height.
    for (const qreal r : {10.0, 18.0, 25.0})
        p.drawEllipse(QPointF(50, 50), r, r * 0.9);
    QPainterPath ring;
    // A painter path fills by the odd-even rule by default, so two circles in one path leave the
    // inner one as a hole and only the band between radii 33 and 45 is filled.
    ring.addEllipse(QPointF(50, 50), 45, 45);
    ring.addEllipse(QPointF(50, 50), 33, 33);
    glowing(p, ring, steel(5, 95));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Nine markers 40 degrees apart, starting at 90 degrees (the top). The sine is negated
        // because screen y grows downwards.
        const qreal a = qDegreesToRadians(90.0 + i * 40.0);
        const QPointF dir(qCos(a), -qSin(a));
        const QPointF normal(-dir.y(), dir.x());
        const QPointF base = QPointF(50, 50) + dir * 46;
        const QPointF tip = QPointF(50, 50) + dir * 37;
        p.setBrush(QColor(255, 130, 60));
        // Each marker is a triangle with its base on the ring at radius 46, 10 units wide along
        // the normal, and its tip pointing inward at radius 37.
        p.drawPolygon(QPolygonF({base + normal * 5, base - normal * 5, tip}));
    }
}

void reactor(QPainter& p) {
    // The colour already has alpha 150, so the big halo is fainter than a spot made with plain
    // Cyan.
    light(p, QPointF(50, 50), 40, alpha(Cyan, 150));
    const QPainterPath crystal = polygon({{50, 8}, {66, 30}, {66, 70}, {50, 92}, {34, 70}, {34, 30}});
    QLinearGradient core(34, 0, 66, 0);
    core.setColorAt(0, QColor(30, 160, 200));
    core.setColorAt(0.45, Glow);
    core.setColorAt(1, QColor(20, 110, 150));
    // The rim is Glow rather than the default Cyan, to match the crystal's bright core.
    glowing(p, crystal, core, Glow);
    p.setPen(QPen(alpha(Qt::white, 150), 1.5));
    p.drawLine(QPointF(50, 8), QPointF(50, 92));
    p.drawLine(QPointF(34, 30), QPointF(50, 40));
    p.drawLine(QPointF(66, 30), QPointF(50, 40));
    p.drawLine(QPointF(34, 70), QPointF(50, 60));
    p.drawLine(QPointF(66, 70), QPointF(50, 60));
    for (const qreal y : {24.0, 68.0}) {
        QPainterPath clamp;
        clamp.addRoundedRect(QRectF(24, y, 52, 8), 3, 3);
        glowing(p, clamp, steel(y, y + 8));
    }
}

void crate(QPainter& p) {
    QPainterPath front;
    front.addRect(QRectF(14, 34, 54, 54));
    const QPainterPath top = polygon({{14, 34}, {34, 16}, {88, 16}, {68, 34}});
    const QPainterPath side = polygon({{68, 34}, {88, 16}, {88, 70}, {68, 88}});
    // The side and top are drawn before the front, so the front's rim lies over the edges they
    // share.
    glowing(p, side, QColor(22, 40, 50));
    glowing(p, top, QColor(90, 120, 135));
    glowing(p, front, steel(34, 88));
    p.setPen(QPen(Glow, 2.4));
    p.drawLine(QPointF(14, 61), QPointF(68, 61));
    p.drawLine(QPointF(41, 34), QPointF(41, 88));
    p.drawLine(QPointF(68, 61), QPointF(88, 43));
    p.setPen(QPen(alpha(Cyan, 140), 1.5));
    p.drawRect(QRectF(20, 40, 42, 42));
}

void drums(QPainter& p) {
    // Each drum's shine runs left to right across its own rectangle, lightest at 35% of its width.
    const auto drum = [&p](QRectF r) {
        QPainterPath body;
        body.addRoundedRect(r, 6, 6);
        QLinearGradient shine(r.left(), 0, r.right(), 0);
        shine.setColorAt(0, QColor(26, 70, 86));
        shine.setColorAt(0.35, QColor(120, 190, 210));
        shine.setColorAt(1, QColor(12, 34, 44));
        glowing(p, body, shine);
        p.setPen(QPen(Glow, 2));
        for (const qreal y : {r.top() + r.height() * 0.3, r.top() + r.height() * 0.7})
            p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
        p.setPen(QPen(alpha(Abyss, 200), 1.5));
        p.setBrush(QColor(50, 90, 104));
        // The lid is a 7-unit ellipse set just inside the drum's top.
        p.drawEllipse(QRectF(r.left() + 3, r.top() + 2, r.width() - 6, 7));
    };
    drum(QRectF(10, 52, 38, 40));
    drum(QRectF(52, 52, 38, 40));
    // The third drum sits on top, centred between the two below.
    drum(QRectF(31, 10, 38, 40));
}

QImage icon(const std::function<void(QPainter&)>& draw) {
    // The canvas comes from the shared art helpers, and smoothing is turned on before anything is
    // drawn.
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    smooth(p);
    // Scaling here lets every drawer work in 0 to 100 units whatever the icon's pixel size.
    p.scale(IconSize / 100.0, IconSize / 100.0);
    draw(p);
    return image;
}

bool generateStockIcons(const datagen::Context& context) {
    using B = std::function<void(QPainter&)>;
    // Captures the colour, hair and mark by value, so each badge drawer keeps its own settings
    // after crew returns.
    const auto crew = [](QColor rim, Hair hair, Mark mark) -> B {
        return [=](QPainter& p) { badge(p, rim, hair, mark); };
    };
    // The number in each pair is the N in the file name LogosN.png.
    const std::pair<int, B> icons[] = {
        {0, jumper},
        {1, weapon},
        {2, soldier},
        {3, drones},
        {4, crew(QColor(60, 200, 240), Hair::Long, Mark::Science)},  // Dr. Quenz
        {5, crew(QColor(230, 160, 50), Hair::Short, Mark::Officer)}, // Lt. Marr
        {6, crew(QColor(170, 110, 230), Hair::Long, Mark::Envoy)},   // Sirva
        {7, crew(QColor(80, 210, 130), Hair::Short, Mark::Science)}, // Dr. Halvorn
        {8, crew(QColor(220, 70, 60), Hair::Short, Mark::Officer)},  // Lt. Castell
        {9, crew(QColor(70, 140, 230), Hair::Bun, Mark::Science)},   // Dr. Venko
        {10, crew(QColor(220, 200, 90), Hair::Cap, Mark::Colonel)},  // Cl. Dovran
        {13, city},
        {14, flask},
        {15, gate},
        {16, reactor},
        {17, crate},
        {18, drums},
    };
    bool ok = true;
    // The save comes before `&& ok`, so every icon is still written after a failure, and ok ends
    // false if any save failed.
    for (const auto& [index, draw] : icons)
        ok = savePng(icon(draw), context.output(QStringLiteral("Interface/Stock/Logos%1.png").arg(index))) &&
             ok;
    return ok;
}

// Registers generateStockIcons with datagen under the name "stock icons".
const datagen::Registration registration("stock icons", generateStockIcons);

} // namespace
