/*
 * Renders the turning-city loop: the towers and platform outline are planned once, then each frame
 * paints sky and sea, draws the city on its own layer, copies that layer upside down row by row
 * into the water at low opacity, adds a haze and finally paints the city over everything. Frame n
 * turns the city by 2π·n/101, so frame 101 would repeat frame 0 and the loop closes smoothly.
 * Random-looking details come from Dice objects with fixed seeds.
 */
#include "Generator.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <vector>

// The turning city: 101 frames, lostcity/TLC (0).ovs to TLC (100).ovs (PNG pictures under the
// game's extension), 305 x 300. A city of towers on a three-armed platform at sea, at night,
// turning once round over the loop.
namespace {

using namespace datagen::art;

constexpr int Width = 305;
constexpr int Height = 300;
constexpr int Frames = 101;
constexpr int Horizon = 118;
constexpr double Pitch = 0.36; // radians: the view looks down on the city
constexpr double Distance = 700;
const QPointF Centre(152, 212); // where the city's axis meets the water

// A cylindrical tower standing on the platform at polar position (radius, angle), in world units
// before projection.
struct Tower {
    double radius, angle; // position on the platform
    double width, height;
    bool spire;
};

// Plans 25 towers: a tall central spire, a ring of six at radius 27 with every other one spired,
// and for each of three arms, 120 degrees apart, four towers shrinking outward plus two on the
// short arm that follows it.
std::vector<Tower> cityPlan() {
    std::vector<Tower> towers;
    Dice dice{7331};
    towers.push_back({0, 0, 15, 168, true});
    for (int i = 0; i < 6; ++i)
        towers.push_back({27, i * M_PI / 3 + 0.3, 11, 78 + 30 * dice.next(), i % 2 == 0});
    for (int arm = 0; arm < 3; ++arm) {
        const double a = arm * 2 * M_PI / 3;
        const double steps[][3] = {{52, 11, 64}, {72, 10, 48}, {92, 9, 34}, {110, 8, 22}};
        for (const auto& s : steps)
            towers.push_back({s[0], a + (dice.next() - 0.5) * 0.08, s[1], s[2] + 14 * dice.next(), false});
        const double b = a + M_PI / 3;
        towers.push_back({48, b, 10, 44 + 16 * dice.next(), dice.next() > 0.5});
        towers.push_back({66, b, 8, 28 + 10 * dice.next(), false});
    }
    return towers;
}

struct Projected {
    QPointF at;
    double scale;
    double depth;
};

// World: x right, y up, z away from the viewer, turned by `turn` about the city's axis.
Projected project(double x, double y, double z, double turn) {
    // The turn rotates about the vertical axis, then the pitch tilts the view down; k is the
    // perspective scale, 1 at depth 0 and 700/800 = 0.875 at depth 100.
    const double X = x * qCos(turn) - z * qSin(turn);
    const double Z = x * qSin(turn) + z * qCos(turn);
    const double up = y * qCos(Pitch) + Z * qSin(Pitch);
    const double depth = Z * qCos(Pitch) - y * qSin(Pitch);
    const double k = Distance / (Distance + depth);
    // Screen y grows downward, hence the subtraction of the height.
    return {QPointF(Centre.x() + X * k, Centre.y() - up * k), k, depth};
}

// The platform's outline on the water: a disc with three long and three short arms.
QPainterPath platformPlan() {
    QPainterPath plan;
    // The long bars at 0, 120 and 240 degrees carry the arms of towers planned in cityPlan, the
    // short ones the towers between them.
    plan.addEllipse(QPointF(0, 0), 62, 62);
    for (int arm = 0; arm < 6; ++arm) {
        const bool lon = arm % 2 == 0;
        QPainterPath piece;
        piece.addRoundedRect(QRectF(0, -13, lon ? 122 : 80, 26), 12, 12);
        plan = plan.united(QTransform().rotateRadians(arm * M_PI / 3).map(piece));
    }
    return plan.simplified();
}

QPolygonF projectedOutline(const QPolygonF& plan, double y, double turn) {
    QPolygonF out;
    // Plan x and y are world x and z; `y` is the height of the outline.
    for (const QPointF& point : plan)
        out << project(point.x(), y, point.y(), turn).at;
    return out;
}

void sky(QPainter& p, int frame) {
    QLinearGradient air(0, 0, 0, Horizon);
    air.setColorAt(0, QColor(2, 5, 16));
    air.setColorAt(0.7, QColor(6, 28, 50));
    air.setColorAt(1, QColor(18, 70, 96));
    p.fillRect(QRectF(0, 0, Width, Horizon), air);
    // Reseeded with the same number for each frame; each star's alpha swings with a sine whose
    // phase is its index.
    Dice dice{99};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF star(dice.next() * Width, dice.next() * (Horizon - 20));
        const double bright = dice.next();
        // A few stars twinkle over the loop.
        const int a = int(60 + 160 * bright * (0.75 + 0.25 * qSin(frame * 0.4 + i)));
        p.setBrush(QColor(200, 235, 255, a));
        p.drawEllipse(star, 0.5 + bright * 0.7, 0.5 + bright * 0.7);
    }
    // A pale ringed planet above the sea.
    const QPointF planet(246, 44);
    QRadialGradient body(planet - QPointF(8, 8), 30);
    body.setColorAt(0, QColor(190, 225, 235));
    body.setColorAt(0.6, QColor(90, 140, 160));
    body.setColorAt(1, QColor(20, 40, 56));
    const QRectF ring(planet.x() - 38, planet.y() - 7, 76, 14);
    // Qt arcs are in sixteenths of a degree: the upper half of the ring is drawn before the planet
    // and the lower half after, so the planet sits inside the ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 220, 235, 120), 1.4));
    p.drawArc(ring, 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(planet, 22, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 220, 235, 140), 1.4));
    p.drawArc(ring, 180 * 16, 180 * 16);
    QLinearGradient haze(0, Horizon - 18, 0, Horizon);
    haze.setColorAt(0, QColor(60, 170, 200, 0));
    haze.setColorAt(1, QColor(60, 170, 200, 70));
    p.fillRect(QRectF(0, Horizon - 18, Width, 18), haze);
}

void sea(QPainter& p, int frame) {
    QLinearGradient water(0, Horizon, 0, Height);
    water.setColorAt(0, QColor(14, 62, 84));
    water.setColorAt(0.3, QColor(6, 36, 54));
    water.setColorAt(1, QColor(2, 12, 22));
    p.fillRect(QRectF(0, Horizon, Width, Height - Horizon), water);
    Dice dice{4242};
    for (int i = 0; i < 70; ++i) {
        const double t = dice.next();
        // Squaring t crowds the streaks toward the horizon.
        const double y = Horizon + 2 + t * t * (Height - Horizon);
        const double length = 10 + 40 * t + 20 * dice.next();
        // Streaks drift right with the frame, lower ones faster, and wrap over Width + 60 shifted
        // by 30 so they enter and leave off screen.
        const double x = std::fmod(dice.next() * Width + frame * (0.6 + t), Width + 60) - 30;
        p.setPen(QPen(QColor(90, 200, 230, int(25 + 50 * dice.next())), 0.8 + t));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void tower(QPainter& p, const Tower& t, double turn) {
    const double x = t.radius * qCos(t.angle);
    const double z = t.radius * qSin(t.angle);
    const Projected base = project(x, 0, z, turn);
    const Projected top = project(x, t.height, z, turn);
    // The tower's width shrinks with the base's perspective scale; cap is the half-height of a
    // circle of that width seen at the pitch.
    const double half = t.width / 2 * base.scale;
    const double cap = half * qSin(Pitch);
    const QRectF body(base.at.x() - half, top.at.y(), 2 * half, base.at.y() - top.at.y());

    QLinearGradient metal(body.left(), 0, body.right(), 0);
    metal.setColorAt(0, QColor(22, 40, 50));
    metal.setColorAt(0.35, QColor(92, 132, 148));
    metal.setColorAt(0.6, QColor(46, 76, 90));
    metal.setColorAt(1, QColor(10, 20, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRect(body);
    p.drawEllipse(QPointF(base.at.x(), base.at.y()), half, cap);

    // Windows on the turning cylinder: only those facing the viewer show.
    Dice dice{quint32(t.radius * 131 + t.angle * 977 + t.height)};
    const int columns = 8;
    // Window rows run down the tower every 5.5 units, eight columns round it; a window shows only
    // when lit and its column faces the viewer enough, cos at least 0.25, and is brighter the more
    // directly it faces.
    for (double y = t.height - 8; y > 4; y -= 5.5) {
        for (int c = 0; c < columns; ++c) {
            const double facing = t.angle + c * 2 * M_PI / columns - turn;
            const bool lit = dice.next() > 0.45;
            if (!lit || qCos(facing) < 0.25) continue;
            const Projected w = project(x, y, z, turn);
            // Its column's sideways position on the cylinder's screen width.
            const double across = qSin(facing) * half * 0.8;
            const QColor colour = dice.next() > 0.3 ? QColor(255, 222, 150) : Glow;
            p.setBrush(alpha(colour, int(110 + 140 * qCos(facing))));
            p.drawRect(QRectF(w.at.x() + across - 0.7, w.at.y() - 1, 1.4, 1.6));
        }
    }

    // Glowing bands round the taller towers, on the side facing the viewer.
    p.setBrush(Qt::NoBrush);
    for (double share : {0.38, 0.72}) {
        // Towers under 60 high get no bands; break leaves before the first one.
        if (t.height < 60) break;
        const Projected band = project(x, t.height * share, z, turn);
        p.setPen(QPen(alpha(Cyan, 200), qMax(1.0, half * 0.22)));
        p.drawArc(QRectF(band.at.x() - half, band.at.y() - cap, 2 * half, 2 * qMax(cap, 0.8)), 180 * 16,
                  180 * 16);
    }
    p.setPen(Qt::NoPen);

    // Inner towers wear a flared crown.
    const double crown = t.radius > 0 && t.radius < 30 ? 1.55 : 1.0;
    // Only the ring towers, radius 27, fit between 0 and 30; the central one has radius 0.
    if (crown > 1) {
        const Projected low = project(x, t.height - 6, z, turn);
        QPainterPath flare;
        flare.moveTo(low.at.x() - half, low.at.y());
        flare.lineTo(top.at.x() - half * crown, top.at.y());
        flare.lineTo(top.at.x() + half * crown, top.at.y());
        flare.lineTo(low.at.x() + half, low.at.y());
        flare.closeSubpath();
        p.setBrush(metal);
        p.drawPath(flare);
    }
    const double roofHalf = half * crown;
    QRadialGradient roof(top.at - QPointF(roofHalf * 0.4, cap * 0.3), roofHalf * 1.2);
    roof.setColorAt(0, QColor(150, 190, 205));
    roof.setColorAt(1, QColor(40, 60, 72));
    p.setBrush(roof);
    p.drawEllipse(top.at, roofHalf, qMax(cap * crown, 0.8));
    if (t.spire) {
        // The spire rises 2.2 tower widths above the roof, with a beacon at its tip.
        const Projected tip = project(x, t.height + t.width * 2.2, z, turn);
        p.setPen(QPen(QColor(140, 180, 196), qMax(1.0, half * 0.35)));
        p.drawLine(top.at, tip.at);
        QRadialGradient beacon(tip.at, 6 * tip.scale);
        beacon.setColorAt(0, Qt::white);
        beacon.setColorAt(0.35, Cyan);
        beacon.setColorAt(1, alpha(Cyan, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beacon);
        p.drawEllipse(tip.at, 6 * tip.scale, 6 * tip.scale);
    }
}

// The city alone on a clear layer, so that the sea can mirror it.
QImage cityLayer(const std::vector<Tower>& plan, const QPolygonF& outline, double turn) {
    QImage layer = canvas(Width, Height);
    QPainter p(&layer);
    smooth(p);
    p.setPen(QPen(QColor(8, 14, 18), 1));
    p.setBrush(QColor(20, 30, 38));
    // The hull outline 7 units below the deck is drawn first, so the deck at height 0 covers all
    // but its lower edge.
    p.drawPolygon(projectedOutline(outline, -7, turn));
    QLinearGradient deck(0, Centre.y() - 50, 0, Centre.y() + 40);
    deck.setColorAt(0, QColor(54, 72, 84));
    deck.setColorAt(1, QColor(96, 120, 134));
    p.setPen(QPen(alpha(Cyan, 170), 1));
    p.setBrush(deck);
    const QPolygonF top = projectedOutline(outline, 0, turn);
    p.drawPolygon(top);
    p.setPen(Qt::NoPen);
    // A light on every sixth vertex of the outline.
    for (int i = 0; i < top.size(); i += 6) {
        p.setBrush(alpha(Glow, 200));
        p.drawEllipse(top[i], 0.9, 0.9);
    }

    std::vector<const Tower*> order;
    for (const Tower& t : plan)
        order.push_back(&t);
    const auto depth = [turn](const Tower* t) {
        return project(t->radius * qCos(t->angle), 0, t->radius * qSin(t->angle), turn).depth;
    };
    // Farthest towers first, so nearer ones paint over them.
    std::sort(order.begin(), order.end(),
              [&](const Tower* a, const Tower* b) { return depth(a) > depth(b); });
    for (const Tower* t : order)
        tower(p, *t, turn);
    return layer;
}

QImage frame(int n, const std::vector<Tower>& plan, const QPolygonF& outline) {
    const double turn = 2 * M_PI * n / Frames;
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    sky(p, n);
    sea(p, n);
    const QImage city = cityLayer(plan, outline, turn);

    // The reflection: the city upside down under its waterline, broken by the swell.
    const int waterline = int(Centre.y()) + 8;
    p.setOpacity(0.28);
    // With the waterline at 220, row 221 shows city row 219 and the last row, 299, shows row 141,
    // each shifted sideways by a sine of the row and frame.
    for (int y = waterline; y < Height && 2 * waterline - y >= 0; ++y) {
        const double sway = 2.2 * qSin(y * 0.45 + n * 0.5);
        p.drawImage(QPointF(sway, y), city, QRectF(0, 2 * waterline - y, Width, 1));
    }
    p.setOpacity(1);

    QRadialGradient haze(Centre, 150);
    haze.setColorAt(0, QColor(70, 200, 230, 50));
    haze.setColorAt(1, QColor(70, 200, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(Centre, 150, 60);
    // The city goes on last, over its reflection and the haze.
    p.drawImage(0, 0, city);
    return image;
}

bool generateCityFrames(const datagen::Context& context) {
    const std::vector<Tower> plan = cityPlan();
    const QPolygonF outline = platformPlan().toFillPolygon();
    bool ok = true;
    // ok stays on the right of && so a failed save does not stop the later frames from being
    // written.
    for (int n = 0; n < Frames; ++n)
        ok = savePng(frame(n, plan, outline),
                     context.output(QStringLiteral("lostcity/TLC (%1).ovs").arg(n))) &&
             ok;
    return ok;
}

const datagen::Registration registration("city frames", generateCityFrames);

} // namespace
