/*
 * Paints the program's backdrop scenes with QPainter: a night sky and sea, a city of towers on a
 * round platform, a ship, a ring gate, and indoor rooms seen in one-point perspective. Shared
 * pieces (the gradient builders, the Room perspective helper, light strips, lamp cones and Light
 * glows) are combined by the scene functions, each of which paints straight into the caller's
 * painter inside the given rectangle. All scatter comes from Dice objects seeded with constants or
 * with values derived from fixed data, and every draw advances the sequence, so reordering or
 * adding draws changes everything painted after it. Several helpers change the painter's pen and
 * brush without restoring them, so each step sets what it needs before drawing.
 */
#include "SceneArt.h"

#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace datagen::scene {

using namespace datagen::art;

// Paints a soft glow as a circle filled with a radial gradient: a lightened core whose alpha
// argument is 255 × strength, then 170 × strength at a quarter of the radius, fading to zero at
// the rim. With strength 0.25 the core gets 63, a faint halo. save/restore keeps the caller's pen
// and brush.
void Light(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal strength) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, alpha(colour.lighter(170), int(255 * strength)));
    g.setColorAt(0.25, alpha(colour, int(170 * strength)));
    g.setColorAt(1, alpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

namespace {

// Builds a top-to-bottom gradient over r; each stop's position is a share of the rect's height, 0
// at r.top() and 1 at r.bottom().
QLinearGradient vertical(const QRectF& r, std::initializer_list<std::pair<qreal, QColor>> stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// Same as vertical, but running from r.left() to r.right(), so stop positions are shares of the
// width.
QLinearGradient across(const QRectF& r, std::initializer_list<std::pair<qreal, QColor>> stops) {
    QLinearGradient g(r.topLeft(), r.topRight());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// Radial counterpart: stop positions are shares of radius measured out from centre.
QRadialGradient radial(QPointF centre, qreal radius, std::initializer_list<std::pair<qreal, QColor>> stops) {
    QRadialGradient g(centre, radius);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// The brushed metal of a round body lit from the upper left.
QLinearGradient cylinder(const QRectF& r, qreal light = 1.0) {
    // Each channel is scaled by light and clamped to 0–255, so light above 1 brightens without
    // overflowing: with 1.5 the highlight channels 134 and 150 become 201 and 225, while 0.7 dims
    // them. The stops put the bright band at 30% of the width, left of the middle, and the darkest
    // edge on the right.
    const auto lit = [light](int v) { return int(std::clamp(v * light, 0.0, 255.0)); };
    return across(r, {{0, QColor(lit(16), lit(30), lit(38))},
                      {0.3, QColor(lit(96), lit(134), lit(150))},
                      {0.55, QColor(lit(48), lit(78), lit(92))},
                      {1, QColor(lit(8), lit(16), lit(22))}});
}

// Closing the subpath makes filling and stroking join the last corner back to the first.
QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// A room seen from its middle: the back wall is the area shrunk towards the vanishing point.
struct Room {
    // The front frame of the room, which is also the picture area it fills.
    QRectF area;
    QPointF vanish;
    // The back wall, computed in the constructor; its width relative to area's is the depth ratio
    // that deep() recovers.
    QRectF back;

    // Each corner of the back wall lies on the line from the vanishing point to the matching front
    // corner, at depth of that distance. Example: area (0,0)–(100,100), vanish (50,50), depth 0.5
    // gives back (25,25)–(75,75); depth 1 would make the back wall equal to the front and 0
    // collapses it to the vanishing point.
    Room(const QRectF& whole, QPointF vanishingPoint, qreal depth) : area(whole), vanish(vanishingPoint) {
        const auto toward = [&](QPointF corner) { return vanish + (corner - vanish) * depth; };
        back = QRectF(toward(area.topLeft()), toward(area.bottomRight()));
    }
    // A point at `share` of the way from the front (0) to the back wall (1), along the line from
    // a point of the front frame.
    QPointF deep(QPointF front, qreal share) const {
        // The depth ratio is recovered from the two rectangles; scale then runs linearly from 1 at
        // share 0 to that ratio at share 1. With the example above, share 0.5 gives scale 0.75, so
        // the front corner (0,100) maps to (12.5,87.5). Shares above 1 land behind the back wall.
        const qreal depth = back.width() / area.width();
        const qreal scale = 1 - share * (1 - depth);
        return vanish + (front - vanish) * scale;
    }

    // Paints the surfaces in a fixed order: a full-area ceiling-wall-floor gradient as a base,
    // then the floor and ceiling trapezoids, both side walls, and the back wall last on top, so it
    // covers any seam along the shared edges. Leaves the painter's pen as NoPen and its brush on
    // the back wall's gradient.
    void paintShell(QPainter& p, const QColor& wall, const QColor& floor, const QColor& ceiling) const {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(area, {{0, ceiling}, {0.5, wall}, {1, floor}}));
        p.drawRect(area);
        const QPainterPath floorShape =
            polygon({area.bottomLeft(), area.bottomRight(), back.bottomRight(), back.bottomLeft()});
        // The floor gradient spans only from the back wall's bottom to the front edge: lighter far
        // away, plain floor colour at the front.
        p.setBrush(
            vertical(QRectF(back.bottomLeft(), area.bottomRight()), {{0, floor.lighter(130)}, {1, floor}}));
        p.drawPath(floorShape);
        const QPainterPath ceilingShape =
            polygon({area.topLeft(), area.topRight(), back.topRight(), back.topLeft()});
        // The ceiling is darkest at its front edge and reaches the plain ceiling colour where it
        // meets the back wall.
        p.setBrush(
            vertical(QRectF(area.topLeft(), back.topRight()), {{0, ceiling.darker(140)}, {1, ceiling}}));
        p.drawPath(ceilingShape);
        // Each side wall is shaded by a horizontal gradient between its two x positions, from
        // darker at the front edge to the plain wall colour at the back wall.
        for (const bool left : {true, false}) {
            const QPainterPath side =
                left ? polygon({area.topLeft(), back.topLeft(), back.bottomLeft(), area.bottomLeft()})
                     : polygon({area.topRight(), back.topRight(), back.bottomRight(), area.bottomRight()});
            QLinearGradient shade(left ? area.left() : area.right(), 0, left ? back.left() : back.right(), 0);
            shade.setColorAt(0, wall.darker(170));
            shade.setColorAt(1, wall);
            p.setBrush(shade);
            p.drawPath(side);
        }
        p.setBrush(vertical(back, {{0, wall.darker(120)}, {1, wall}}));
        p.drawRect(back);
    }

    // Lines of the floor running to the back, and lines across it closer together with distance.
    void paintFloorGrid(QPainter& p, const QColor& colour, int runs, int rows) const {
        // The clip keeps the spread-out floor lines inside the room, and restore removes it
        // afterwards.
        p.save();
        p.setClipRect(area);
        // Draws runs + 1 lines, and runs must be above zero since it divides i. Front ends span
        // twice the room's width, from half a width left of the area to half a width right, while
        // rear ends span only the back wall, so the outer lines leave through the sides; t = 0.5
        // joins the middle of the front edge to the middle of the back wall.
        for (int i = 0; i <= runs; ++i) {
            const qreal t = qreal(i) / runs;
            const QPointF front(area.left() - area.width() * 0.5 + t * area.width() * 2, area.bottom());
            const QPointF rear(back.left() + t * back.width(), back.bottom());
            const QPointF frontEdge = front;
            p.setPen(QPen(alpha(colour, 70), 1));
            p.drawLine(frontEdge, rear);
        }
        // Cross lines use share = 1 − (j / rows)^1.8, so they bunch towards the back: with rows
        // 10, j = 1 gives share ≈ 0.984 and j = 10 gives 0, the front edge itself. Alpha grows
        // from about 31 at the back to 90 at the front.
        for (int j = 1; j <= rows; ++j) {
            const qreal share = 1 - std::pow(qreal(j) / rows, 1.8);
            const QPointF l = deep(area.bottomLeft(), share);
            const QPointF r = deep(area.bottomRight(), share);
            p.setPen(QPen(alpha(colour, int(30 + 60 * (1 - share))), 1));
            p.drawLine(l, r);
        }
        p.restore();
    }
};

// A strip of light along a line, glowing.
void lightStrip(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width) {
    // Three strokes of the same line, widest and faintest first (5 × width at alpha 40), then 2.2
    // × width at 110, then a lightened core at the given width, build a halo with a bright centre;
    // round caps let the glow wrap the ends.
    p.save();
    p.setPen(QPen(alpha(colour, 40), width * 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(alpha(colour, 110), width * 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour.lighter(150), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

// A light hanging from the ceiling, its cone falling onto the floor.
void lampCone(QPainter& p, QPointF lamp, qreal floorY, qreal spread, const QColor& colour) {
    // The cone is a trapezoid from a narrow top, 0.16 × spread wide at the lamp, to 2 × spread
    // wide at floorY, filled with a vertical fade from alpha 70 to 0. A faint pool on the floor
    // and a bright spot at the lamp are then laid over it with Light.
    QLinearGradient cone(lamp, QPointF(lamp.x(), floorY));
    cone.setColorAt(0, alpha(colour, 70));
    cone.setColorAt(1, alpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(cone);
    p.drawPath(polygon({lamp + QPointF(-spread * 0.08, 0), lamp + QPointF(spread * 0.08, 0),
                        QPointF(lamp.x() + spread, floorY), QPointF(lamp.x() - spread, floorY)}));
    p.restore();
    Light(p, QPointF(lamp.x(), floorY), spread * 0.9, colour, 0.25);
    Light(p, lamp, spread * 0.18, colour, 0.9);
}

// Where the ringed planet hangs over a view, across.
qreal planetX(const QRectF& area) {
    // Shared by NightSky, NightSea and OpenSea so the planet, its glitter on the streaks and its
    // light path line up: 14% of the width in from the right edge, e.g. 688 for an area 0–800
    // wide.
    return area.right() - area.width() * 0.14;
}

// A window of the outside: the night sea seen through `frame` (a path), horizon at `horizon`.
void outside(QPainter& p, const QPainterPath& frame, qreal horizon, quint32 seed) {
    // Sky and sea are sized to the frame's bounding box and cut to its shape; IntersectClip keeps
    // any clip the caller had already set. The sea gets seed + 1 so it draws a different sequence
    // from the sky.
    const QRectF r = frame.boundingRect();
    p.save();
    p.setClipPath(frame, Qt::IntersectClip);
    NightSky(p, r, horizon, seed);
    NightSea(p, r, horizon, seed + 1);
    p.restore();
}

} // namespace

void NightSky(QPainter& p, const QRectF& area, qreal horizon, quint32 seed) {
    // The sky is the band from the area's top down to horizon; a horizon at or above the top
    // leaves no sky, and the star count falls to zero with it.
    const QRectF sky(area.left(), area.top(), area.width(), horizon - area.top());
    p.setPen(Qt::NoPen);
    p.fillRect(sky,
               vertical(sky, {{0, QColor(2, 5, 16)}, {0.7, QColor(6, 28, 50)}, {1, QColor(18, 70, 96)}}));
    Dice dice{seed};
    // One star per 1400 square pixels, so an 800 × 440 sky gets 251. Stars stay in the top 85% of
    // the sky, leaving the glow near the horizon clear. Brightness is squared, favouring small dim
    // stars: a draw of 0 gives size 0.45 and alpha 50, a draw of 1 gives 1.55 and 240.
    const int stars = int(sky.width() * sky.height() / 1400);
    for (int i = 0; i < stars; ++i) {
        const QPointF star(sky.left() + dice.next() * sky.width(),
                           sky.top() + dice.next() * sky.height() * 0.85);
        const double bright = dice.next();
        p.setBrush(QColor(200, 235, 255, int(50 + 190 * bright * bright)));
        const qreal size = 0.45 + bright * bright * 1.1;
        p.drawEllipse(star, size, size);
    }
    // The ringed planet, high on the right.
    const qreal radius = qMax(6.0, area.width() * 0.04);
    // The planet hangs at planetX, 30% of the way down the sky; its radius is 4% of the area's
    // width but never under 6.
    const QPointF planet(planetX(area), sky.top() + sky.height() * 0.3);
    Light(p, planet, radius * 3, QColor(90, 170, 200), 0.25);
    // The ring is an ellipse 3.6 radii wide and 0.68 high. Its upper half is stroked first, the
    // planet's body then covers the part behind it, and the lower half is stroked last so it
    // passes in front; Qt arc angles are sixteenths of a degree, counter-clockwise from three
    // o'clock.
    const QRectF ring(planet.x() - radius * 1.8, planet.y() - radius * 0.34, radius * 3.6, radius * 0.68);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 220, 235, 120), qMax(1.0, radius * 0.07)));
    p.drawArc(ring, 0, 180 * 16);
    // Centring the gradient up and left of the planet makes its body look lit from that side.
    const QRadialGradient body =
        radial(planet - QPointF(radius * 0.35, radius * 0.35), radius * 1.35,
               {{0, QColor(190, 225, 235)}, {0.6, QColor(90, 140, 160)}, {1, QColor(20, 40, 56)}});
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(planet, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 220, 235, 150), qMax(1.0, radius * 0.07)));
    p.drawArc(ring, 180 * 16, 180 * 16);
    // A band over the bottom 18% of the sky brightens towards the horizon, reaching alpha 80 at
    // the line itself.
    const QRectF haze(sky.left(), horizon - sky.height() * 0.18, sky.width(), sky.height() * 0.18);
    p.fillRect(haze, vertical(haze, {{0, QColor(60, 170, 200, 0)}, {1, QColor(60, 170, 200, 80)}}));
}

void NightSea(QPainter& p, const QRectF& area, qreal horizon, quint32 seed) {
    // The sea fills from horizon to the area's bottom; like the sky it is empty when the horizon
    // is at or below the bottom.
    const QRectF sea(area.left(), horizon, area.width(), area.bottom() - horizon);
    p.fillRect(sea,
               vertical(sea, {{0, QColor(14, 62, 84)}, {0.3, QColor(6, 36, 54)}, {1, QColor(2, 12, 22)}}));
    Dice dice{seed};
    // One streak per 900 square pixels. t is squared for y, so streaks crowd just below the
    // horizon and thin out towards the front; t also sets length, pen width and how far the
    // glitter spreads, so nearer streaks are longer, thicker and catch the planet's light over a
    // wider band. Lengths scale with width / 800 so the look holds at other sizes.
    const int lines = int(sea.width() * sea.height() / 900);
    const qreal planet = planetX(area);
    for (int i = 0; i < lines; ++i) {
        const double t = dice.next();
        const double y = horizon + 1 + t * t * sea.height();
        const double length = (8 + 60 * t + 30 * dice.next()) * sea.width() / 800;
        // x starts up to one length left of the area, so streaks can enter through the left edge
        // as well as leave through the right.
        const double x = sea.left() + dice.next() * (sea.width() + length) - length;
        // Brighter under the planet: its light on the water.
        const double glitter = qExp(-qPow((x + length / 2 - planet) / (sea.width() * 0.07 + 40 * t), 2));
        // The glitter is a Gaussian of the distance from the streak's middle to the planet's x: 1
        // right under it and about 0.37 one spread away, where the spread is 7% of the sea's width
        // plus 40 × t. It lifts red, green and alpha, and its share of alpha falls with t.
        p.setPen(QPen(QColor(90 + int(110 * glitter), 200 + int(40 * glitter), 230,
                             int(18 + 50 * dice.next() + 120 * glitter * (1 - t * 0.5))),
                      0.7 + t * 1.3));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

// City ---------------------------------------------------------------------------------------------

namespace {

constexpr qreal Tilt = 0.22; // how flat the round platform looks from the shore

// One building of the city; positions and sizes are multiplied by the city height h when painted,
// and z is also flattened by Tilt.
struct Tower {
    qreal x, z;   // on the platform, in city heights; z grows away from the viewer
    qreal width;  // in city heights
    qreal height; // in city heights
    // spire adds a mast with a Cyan light on top; crown widens the roof into a flared cap.
    bool spire;
    bool crown;
};

// Builds the same 53 towers on each call from the fixed seed 2718: a central spire, a ring of six
// tall towers, and 46 scattered ones. The list is sorted by descending z, so painting in order
// puts far towers first and near ones over them.
std::vector<Tower> cityPlan() {
    std::vector<Tower> towers;
    Dice dice{2718};
    towers.push_back({0, 0.02, 0.075, 0.9, true, true}); // the central spire
    for (int i = 0; i < 6; ++i) {
        // Six towers 60° apart at radius 0.13, turned by 0.4 radians, all with spire and crown and
        // heights from 0.5 up.
        const qreal a = i * M_PI / 3 + 0.4;
        towers.push_back({0.13 * qCos(a), 0.13 * qSin(a), 0.05, 0.5 + 0.16 * dice.next(), true, true});
    }
    for (int i = 0; i < 46; ++i) {
        // The square root of the draw spreads towers evenly over the disc's area between radius
        // 0.2 and 0.8 instead of crowding the middle. fall shrinks heights outward: r = 0.2 gives
        // about 0.88 and r = 0.8 about 0.13, so edge towers stay low. Draws inside the braced list
        // are taken left to right, which the language guarantees for braced initialisers.
        const qreal r = 0.2 + 0.6 * std::sqrt(dice.next());
        const qreal a = dice.next() * 2 * M_PI;
        const qreal fall = qExp(-r * r * 3.2);
        towers.push_back({r * qCos(a) * 1.15, r * qSin(a) * 0.8, 0.03 + 0.035 * dice.next(),
                          0.07 + 0.5 * fall * (0.6 + 0.6 * dice.next()), dice.next() > 0.7,
                          dice.next() > 0.8});
    }
    std::sort(towers.begin(), towers.end(), [](const Tower& a, const Tower& b) { return a.z > b.z; });
    return towers;
}

// Where a point of the platform stands on the picture.
QPointF onPlatform(QPointF centre, qreal h, qreal x, qreal z) {
    // x scales by h across, while z scales by h × Tilt and goes up the picture, so a step away
    // from the viewer moves only 0.22 as far: with h = 100, z = 0.5 lands 11 pixels above centre.
    return centre + QPointF(x * h, -z * h * Tilt);
}

void paintTower(QPainter& p, const Tower& t, QPointF centre, qreal h) {
    // haze grows with z and is capped at 0.45: z of −0.6 or nearer gives 0, and from about 0.69 on
    // it is at the cap. It dims the metal, windows, bands and spire light by 1 − haze.
    const qreal haze = qBound(0.0, (t.z + 0.6) * 0.35, 0.45); // the far side fades into the night
    const qreal w = t.width * h;
    const QPointF foot = onPlatform(centre, h, t.x, t.z);
    const qreal top = foot.y() - t.height * h;
    const QRectF body(foot.x() - w / 2, top, w, foot.y() - top);
    p.setPen(Qt::NoPen);
    p.setBrush(cylinder(body, 1 - haze));
    p.drawRect(body);
    // The ellipse at the foot rounds off the bottom of the rect with the platform's Tilt, so the
    // tower reads as a cylinder.
    p.drawEllipse(QPointF(foot.x(), foot.y()), w / 2, w * Tilt / 2);

    // Seeded by where the tower stands; left of the middle the sum is negative, so it wraps through 64 bits.
    Dice dice{quint32(qint64(t.x * 100000 + t.z * 7000 + t.height * 1000 + 5000))};
    // Window cells step by at least 2.2 pixels, rows 1.7 steps apart and columns 1.2, inset from
    // both sides and clear of the top two steps and the foot. A cell is skipped on a draw below
    // 0.55, otherwise it takes warm white or Glow and a random brightness, all from the tower's
    // own dice, so one tower's windows do not depend on the others.
    const qreal step = qMax(2.2, h * 0.011);
    for (qreal y = top + step * 2; y < foot.y() - step; y += step * 1.7) {
        for (qreal x = body.left() + w * 0.2; x < body.right() - w * 0.15; x += step * 1.2) {
            if (dice.next() < 0.55) continue;
            const QColor colour = dice.next() > 0.3 ? QColor(255, 222, 150) : Glow;
            p.setBrush(alpha(colour, int((120 + 120 * dice.next()) * (1 - haze))));
            p.drawRect(QRectF(x, y, step * 0.45, step * 0.6));
        }
    }
    // Only towers taller than 0.3 get two bright bands, at 38% and 72% of their height; the arc
    // from 180° sweeping 180° is the lower half of the ellipse, the side facing the viewer.
    if (t.height > 0.3) {
        p.setBrush(Qt::NoBrush);
        for (const qreal share : {0.38, 0.72}) {
            const qreal y = foot.y() - t.height * h * share;
            p.setPen(QPen(alpha(Cyan, int(220 * (1 - haze))), qMax(1.0, w * 0.09)));
            p.drawArc(QRectF(body.left(), y - w * Tilt / 2, w, w * Tilt), 180 * 16, 180 * 16);
        }
    }
    // Crowned roofs are 1.6 widths across, with a trapezoid flaring from 0.9 widths below the top
    // out to the cap; plain roofs keep the tower's width. Either way a flat elliptical cap, lit
    // from the left, closes the top.
    const qreal roofHalf = t.crown ? w * 0.8 : w / 2;
    if (t.crown) {
        p.setPen(Qt::NoPen);
        p.setBrush(cylinder(QRectF(foot.x() - roofHalf, top, roofHalf * 2, w), 1 - haze));
        p.drawPath(polygon({QPointF(body.left(), top + w * 0.9), QPointF(foot.x() - roofHalf, top),
                            QPointF(foot.x() + roofHalf, top), QPointF(body.right(), top + w * 0.9)}));
    }
    const QRadialGradient roof = radial(QPointF(foot.x() - roofHalf * 0.3, top), roofHalf * 1.3,
                                        {{0, QColor(150, 190, 205)}, {1, QColor(40, 60, 72)}});
    p.setPen(Qt::NoPen);
    p.setBrush(roof);
    p.drawEllipse(QPointF(foot.x(), top), roofHalf, roofHalf * Tilt);
    // The spire is a mast 2.2 widths tall above the roof, with a Cyan light at its tip at least 3
    // pixels in radius.
    if (t.spire) {
        const QPointF tip(foot.x(), top - w * 2.2);
        p.setPen(QPen(QColor(140, 180, 196), qMax(1.0, w * 0.1)));
        p.drawLine(QPointF(foot.x(), top), tip);
        Light(p, tip, qMax(3.0, w * 0.6), Cyan, 1 - haze);
    }
}

} // namespace

// Paints the city into its own layer so it can be mirrored into the sea, then lays the layer over
// that reflection. bounds runs 1.1 h either side of base, from 1.15 h above it to 0.3 h below;
// centre is base in layer coordinates, (110, 115) for h = 100. The deck is an ellipse rx across
// and rz = 0.9 h × Tilt deep, 19.8 for h = 100.
void CityOfTowers(QPainter& p, QPointF base, qreal height, qreal seaBottom) {
    const qreal h = height;
    const QRectF bounds(base.x() - h * 1.1, base.y() - h * 1.15, h * 2.2, h * 1.45);
    // int() truncates the size, and the two extra pixels leave room for the shapes' edges.
    QImage layer = canvas(int(bounds.width()) + 2, int(bounds.height()) + 2);
    const QPointF centre = base - bounds.topLeft();
    const qreal rx = h * 0.95;
    const qreal rz = h * 0.9 * Tilt;
    {
        QPainter c(&layer);
        smooth(c);
        // The platform: its lit rim standing out of the water, then its deck.
        const qreal thick = h * 0.045;
        // The rim is the deck ellipse pushed down by thick, joined to a rect between the two
        // ellipse centres; simplified() merges the overlapping pieces into one outline. The deck
        // drawn next covers the top, leaving only the lit band of the side.
        QPainterPath side;
        side.addEllipse(centre + QPointF(0, thick), rx, rz);
        side.addRect(QRectF(centre.x() - rx, centre.y(), rx * 2, thick));
        c.setPen(Qt::NoPen);
        c.setBrush(vertical(QRectF(centre.x() - rx, centre.y(), rx * 2, thick + rz),
                            {{0, QColor(60, 80, 92)}, {1, QColor(14, 22, 28)}}));
        c.drawPath(side.simplified());
        const QRadialGradient deck = radial(centre - QPointF(rx * 0.2, rz * 0.5), rx,
                                            {{0, QColor(62, 84, 96)}, {1, QColor(24, 36, 44)}});
        c.setPen(QPen(alpha(Cyan, 170), 1.2));
        c.setBrush(deck);
        c.drawEllipse(centre, rx, rz);
        // Ring roads and the avenues from the middle, lit faintly.
        c.setBrush(Qt::NoBrush);
        // Two ring roads at 35% and 68% of the deck, and six avenues 60° apart from 20% to 95% of
        // the way out.
        for (const qreal share : {0.35, 0.68}) {
            c.setPen(QPen(alpha(Cyan, 60), 1));
            c.drawEllipse(centre, rx * share, rz * share);
        }
        for (int i = 0; i < 6; ++i) {
            const qreal a = i * M_PI / 3 + 0.15;
            c.setPen(QPen(alpha(Cyan, 45), 1));
            c.drawLine(centre + QPointF(qCos(a) * rx * 0.2, qSin(a) * rz * 0.2),
                       centre + QPointF(qCos(a) * rx * 0.95, qSin(a) * rz * 0.95));
        }
        // Forty rim lights 9° apart, half the rim's thickness below the deck's edge, each at least
        // 2 pixels in radius.
        for (int i = 0; i < 40; ++i) {
            const qreal a = i * M_PI / 20;
            if (qSin(a) < -0.05) continue; // only the near half of the rim shows its lights
            Light(c, centre + QPointF(qCos(a) * rx, qSin(a) * rz + thick * 0.5), qMax(2.0, h * 0.008), Glow,
                  0.9);
        }
        // The plan is rebuilt on every call, and its far-first order decides which towers overlap
        // which.
        for (const Tower& t : cityPlan())
            paintTower(c, t, centre, h);
    }
    // The sea mirrors the city, broken by the swell.
    const qreal waterline = centre.y() + rz + h * 0.045;
    // waterline is the rim's bottom in layer coordinates, 139.3 for h = 100. The reflection goes
    // down no more rows than there are above the waterline, and no farther than seaBottom; when
    // seaBottom is above the waterline, depth is zero or less and the loop paints nothing, so fade
    // never divides by it.
    const int depth = int(qMin<qreal>(seaBottom - (bounds.top() + waterline), waterline));
    // Every second row, a 2-pixel strip at row below the waterline copies the strip just as far
    // above it, flipping the picture. Each strip is shifted sideways by a sine whose swing grows
    // with row, and its opacity falls quadratically from 0.3, e.g. 0.075 half way down.
    for (int row = 0; row < depth; row += 2) {
        const qreal fade = 1 - qreal(row) / depth;
        const qreal shift = qSin(row * 0.45) * (1 + row * 0.04);
        p.setOpacity(0.3 * fade * fade);
        p.drawImage(QRectF(bounds.left() + shift, bounds.top() + waterline + row, layer.width(), 2), layer,
                    QRectF(0, waterline - row - 2, layer.width(), 2));
    }
    // Opacity returns to 1 before the city itself is painted over its reflection, and the painter
    // is left at 1 whatever it was on entry.
    p.setOpacity(1);
    p.drawImage(bounds.topLeft(), layer);
}

// Ship and gate ------------------------------------------------------------------------------------

void Jumper(QPainter& p, QPointF centre, qreal length) {
    // The ship is drawn in a 100-unit design space centred on centre with the nose towards +x;
    // save/restore undoes the translate and scale. Parts go from far to near: far pod and fin,
    // near pod, hull, canopy, then details and lights.
    p.save();
    p.translate(centre);
    const qreal scale = length / 100.0;
    p.scale(scale, scale);
    // Designed on a 100-unit length, nose at +50; lines keep their width in pixels.
    const auto px = [scale](qreal pixels) { return pixels / scale; };
    // The metal gradient runs from −14 to 10 on y in design units, putting its highlight on the
    // upper hull.
    QLinearGradient metal(0, -14, 0, 10);
    metal.setColorAt(0, QColor(170, 196, 208));
    metal.setColorAt(0.3, QColor(96, 120, 134));
    metal.setColorAt(0.65, QColor(46, 62, 74));
    metal.setColorAt(1, QColor(16, 24, 30));
    QLinearGradient dark(0, -14, 0, 14);
    dark.setColorAt(0, QColor(70, 90, 102));
    dark.setColorAt(1, QColor(12, 18, 24));

    // The far engine pod, behind the hull, and the engines' glow.
    Light(p, QPointF(-49, 2), 12, Cyan, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(-40, 2, 40, 8), 4, 4);
    // The upper fin.
    p.setPen(QPen(alpha(Cyan, 150), px(1)));
    p.setBrush(dark);
    p.drawPath(polygon({{-44, -6}, {-37, -17}, {-30, -17}, {-25, -7}}));
    // The near engine pod, under the hull.
    QPainterPath pod;
    pod.addRoundedRect(QRectF(-46, 4, 44, 9), 4.5, 4.5);
    QLinearGradient podMetal(0, 4, 0, 13);
    podMetal.setColorAt(0, QColor(120, 146, 160));
    podMetal.setColorAt(1, QColor(20, 30, 38));
    p.setPen(QPen(alpha(Cyan, 160), px(1)));
    p.setBrush(podMetal);
    p.drawPath(pod);
    p.setPen(QPen(alpha(Glow, 200), px(1.2)));
    p.drawLine(QPointF(-40, 10.5), QPointF(-8, 10.5));
    Light(p, QPointF(-46, 8.5), 6, Cyan, 1);
    // Hull.
    QPainterPath hull;
    // Four cubic segments: along the top from the tail at (−48, −2) to the nose at (51, 0.5), then
    // back along the belly. The path is stroked once wide and faint as a glow, then filled with
    // metal under a sharper Cyan outline.
    hull.moveTo(-48, -2);
    hull.cubicTo(-40, -11, -6, -13, 24, -8.5);
    hull.cubicTo(38, -6.5, 47, -3, 51, 0.5);
    hull.cubicTo(44, 5, 20, 7.5, -10, 7.5);
    hull.cubicTo(-34, 7.5, -46, 5, -48, -2);
    p.setPen(QPen(alpha(Cyan, 50), px(5)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hull);
    p.setPen(QPen(alpha(Cyan, 220), px(1.2)));
    p.setBrush(metal);
    p.drawPath(hull);
    // A sheen along the back, and the shade of the belly.
    p.setPen(QPen(QColor(255, 255, 255, 70), px(2), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-36, -7.5), QPointF(18, -9.5));
    // Canopy.
    QPainterPath canopy;
    canopy.moveTo(18, -9);
    canopy.cubicTo(28, -11, 38, -7.5, 44, -2.5);
    canopy.lineTo(30, -2.5);
    canopy.cubicTo(26, -4.5, 22, -6.5, 18, -9);
    // The canopy's glass runs from Glow at its top to a deeper blue at its base.
    QLinearGradient glass(0, -11, 0, -2);
    glass.setColorAt(0, Glow);
    glass.setColorAt(1, QColor(20, 130, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(canopy);
    // Portholes, seams and the side door.
    p.setBrush(alpha(Glow, 200));
    // Five portholes 7 units apart, from x = −26 to 2.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(-26 + i * 7, -3.5), 1.1, 1.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(16, 28, 36, 200), px(1)));
    // Two upright seams and the door outline, then a Glow line along the side.
    p.drawLine(QPointF(-30, -8.5), QPointF(-30, 7));
    p.drawLine(QPointF(6, -10.5), QPointF(6, 7.5));
    p.drawRoundedRect(QRectF(-2, -6, 6, 11), 1, 1);
    p.setPen(QPen(alpha(Glow, 180), px(1.2)));
    p.drawLine(QPointF(-42, 2.5), QPointF(40, 1.5));
    // Running lights.
    Light(p, QPointF(50, 0.5), 2.5, QColor(255, 90, 70), 0.9);
    Light(p, QPointF(-33, -17), 2.2, Cyan, 1);
    p.restore();
}

// When open, the event horizon fills the inner disc first so the ring covers its edge; then come
// the ring, the glyph band, the chevrons and finally the two rim outlines. inner is 0.76 of
// radius, and open also raises the inner rim line's alpha from 70 to 160.
void RingGate(QPainter& p, QPointF centre, qreal radius, bool open) {
    const qreal inner = radius * 0.76;
    if (open) {
        const QRadialGradient horizon = radial(centre, inner,
                                               {{0, QColor(215, 250, 255)},
                                                {0.25, QColor(110, 220, 250)},
                                                {0.7, QColor(24, 120, 190)},
                                                {1, QColor(10, 50, 110)}});
        p.setPen(Qt::NoPen);
        p.setBrush(horizon);
        p.drawEllipse(centre, inner, inner);
        // Ripples of the event horizon, soft and uneven.
        Dice dice{515};
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 9; ++i) {
            const qreal r = inner * (0.12 + 0.85 * dice.next());
            const qreal wobble = inner * 0.03 * (dice.next() - 0.5);
            const QPointF at = centre + QPointF(wobble, wobble * 0.6);
            p.setPen(
                QPen(QColor(210, 248, 255, int(18 + 30 * dice.next())), inner * (0.02 + 0.03 * dice.next())));
            p.drawEllipse(at, r, r * (0.96 + 0.04 * dice.next()));
            p.setPen(QPen(QColor(230, 252, 255, int(40 + 50 * dice.next())), qMax(1.0, inner * 0.005)));
            p.drawEllipse(at, r, r * (0.96 + 0.04 * dice.next()));
        }
        // A soft white sheen, up and left of the centre, lies over the horizon.
        const QRadialGradient sheen = radial(centre - QPointF(inner * 0.3, inner * 0.35), inner * 0.6,
                                             {{0, QColor(255, 255, 255, 90)}, {1, QColor(255, 255, 255, 0)}});
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawEllipse(centre, inner, inner);
    }
    // The ring: dark metal, lit on its rims.
    QPainterPath ring;
    // Two concentric circles in one path fill as an annulus under QPainterPath's default odd-even
    // rule, leaving the inner disc, and any horizon there, uncovered.
    ring.addEllipse(centre, radius, radius);
    ring.addEllipse(centre, inner, inner);
    QRadialGradient metal(centre, radius);
    // Stops are placed in terms of the ring: inner / radius = 0.76 is its inner edge and the
    // midpoint is 0.88, so the highlight sits at 0.84 and a darker band at 0.90, giving a raised
    // ridge before the rim darkens.
    metal.setColorAt(inner / radius, QColor(20, 28, 34));
    metal.setColorAt((inner / radius + 1) / 2 - 0.04, QColor(70, 88, 100));
    metal.setColorAt((inner / radius + 1) / 2 + 0.02, QColor(44, 58, 68));
    metal.setColorAt(1, QColor(12, 18, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(ring);
    // The glyph band, a groove with the 36 glyphs.
    const qreal bandOuter = radius * 0.92;
    const qreal bandInner = radius * 0.81;
    // The glyph band is a dark annulus from 0.81 to 0.92 of the radius, outlined along both edges.
    QPainterPath band;
    band.addEllipse(centre, bandOuter, bandOuter);
    band.addEllipse(centre, bandInner, bandInner);
    p.setBrush(QColor(14, 22, 28));
    p.drawPath(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 112, 126), qMax(1.0, radius * 0.006)));
    p.drawEllipse(centre, bandOuter, bandOuter);
    p.drawEllipse(centre, bandInner, bandInner);
    // mid is the band's centre line and glyph the half-size of a glyph, 30% of the band's width.
    const qreal mid = (bandOuter + bandInner) / 2;
    const qreal glyph = (bandOuter - bandInner) * 0.3;
    // Seed 3636 fixes the glyph set, and glyphs draw in order, so an extra draw for one glyph
    // changes every glyph after it.
    Dice dice{3636};
    for (int g = 0; g < 36; ++g) {
        // Glyph g sits at 90° − 10g − 5°, counter-clockwise with y flipped for the screen, so
        // glyph 0 is 5° right of the top and the rest go clockwise; the rotation turns each
        // glyph's local +y towards the centre.
        const qreal a = qDegreesToRadians(90.0 - g * 10.0 - 5.0);
        const QPointF at = centre + QPointF(qCos(a), -qSin(a)) * mid;
        p.save();
        p.translate(at);
        p.rotate(-qRadiansToDegrees(a) + 90);
        p.setPen(QPen(alpha(Cyan, 200), qMax(0.8, glyph * 0.16), Qt::SolidLine, Qt::RoundCap));
        // Each glyph: a few strokes and a dot, the same at every build.
        const int strokes = 2 + int(dice.next() * 2);
        for (int s = 0; s < strokes; ++s) {
            const QPointF a1(dice.between(-1, 1) * glyph, dice.between(-1, 1) * glyph);
            const QPointF a2(dice.between(-1, 1) * glyph, dice.between(-1, 1) * glyph);
            p.drawLine(a1, a2);
        }
        if (dice.next() > 0.4)
            p.drawEllipse(QPointF(0, dice.between(-0.6, 0.6) * glyph), glyph * 0.3, glyph * 0.3);
        p.restore();
    }
    // Nine chevrons on the outer edge, lit.
    for (int c = 0; c < 9; ++c) {
        // Chevron c sits 40° further clockwise, starting at the top. Each is a triangle with its
        // base just outside the rim at 1.06 radius, 0.15 radius wide, and its tip pointing in at
        // 0.86; side is out turned a quarter, the base's direction. Its orange lamp and small
        // triangle sit at 0.985 radius.
        const qreal a = qDegreesToRadians(90.0 - c * 40.0);
        const QPointF out(qCos(a), -qSin(a));
        const QPointF side(-out.y(), out.x());
        const QPointF tip = centre + out * (radius * 0.86);
        const QPointF baseLeft = centre + out * (radius * 1.06) + side * (radius * 0.075);
        const QPointF baseRight = centre + out * (radius * 1.06) - side * (radius * 0.075);
        QLinearGradient block(centre + out * radius * 1.06, tip);
        block.setColorAt(0, QColor(60, 74, 84));
        block.setColorAt(1, QColor(24, 32, 38));
        p.setPen(QPen(QColor(10, 14, 18), 1));
        p.setBrush(block);
        p.drawPath(polygon({baseLeft, baseRight, tip}));
        const QPointF lamp = centre + out * (radius * 0.985);
        Light(p, lamp, radius * 0.07, QColor(255, 120, 60), 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 190, 140));
        p.drawPath(polygon({lamp + side * radius * 0.028 + out * radius * 0.02,
                            lamp - side * radius * 0.028 + out * radius * 0.02, lamp - out * radius * 0.03}));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 150, 165, 160), qMax(1.0, radius * 0.008)));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(150, 230, 255, open ? 160 : 70), qMax(1.0, radius * 0.01)));
    p.drawEllipse(centre, inner, inner);
}

// Scenes -------------------------------------------------------------------------------------------

void CityAtSea(QPainter& p, const QRectF& area) {
    // Horizon at 55% of the height; the city is 46% of the height tall, its base 6% of the width
    // left of centre and 5% of the height below the horizon, and its reflection may run to the
    // bottom.
    const qreal horizon = area.top() + area.height() * 0.55;
    NightSky(p, area, horizon, 11);
    NightSea(p, area, horizon, 12);
    CityOfTowers(p, QPointF(area.center().x() - area.width() * 0.06, horizon + area.height() * 0.05),
                 area.height() * 0.46, area.bottom());
}

void OpenSea(QPainter& p, const QRectF& area) {
    // Order matters here: sky, then the dawn glow over the sky's lower fifth ending exactly at the
    // horizon, then the sea from the horizon down.
    const qreal horizon = area.top() + area.height() * 0.46;
    NightSky(p, area, horizon, 31);
    // Dawn on the horizon.
    const QRectF dawn(area.left(), horizon - area.height() * 0.2, area.width(), area.height() * 0.2);
    p.fillRect(dawn, vertical(dawn, {{0, QColor(40, 150, 170, 0)}, {1, QColor(90, 200, 210, 110)}}));
    // The far city then is 7% of the height tall with its base one pixel under the horizon, and
    // seaBottom at horizon + 20 stops its reflection 20 pixels below the horizon.
    NightSea(p, area, horizon, 32);
    // A far city on the horizon.
    CityOfTowers(p, QPointF(area.left() + area.width() * 0.2, horizon + 1), area.height() * 0.07,
                 horizon + 20);
    // The planet's light laid on the water, down to the shore.
    const qreal planet = planetX(area);
    // A column 16% of the width wide, centred under the planet and running from the horizon to the
    // bottom, is clear at both sides with alpha 40 in the middle.
    QLinearGradient path(planet - area.width() * 0.08, 0, planet + area.width() * 0.08, 0);
    path.setColorAt(0, QColor(120, 220, 240, 0));
    path.setColorAt(0.5, QColor(120, 220, 240, 40));
    path.setColorAt(1, QColor(120, 220, 240, 0));
    p.fillRect(QRectF(planet - area.width() * 0.08, horizon, area.width() * 0.16, area.bottom() - horizon),
               path);
    // The swell in front: uneven rolling ridges, their crests lit and broken into foam.
    Dice dice{33};
    // swell sums three sines, the main one with a period of wave pixels and two faster ones at
    // half and quarter strength, so it lies between −1.75 and 1.75 and the ridges roll unevenly;
    // phase keeps ridges from lining up.
    const auto swell = [](qreal x, qreal wave, qreal phase) {
        return qSin(x / wave * 2 * M_PI + phase) + 0.5 * qSin(x / wave * 3.7 + phase * 1.7) +
               0.25 * qSin(x / wave * 9.3 + phase * 3.1);
    };
    // Nine ridges from far (t = 0) to near (t = 1), each painted over those behind: the baseline
    // moves from 8% to 58% of the height below the horizon quadratically, so far ridges crowd
    // together, while amplitude grows from 0.4% to 2.6% of the height and wavelength from 7% to
    // 23% of the width. Each ridge fills to the bottom, hiding the ones behind below its crest.
    for (int i = 0; i < 9; ++i) {
        const qreal t = qreal(i) / 8;
        const qreal y = horizon + area.height() * (0.08 + 0.5 * t * t);
        const qreal amp = area.height() * (0.004 + 0.022 * t);
        const qreal wave = area.width() * (0.07 + 0.16 * t);
        const qreal phase = dice.next() * 6;
        QPainterPath ridge;
        ridge.moveTo(area.left(), area.bottom());
        // Sampling every 6 pixels and running up to 6 past the right edge makes the outline always
        // reach it.
        for (qreal x = area.left(); x <= area.right() + 6; x += 6)
            ridge.lineTo(x, y - amp * swell(x, wave, phase));
        ridge.lineTo(area.right(), area.bottom());
        ridge.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(
            QRectF(area.left(), y - amp, area.width(), area.bottom() - y + amp),
            {{0, QColor(12, 62, 84, 200)}, {0.2, QColor(5, 32, 48, 225)}, {1, QColor(2, 10, 18, 240)}}));
        p.drawPath(ridge);
        // Foam is one segment per 6 pixels wherever the swell is at least 0.55, brighter nearer
        // the front and higher on the crest, plus up to 90 of alpha from a glitter Gaussian under
        // the planet 12% of the width wide.
        for (qreal x = area.left(); x < area.right(); x += 6) {
            const qreal h = swell(x, wave, phase);
            if (h < 0.55) continue; // foam only near the tops
            const qreal glitter = qExp(-qPow((x - planet) / (area.width() * 0.12), 2));
            p.setPen(QPen(QColor(150, 230, 245, int((40 + 90 * t) * (h - 0.4) + 90 * glitter)), 1 + 1.4 * t));
            p.drawLine(QPointF(x, y - amp * h), QPointF(x + 6, y - amp * swell(x + 6, wave, phase)));
        }
    }
}

void GateRoom(QPainter& p, const QRectF& area) {
    // Vanishing point at 56% of the height, back wall 0.55 of the front. Panel lines, floor grid
    // and lights go before the plinth, ramp and gate, and the pillars last, each covering what
    // lies behind it.
    const Room room(area, QPointF(area.center().x(), area.top() + area.height() * 0.56), 0.55);
    room.paintShell(p, QColor(18, 30, 40), QColor(8, 16, 22), QColor(6, 12, 18));
    // Wall panels of the back wall and the pillars either side.
    p.setPen(QPen(QColor(30, 52, 64), 1));
    for (int i = 1; i < 10; ++i) {
        const qreal x = room.back.left() + room.back.width() * i / 10;
        p.drawLine(QPointF(x, room.back.top()), QPointF(x, room.back.bottom()));
    }
    room.paintFloorGrid(p, Cyan, 16, 10);
    // The gate's radius is 28% of the height, and its centre is 1.08 radii above the back wall's
    // floor line, so the ring's bottom clears the floor by 0.08 radius.
    const qreal radius = area.height() * 0.28;
    const QPointF centre(area.center().x(), room.back.bottom() - radius * 1.08);
    // The horizon's light on the floor and walls.
    Light(p, QPointF(centre.x(), room.back.bottom() + area.height() * 0.08), area.width() * 0.42,
          QColor(60, 180, 230), 0.35);
    Light(p, centre, radius * 1.5, QColor(60, 180, 230), 0.35);
    // Plinth and ramp.
    const QRectF plinth(centre.x() - radius * 0.75, centre.y() + radius * 0.95, radius * 1.5, radius * 0.16);
    p.setPen(QPen(alpha(Cyan, 120), 1));
    p.setBrush(vertical(plinth, {{0, QColor(60, 78, 90)}, {1, QColor(16, 24, 30)}}));
    p.drawRect(plinth);
    const QPainterPath ramp = polygon({plinth.bottomLeft() + QPointF(radius * 0.2, 0),
                                       plinth.bottomRight() - QPointF(radius * 0.2, 0),
                                       QPointF(centre.x() + radius * 0.9, area.bottom()),
                                       QPointF(centre.x() - radius * 0.9, area.bottom())});
    p.setBrush(vertical(QRectF(plinth.bottomLeft(), area.bottomRight()),
                        {{0, QColor(40, 56, 66)}, {1, QColor(10, 18, 24)}}));
    p.drawPath(ramp);
    // Seven step lines with t² spacing, close together near the plinth and wider apart and
    // brighter towards the viewer.
    for (int i = 1; i < 8; ++i) {
        const qreal t = qreal(i) / 8;
        const qreal y = plinth.bottom() + (area.bottom() - plinth.bottom()) * t * t;
        const qreal half = radius * (0.55 + 0.35 * t * t);
        p.setPen(QPen(alpha(Cyan, int(40 + 60 * t)), 1));
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    RingGate(p, centre, radius, true);
    // Light pillars either side.
    for (const int side : {-1, 1}) {
        // Pillars stand 1.55 radii either side of the gate, from 4 pixels below the back wall's
        // top to its floor line, each with a light strip inset 10 pixels at both ends.
        const qreal x = centre.x() + side * radius * 1.55;
        const QRectF pillar(x - radius * 0.07, room.back.top() + 4, radius * 0.14,
                            room.back.bottom() - room.back.top() - 4);
        p.setPen(Qt::NoPen);
        p.setBrush(cylinder(pillar, 0.7));
        p.drawRect(pillar);
        lightStrip(p, QPointF(x, pillar.top() + 10), QPointF(x, pillar.bottom() - 10), Cyan, 1.5);
    }
}

void GeneratorHall(QPainter& p, const QRectF& area) {
    // Vanishing point at 42%, back wall 0.62 of the front; three pipes cross the back wall at 12%,
    // 20% and 28% of its height.
    const Room room(area, QPointF(area.center().x(), area.top() + area.height() * 0.42), 0.62);
    room.paintShell(p, QColor(16, 28, 36), QColor(8, 14, 20), QColor(6, 12, 16));
    room.paintFloorGrid(p, Cyan, 20, 12);
    // Pipes along the back wall.
    for (int i = 0; i < 3; ++i) {
        const qreal y = room.back.top() + room.back.height() * (0.12 + i * 0.08);
        const QRectF pipe(room.back.left(), y, room.back.width(), room.back.height() * 0.035);
        p.setPen(Qt::NoPen);
        p.setBrush(
            vertical(pipe, {{0, QColor(80, 104, 118)}, {0.5, QColor(34, 48, 58)}, {1, QColor(10, 16, 20)}}));
        p.drawRect(pipe);
    }
    // Five generators in a row: metal drums round a glass core of glowing zarudiz.
    const qreal floor = area.top() + area.height() * 0.86;
    const qreal height = area.height() * 0.56;
    const qreal width = area.width() * 0.1;
    // Generators share a floor line at 86% of the height and stand at 14%, 32%, 50%, 68% and 86%
    // of the width, each 10% of the width across and 56% of the height tall. Each gets a floor
    // glow, its drum and top ellipse, a wider plinth, the core window with five bars, a conduit up
    // to the area's top, and three status lamps whose third uses Alarm.
    for (int g = 0; g < 5; ++g) {
        const qreal x = area.left() + area.width() * (0.14 + g * 0.18);
        Light(p, QPointF(x, floor), width * 1.8, QColor(60, 220, 230), 0.35);
        const QRectF body(x - width / 2, floor - height, width, height);
        p.setPen(Qt::NoPen);
        p.setBrush(cylinder(body));
        p.drawRect(body);
        p.setBrush(QColor(60, 80, 92));
        p.drawEllipse(QPointF(x, body.top()), width / 2, width * 0.12);
        const QRectF plinth(x - width * 0.65, floor - height * 0.06, width * 1.3, height * 0.06);
        p.setBrush(cylinder(plinth, 0.8));
        p.drawRect(plinth);
        p.drawEllipse(QPointF(x, plinth.bottom()), width * 0.65, width * 0.1);
        // The core window.
        const QRectF core(x - width * 0.2, body.top() + height * 0.14, width * 0.4, height * 0.66);
        // The core is brightest down its middle and darker at both sides, like lit glass.
        QLinearGradient light(core.topLeft(), core.topRight());
        light.setColorAt(0, QColor(10, 90, 110));
        light.setColorAt(0.5, QColor(170, 255, 240));
        light.setColorAt(1, QColor(10, 90, 110));
        p.setBrush(light);
        p.drawRoundedRect(core, width * 0.08, width * 0.08);
        Light(p, core.center(), width * 0.9, QColor(60, 230, 220), 0.45);
        p.setPen(QPen(QColor(20, 40, 48), qMax(1.0, width * 0.04)));
        for (int b = 1; b < 6; ++b) {
            const qreal y = core.top() + core.height() * b / 6;
            p.drawLine(QPointF(core.left(), y), QPointF(core.right(), y));
        }
        // Conduits to the ceiling, and the status lamps.
        p.setPen(Qt::NoPen);
        p.setBrush(
            cylinder(QRectF(x - width * 0.12, area.top(), width * 0.24, body.top() - area.top()), 0.6));
        p.drawRect(QRectF(x - width * 0.12, area.top(), width * 0.24, body.top() - area.top()));
        for (int l = 0; l < 3; ++l)
            Light(p, QPointF(x - width * 0.3 + l * width * 0.3, body.bottom() - height * 0.1), width * 0.07,
                  l == 2 ? Alarm : QColor(80, 255, 140), 1);
    }
    // A catwalk above them.
    const qreal walk = area.top() + area.height() * 0.2;
    // The catwalk at 20% of the height: a rail, posts every 1/60 of the width and 3% of the height
    // tall, a top rail, and a light strip 3 pixels below.
    p.setPen(QPen(QColor(60, 80, 92), 2));
    p.drawLine(QPointF(area.left(), walk), QPointF(area.right(), walk));
    p.setPen(QPen(QColor(40, 56, 66), 1));
    for (qreal x = area.left(); x < area.right(); x += area.width() / 60)
        p.drawLine(QPointF(x, walk), QPointF(x, walk - area.height() * 0.03));
    p.drawLine(QPointF(area.left(), walk - area.height() * 0.03),
               QPointF(area.right(), walk - area.height() * 0.03));
    lightStrip(p, QPointF(area.left(), walk + 3), QPointF(area.right(), walk + 3), Cyan, 1);
}

void Hangar(QPainter& p, const QRectF& area, bool withJumper) {
    // Vanishing point at mid height and back wall half the front, so deep() scales a point's
    // offset from the vanishing point by 1 − share / 2.
    const Room room(area, QPointF(area.center().x(), area.top() + area.height() * 0.5), 0.5);
    room.paintShell(p, QColor(20, 32, 42), QColor(10, 18, 24), QColor(8, 14, 20));
    // The bay door open on the night sea.
    const QRectF door =
        room.back.adjusted(room.back.width() * 0.08, room.back.height() * 0.12, -room.back.width() * 0.08, 0);
    QPainterPath opening;
    opening.addRect(door);
    // The door is the back wall inset 8% at each side and 12% at the top, flush with the floor
    // line; the night scene's horizon is 62% of the way down it, with seed 41.
    outside(p, opening, door.top() + door.height() * 0.62, 41);
    p.setPen(QPen(QColor(70, 92, 106), qMax(2.0, area.width() * 0.004)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(door);
    lightStrip(p, door.topLeft(), door.topRight(), Cyan, 1.2);
    // Arched ribs of the hangar, near to far.
    for (int i = 0; i < 5; ++i) {
        // Five ribs at shares 0, 0.25, 0.5, 0.75 and 1, from the front frame to the back wall. w
        // is 1.8% of the floor's width at that depth, so far ribs are thinner. Each rib is a post
        // that bends inward at its head, dir pointing towards the middle, and a beam 1.5 w tall
        // joins the two heads.
        const qreal share = i / 4.0;
        const QPointF bl = room.deep(area.bottomLeft(), share);
        const QPointF br = room.deep(area.bottomRight(), share);
        const QPointF tl = room.deep(area.topLeft(), share);
        const QPointF tr = room.deep(area.topRight(), share);
        const qreal w = (br.x() - bl.x()) * 0.018;
        p.setPen(Qt::NoPen);
        for (const auto& [foot, head] : {std::pair{bl, tl}, std::pair{br, tr}}) {
            const qreal dir = foot.x() < area.center().x() ? 1 : -1;
            QPainterPath rib;
            rib.moveTo(foot);
            rib.lineTo(foot + QPointF(dir * w, 0));
            rib.lineTo(head + QPointF(dir * w * 3, w * 2));
            rib.lineTo(head + QPointF(dir * w * 6, 0));
            rib.lineTo(head);
            rib.closeSubpath();
            p.setBrush(across(QRectF(foot, head + QPointF(dir * w * 6, 0)).normalized(),
                              {{0, QColor(46, 62, 72)}, {1, QColor(14, 20, 26)}}));
            p.drawPath(rib);
        }
        p.setBrush(QColor(24, 34, 42));
        p.drawRect(QRectF(tl, QPointF(tr.x(), tl.y() + w * 1.5)));
    }
    // The floor grid is painted after the ribs, so its lines cross their feet; the lamps and pad
    // then go on top.
    room.paintFloorGrid(p, Cyan, 14, 9);
    // Overhead lamps.
    for (int i = 0; i < 3; ++i) {
        // Lamps hang at shares 0.15, 0.45 and 0.75, 6% below the front frame's top pushed back in
        // depth; each cone reaches the floor point at the same depth, and its spread of 12% of the
        // width shrinks by up to half with depth.
        const qreal share = 0.15 + i * 0.3;
        const QPointF lamp = room.deep(QPointF(area.center().x(), area.top() + area.height() * 0.06), share);
        const QPointF floor = room.deep(QPointF(area.center().x(), area.bottom()), share);
        lampCone(p, lamp, floor.y(), area.width() * 0.12 * (1 - share * 0.5), QColor(150, 220, 240));
    }
    // The landing pad with its ring of lights.
    const QPointF padCentre(area.center().x(), area.top() + area.height() * 0.8);
    // The pad is an ellipse 60% of the width and 14% of the height around a point at 80% of the
    // height, with a dashed inner ellipse inset 12% on each side.
    const QRectF pad(padCentre.x() - area.width() * 0.3, padCentre.y() - area.height() * 0.07,
                     area.width() * 0.6, area.height() * 0.14);
    p.setPen(QPen(alpha(Cyan, 140), 2));
    p.setBrush(QColor(8, 30, 40, 160));
    p.drawEllipse(pad);
    p.setPen(QPen(alpha(Cyan, 70), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(
        pad.adjusted(pad.width() * 0.12, pad.height() * 0.12, -pad.width() * 0.12, -pad.height() * 0.12));
    // Sixteen lights 22.5° apart on the pad's edge; i % 4 == 0 makes those at 0°, 90°, 180° and
    // 270° orange.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        Light(p, padCentre + QPointF(qCos(a) * pad.width() / 2, qSin(a) * pad.height() / 2),
              area.width() * 0.008, i % 4 == 0 ? QColor(255, 160, 80) : Cyan, 1);
    }
    if (withJumper) {
        // The ship is 40% of the width long, centred 13% of its length above the pad. Struts go
        // first, from 0.1 lengths below that centre at −0.2 and 0.14 lengths along, down to the
        // pad's centre line, then the shadow, then the ship over both.
        const qreal length = area.width() * 0.4;
        const QPointF ship(padCentre.x(), padCentre.y() - length * 0.13);
        // Landing struts and the ship's shadow.
        p.setPen(QPen(QColor(70, 90, 102), qMax(1.5, length * 0.01)));
        for (const qreal x : {-0.2, 0.14})
            p.drawLine(ship + QPointF(x * length, length * 0.1),
                       QPointF(ship.x() + x * length, padCentre.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QPointF(padCentre.x(), padCentre.y()), length * 0.42, length * 0.04);
        Jumper(p, ship, length);
    }
}

void ResearchHall(QPainter& p, const QRectF& area) {
    // Vanishing point at 46%, back wall 0.56 of the front.
    const Room room(area, QPointF(area.center().x(), area.top() + area.height() * 0.46), 0.56);
    room.paintShell(p, QColor(14, 30, 42), QColor(6, 16, 24), QColor(6, 12, 18));
    // Tall arched windows on the sea along the back wall.
    const int windows = 5;
    // With five windows and six gaps of 4% of the back wall, each window is (1 − 0.24) / 5 = 15.2%
    // of the wall wide.
    const qreal gap = room.back.width() * 0.04;
    const qreal w = (room.back.width() - gap * (windows + 1)) / windows;
    for (int i = 0; i < windows; ++i) {
        const QRectF frame(room.back.left() + gap + i * (w + gap), room.back.top() + room.back.height() * 0.1,
                           w, room.back.height() * 0.72);
        QPainterPath arch;
        // The arch rises straight from the bottom corners to w / 2 below the top, then arcTo from
        // 180° sweeping −180° bends over the top in a half circle of diameter w to the right side.
        arch.moveTo(frame.bottomLeft());
        arch.lineTo(frame.left(), frame.top() + w / 2);
        arch.arcTo(QRectF(frame.left(), frame.top(), w, w), 180, -180);
        arch.lineTo(frame.bottomRight());
        arch.closeSubpath();
        QPainterPath view = arch;
        view.translate(0, 0);
        // Each window clips its own night scene to the arch, seeded 51 + i so windows differ; the
        // frame, a central mullion and a transom at 55% of the height are drawn over it.
        outside(p, arch, frame.top() + frame.height() * 0.62, quint32(51 + i));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(70, 100, 116), qMax(1.5, w * 0.04)));
        p.drawPath(arch);
        p.setPen(QPen(QColor(50, 76, 90), qMax(1.0, w * 0.02)));
        p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
        p.drawLine(QPointF(frame.left(), frame.top() + frame.height() * 0.55),
                   QPointF(frame.right(), frame.top() + frame.height() * 0.55));
    }
    // Hexagons on the floor.
    p.save();
    p.setClipPath(
        polygon({area.bottomLeft(), area.bottomRight(), room.back.bottomRight(), room.back.bottomLeft()}));
    // Fourteen rows from the back wall (share 1) to the front edge (share 0). Only y is taken from
    // deep(), whose y depends on the point's y alone, and scale repeats deep()'s formula to shrink
    // each hexagon. Hexagons are flattened to 35% height and set 3 sizes apart, odd rows shifted
    // by 1.5; rows reach 3 sizes past each side so the clip ends them.
    for (int row = 0; row < 14; ++row) {
        const qreal share = 1 - row / 13.0;
        const qreal y = room.deep(QPointF(0, area.bottom()), share).y();
        const qreal scale = 1 - share * (1 - room.back.width() / area.width());
        const qreal size = area.width() * 0.03 * scale;
        p.setPen(QPen(alpha(Cyan, int(25 + 60 * (1 - share))), 1));
        p.setBrush(Qt::NoBrush);
        for (qreal x = area.left() - size * 3 + (row % 2) * size * 1.5; x < area.right() + size * 3;
             x += size * 3) {
            QPolygonF hex;
            for (int k = 0; k < 6; ++k)
                hex << QPointF(x + size * qCos(k * M_PI / 3), y + size * 0.35 * qSin(k * M_PI / 3));
            p.drawPolygon(hex);
        }
    }
    p.restore();
    // Work benches with screens, on both sides.
    for (const int side : {-1, 1}) {
        // Three benches per side at shares 0.2, 0.48 and 0.76, standing on floor points 36% of the
        // width out from the middle; desk and screen sizes use the same depth scale as deep().
        for (int i = 0; i < 3; ++i) {
            const qreal share = 0.2 + i * 0.28;
            const QPointF foot =
                room.deep(QPointF(area.center().x() + side * area.width() * 0.36, area.bottom()), share);
            const qreal scale = 1 - share * (1 - room.back.width() / area.width());
            const QRectF desk(foot.x() - area.width() * 0.09 * scale, foot.y() - area.height() * 0.09 * scale,
                              area.width() * 0.18 * scale, area.height() * 0.05 * scale);
            p.setPen(QPen(alpha(Cyan, 90), 1));
            p.setBrush(vertical(desk, {{0, QColor(60, 80, 92)}, {1, QColor(14, 22, 28)}}));
            p.drawRect(desk);
            const QRectF screen(desk.left() + desk.width() * 0.15, desk.top() - desk.height() * 2.2,
                                desk.width() * 0.7, desk.height() * 1.9);
            p.setBrush(vertical(screen, {{0, QColor(30, 140, 170, 200)}, {1, QColor(8, 50, 70, 200)}}));
            p.drawRect(screen);
            p.setPen(QPen(alpha(Glow, 150), 1));
            // Four lines per screen; (l × 37 + i × 11) % 10 varies their lengths without dice: l =
            // 1, i = 0 gives 7, so the line spans 10% to 72% of the screen's width.
            for (int l = 1; l < 5; ++l) {
                const qreal y = screen.top() + screen.height() * l / 5;
                p.drawLine(
                    QPointF(screen.left() + screen.width() * 0.1, y),
                    QPointF(screen.left() + screen.width() * (0.3 + 0.6 * ((l * 37 + i * 11) % 10) / 10.0),
                            y));
            }
            Light(p, screen.center(), screen.width() * 0.9, Cyan, 0.2);
        }
    }
    // The research column: a shaft of light between two emitters, rings of glyphs round it.
    const QPointF top(area.center().x(), area.top() + area.height() * 0.08);
    const QPointF bottom(area.center().x(), area.top() + area.height() * 0.82);
    // The column runs from 8% to 82% of the height, 10% of the width wide, and is painted over the
    // rest of the room: a floor glow, the shaft with a bright middle fading to clear edges, four
    // rings shrinking downward by 0.2 radius each with dotted front halves, and a cap at each end.
    const qreal radius = area.width() * 0.05;
    const QRectF shaft(top.x() - radius, top.y(), radius * 2, bottom.y() - top.y());
    Light(p, QPointF(bottom.x(), bottom.y()), radius * 6, QColor(60, 200, 240), 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(across(shaft, {{0, QColor(60, 200, 240, 0)},
                              {0.3, QColor(80, 220, 250, 110)},
                              {0.5, QColor(220, 250, 255, 200)},
                              {0.7, QColor(80, 220, 250, 110)},
                              {1, QColor(60, 200, 240, 0)}}));
    p.drawRect(shaft);
    for (int r = 0; r < 4; ++r) {
        const qreal y = shaft.top() + shaft.height() * (0.22 + r * 0.18);
        const qreal rr = radius * (2.2 - r * 0.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(alpha(Glow, 170), qMax(1.0, radius * 0.06)));
        p.drawEllipse(QPointF(top.x(), y), rr, rr * 0.22);
        p.setPen(QPen(alpha(Cyan, 200), qMax(1.0, radius * 0.12), Qt::DotLine));
        p.drawArc(QRectF(top.x() - rr, y - rr * 0.22, rr * 2, rr * 0.44), 180 * 16, 180 * 16);
    }
    for (const QPointF emitter : {top, bottom}) {
        const QRectF cap(emitter.x() - radius * 1.8, emitter.y() - radius * 0.4, radius * 3.6, radius * 0.8);
        p.setPen(QPen(alpha(Cyan, 150), 1));
        // Light 1.5 brightens the caps' metal, with cylinder clamping each channel at 255.
        p.setBrush(cylinder(cap, 1.5));
        p.drawRoundedRect(cap, radius * 0.3, radius * 0.3);
        Light(p, emitter, radius * 1.2, Cyan, 0.8);
    }
}

void Stores(QPainter& p, const QRectF& area) {
    // A deep room: back wall 0.42 of the front, vanishing point at 45%.
    const Room room(area, QPointF(area.center().x(), area.top() + area.height() * 0.45), 0.42);
    room.paintShell(p, QColor(18, 30, 38), QColor(8, 14, 20), QColor(6, 10, 14));
    room.paintFloorGrid(p, Cyan, 12, 10);
    // Racks along both sides of the aisle, shelves of crates, drums and lit containers, painted
    // from the back to the front. A point of a rack's face: `u` along the aisle, `v` up.
    Dice dice{71};
    // Every rack's contents come from seed 71, drawn in painting order, so the layout depends on
    // that order as well.
    const int racks = 5;
    const int levels = 4;
    // Racks go from the back (r = 4) to the front so nearer ones cover farther ones. Rack r spans
    // shares 0.92 r / 5 to 0.92 (r + 0.86) / 5, 86% of its slot, so r = 4 covers 0.736 to about
    // 0.894. f0/t0 are its near bottom and top, f1/t1 its far ones, with the top 16% below the
    // frame's top.
    for (int r = racks - 1; r >= 0; --r) {
        const qreal d0 = 0.92 * r / racks;
        const qreal d1 = 0.92 * (r + 0.86) / racks;
        for (const int side : {-1, 1}) {
            const qreal x = area.center().x() + side * area.width() * 0.36;
            const QPointF f0 = room.deep(QPointF(x, area.bottom()), d0);
            const QPointF f1 = room.deep(QPointF(x, area.bottom()), d1);
            const QPointF t0 = room.deep(QPointF(x, area.top() + area.height() * 0.16), d0);
            const QPointF t1 = room.deep(QPointF(x, area.top() + area.height() * 0.16), d1);
            // at() maps a point of the rack's face into the picture: u blends near to far along
            // the bottom and top edges, then v blends bottom to top, so every shape built from it
            // follows the perspective.
            const auto at = [&](qreal u, qreal v) {
                const QPointF bottom = f0 + (f1 - f0) * u;
                const QPointF top = t0 + (t1 - t0) * u;
                return bottom + (top - bottom) * v;
            };
            const auto quad = [&](qreal u0, qreal u1, qreal v0, qreal v1) {
                return polygon({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)});
            };
            // The rack's back, in shadow.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(6, 12, 16, 220));
            p.drawPath(quad(0, 1, 0, 1));
            // near scales line widths so nearer racks get thicker lines.
            const qreal near = qAbs(f0.y() - t0.y()) / area.height(); // bigger when nearer
            // Four levels, one kind of goods per level, in three bays that leave 3% of u at each
            // side; goods fill from 6% to 78% of each level's height, above its shelf board.
            for (int l = 0; l < levels; ++l) {
                const int kind = int(dice.next() * 3);
                for (int g = 0; g < 3; ++g) {
                    const qreal u0 = g / 3.0 + 0.03;
                    const qreal u1 = (g + 1) / 3.0 - 0.03;
                    const qreal v0 = qreal(l) / levels + 0.015;
                    const qreal v1 = (l + 0.78) / levels;
                    const QPainterPath box = quad(u0, u1, v0, v1);
                    const QRectF bounds = box.boundingRect();
                    p.setPen(QPen(QColor(4, 8, 12), 1));
                    if (kind == 0) { // crates with their braces
                        p.setBrush(vertical(bounds, {{0, QColor(74, 98, 106)}, {1, QColor(28, 42, 48)}}));
                        p.drawPath(box);
                        p.setPen(QPen(QColor(22, 32, 38), qMax(1.0, near * 2)));
                        p.drawLine(at(u0, v0), at(u1, v1));
                        p.drawLine(at(u1, v0), at(u0, v1));
                    } else if (kind == 1) { // drums
                        // Two drums per bay, each 45% of the bay wide, with a Teal band half way
                        // up.
                        for (int d = 0; d < 2; ++d) {
                            const qreal a0 = u0 + (u1 - u0) * d / 2;
                            const qreal a1 = u0 + (u1 - u0) * (d + 0.9) / 2;
                            const QPainterPath drum = quad(a0, a1, v0, v1);
                            p.setPen(QPen(QColor(4, 8, 12), 1));
                            p.setBrush(cylinder(drum.boundingRect(), 0.95));
                            p.drawPath(drum);
                            p.setPen(QPen(alpha(Teal, 220), qMax(1.0, near * 2)));
                            p.drawLine(at(a0, (v0 + v1) / 2), at(a1, (v0 + v1) / 2));
                        }
                    } else { // sealed containers, lit from inside
                        p.setBrush(vertical(bounds, {{0, QColor(40, 100, 120)}, {1, QColor(10, 36, 46)}}));
                        p.drawPath(box);
                        p.setPen(QPen(alpha(Glow, 200), qMax(1.0, near * 2.5)));
                        p.drawLine(at(u0 + 0.04, (v0 + v1) / 2), at(u1 - 0.04, (v0 + v1) / 2));
                    }
                }
                // The shelf board under the goods.
                p.setPen(QPen(QColor(70, 94, 106), qMax(1.0, near * 4)));
                p.drawLine(at(0, qreal(l) / levels), at(1, qreal(l) / levels));
            }
            // Uprights, the near one lit along its edge.
            p.setPen(QPen(QColor(66, 90, 104), qMax(1.0, near * 6)));
            // f0–t0 is the upright nearest the viewer, so it alone is overdrawn with the thin Cyan
            // edge after the far upright and top rail.
            p.drawLine(f0, t0);
            p.drawLine(f1, t1);
            p.drawLine(t0, t1);
            p.setPen(QPen(alpha(Cyan, 140), 1));
            p.drawLine(f0, t0);
        }
    }
    // Lamps down the aisle.
    for (int i = 0; i < 3; ++i) {
        // Aisle lamps at shares 0.1, 0.4 and 0.7, as in the hangar but hung 5% below the top with
        // a spread of 10% of the width.
        const qreal share = 0.1 + i * 0.3;
        const QPointF lamp = room.deep(QPointF(area.center().x(), area.top() + area.height() * 0.05), share);
        const QPointF floor = room.deep(QPointF(area.center().x(), area.bottom()), share);
        lampCone(p, lamp, floor.y(), area.width() * 0.1 * (1 - share * 0.5), QColor(170, 225, 240));
    }
}

} // namespace datagen::scene
