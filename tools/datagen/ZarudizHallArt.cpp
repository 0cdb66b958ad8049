/*
 * Paints the energy panel's background as one opaque image the size of Panel and writes it to
 * Interface/Panels/Zarudiz.png. zarudizHall opens a single painter and calls the section painters
 * in a fixed order. The hall and its conduits come first, then the title bar, the five bays, the
 * energy bar, the systems frame, the network display and the notes, so each later part covers
 * earlier ones where they overlap. Positions come from the ZarudizLayout names, apart from a few
 * fixed coordinates such as the bus height, the conduits' turn at y 232 and the notes box. The
 * frame and text helpers give every plate and label the same look.
 */
#include "ArtKit.h"
#include "EnergyArtTools.h"
#include "Generator.h"
#include "PanelKit.h"
#include "WidgetArtTools.h"

#include "energy/ZarudizLayout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The energy panel's background: the hall of the city's power plant, drawn around the places of
// its controls (five generator bays, the energy bar, the systems' frame, the network display).
namespace {

using datagen::Say;

using namespace datagen::art;
using namespace ovs::ZarudizLayout;

// Every label on the panel gets its font from JuraFont through this, sized in pixels and bold
// unless told otherwise.
QFont font(int pixels, bool bold = true) {
    return datagen::JuraFont(pixels, bold, 1.2);
}

// A frame of the hall: dark translucent steel with a chamfer and a lit rim.
void frame(QPainter& p, const QRectF& r, const QColor& rim, qreal cut = 10) {
    // The near-opaque alpha of 235 to 240 lets a trace of the hall's lattice show through each
    // frame.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(14, 32, 44, 235));
    fill.setColorAt(1, QColor(4, 12, 20, 240));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawPath(chamfered(r, cut));
    // A faint highlight runs 1.5 px below the top edge, from cut to width minus cut, so it stops
    // where the chamfers begin.
    p.setPen(QPen(alpha(Qt::white, 24), 1));
    p.drawLine(r.topLeft() + QPointF(cut, 1.5), r.topRight() + QPointF(-cut, 1.5));
}

// This sets the painter's font and pen and leaves them set, so code that draws lines afterwards
// sets its own pen first.
void text(QPainter& p, const QRectF& r, const QString& words, int pixels, const QColor& colour,
          Qt::Alignment alignment = Qt::AlignCenter, bool bold = true) {
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    p.drawText(r, alignment, words);
}

void hall(QPainter& p) {
    const QRectF all(QPointF(0, 0), QSizeF(Panel));
    // The gradient is darkest at the top and bottom and lighter at mid height. It covers every
    // pixel, which the opaque, uninitialised image from zarudizHall needs.
    QLinearGradient depth(0, 0, 0, Panel.height());
    depth.setColorAt(0, QColor(3, 14, 26));
    depth.setColorAt(0.5, QColor(5, 30, 46));
    depth.setColorAt(1, QColor(2, 10, 18));
    p.fillRect(all, depth);
    // The hall's wall: panels of a faint hexagonal lattice.
    p.setPen(QPen(QColor(40, 140, 170, 16), 1));
    // The hexagons are pointy-topped, with corners at 30 + 60·i degrees and side 14. That makes
    // them w = 14·√3 ≈ 24.2 wide, with rows 1.5 × 14 = 21 apart and odd rows shifted half a width
    // so they interlock.
    const qreal side = 14;
    const qreal w = side * qSqrt(3.0);
    // Each hexagon is drawn whole, so the edges neighbours share are stroked twice and come out
    // slightly stronger than the alpha 16 alone.
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 34; ++column) {
            const QPointF c(column * w + (row % 2) * w / 2, row * side * 1.5);
            QPolygonF hex;
            for (int i = 0; i < 6; ++i) {
                const qreal a = qDegreesToRadians(30.0 + i * 60.0);
                hex << c + QPointF(qCos(a), qSin(a)) * side;
            }
            p.drawPolygon(hex);
        }
    // Light falling from the ceiling over the bays.
    QRadialGradient glow(QPointF(272, 150), 330);
    glow.setColorAt(0, QColor(40, 190, 225, 46));
    glow.setColorAt(1, QColor(40, 190, 225, 0));
    p.fillRect(all, glow);
    // The shared panel frame goes on last, over the lattice and the glow.
    datagen::panel::Frame(p, Panel);
}

// The title plate (the panel's title is a label over it) and, at the upper right, the bezel of the
// primary network's lamp that the black box hides until the primary systems restart.
void titleBar(QPainter& p) {
    // Both captions sit inside the plate, 14 px in from its ends, one aligned left and one aligned
    // right.
    datagen::panel::Plate(p, Title, QColor(46, 180, 210));
    text(p, QRectF(Title).adjusted(0, 0, -14, 0), Say("RÉSEAU PRIMAIRE  ▸", "PRIMARY GRID  ▸"), 9,
         QColor(90, 170, 195), Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(Title).adjusted(14, 0, 0, 0), Say("CENTRALE ZARUDIZ", "ZARUDIZ POWER PLANT"), 9,
         QColor(90, 170, 195), Qt::AlignLeft | Qt::AlignVCenter);

    // The bezel reaches 6 px beyond OffPic at the sides and 5 px above and below it. The lit lamp
    // is OffPic shrunk by 2 px.
    const QRectF bezel = QRectF(OffPic).adjusted(-6, -5, 6, 5);
    frame(p, bezel, QColor(46, 180, 210), 5);
    const QPointF lamp = QRectF(OffPic).center();
    QRadialGradient light(lamp, 13);
    light.setColorAt(0, QColor(220, 255, 235));
    light.setColorAt(0.4, QColor(70, 245, 140));
    light.setColorAt(1, QColor(10, 60, 30));
    p.setPen(QPen(QColor(20, 90, 50), 1));
    p.setBrush(light);
    p.drawRoundedRect(QRectF(OffPic).adjusted(2, 2, -2, -2), 4, 4);
}

// Where the cursor of a gauge points for an activity: the middle of the cursor, in the panel.
qreal activityY(int activity) {
    // Each unit of activity moves the point 9.75 / 15 = 0.65 px, upward as activity rises.
    // Activity 0 gives Plant.top() + 146, 100 gives + 81 and 200 gives + 16.
    return Plant.top() + (2130 - activity * 9.75) / 15.0 + 4;
}

void bay(QPainter& p, int k) {
    const QRectF plate = BayPlate(k);
    frame(p, plate, QColor(30, 110, 135), 12);
    const QPointF centre = QRectF(Indicator(k)).center();
    coreHousing(p, centre, false);
    // The gauge's slot, its activity scale and the column names.
    const QRectF gauge = Gauge(k);
    p.setPen(QPen(QColor(2, 6, 10), 1));
    p.setBrush(QColor(2, 8, 12));
    p.drawRoundedRect(gauge.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
    const qreal scaleX = gauge.right() + 5;
    // Ticks run every 25 from 0 to 200. Only 0, 100 and 200 get a 6 px tick and a number; the rest
    // get 3 px. Ticks above 120, from 125 to 200, are red.
    for (int activity = 0; activity <= 200; activity += 25) {
        const qreal y = activityY(activity);
        const bool major = activity % 100 == 0;
        const QColor tick = activity > 120 ? Alarm : QColor(80, 170, 195);
        p.setPen(QPen(tick, 1));
        p.drawLine(QPointF(scaleX, y), QPointF(scaleX + (major ? 6 : 3), y));
        if (major)
            text(p, QRectF(scaleX + 8, y - 6, 24, 12), QString::number(activity), 8, tick,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Above 120 the generator wears: a red rail along the scale.
    p.setPen(QPen(alpha(Alarm, 200), 1.6));
    // The red rail ends at activity 121 (Plant.top() + 67.35) and the blue one starts at 120 (+
    // 68), so the two meet almost exactly at the threshold.
    p.drawLine(QPointF(scaleX, activityY(200)), QPointF(scaleX, activityY(121)));
    p.setPen(QPen(QColor(60, 140, 165), 1.6));
    p.drawLine(QPointF(scaleX, activityY(120)), QPointF(scaleX, activityY(0)));

    // The bay's name plate.
    const QRectF name(plate.left() + 10, plate.bottom() - 30, plate.width() - 20, 20);
    // The name plate is 20 px high, sits 10 px in from the bay's sides and ends 10 px above its
    // bottom. Its label counts k + 1, giving ZARUDIZ 1 to 5.
    p.setPen(QPen(QColor(30, 110, 135), 1));
    p.setBrush(QColor(2, 10, 16));
    p.drawPath(chamfered(name, 4));
    text(p, name, QStringLiteral("ZARUDIZ %1").arg(k + 1), 10, QColor(170, 235, 250));
}

// Conduits from the bays down to the bus, into the bar and across to the systems.
void conduits(QPainter& p) {
    // The bus height is a fixed panel y of 418, not a layout value.
    const qreal bus = 418;
    QPainterPath path;
    for (int k = 0; k < 5; ++k) {
        path.moveTo(BayCentre(k), BayPlate(k).bottom());
        path.lineTo(BayCentre(k), bus);
    }
    // This single run starts at bay 0's centre, crosses to 14 px left of the systems frame, climbs
    // to y 232 and ends at the frame's left edge.
    path.moveTo(BayCentre(0), bus);
    path.lineTo(SystemsFrame.left() - 14, bus);
    path.lineTo(SystemsFrame.left() - 14, 232);
    path.lineTo(SystemsFrame.left(), 232);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: first a 6 px dark casing, then a 1.6 px cyan core on top, so
    // each conduit reads as a lit line inside a pipe. Flat caps and miter joins keep the ends
    // square and the bends sharp.
    p.setPen(QPen(QColor(4, 20, 28), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(alpha(Cyan, 150), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Glow);
    // A glowing dot marks where each drop meets the bus.
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(QPointF(BayCentre(k), bus), 2.6, 2.6);
}

void powerBar(QPainter& p) {
    // The well extends 8 px past Power at each side, 30 px above it and 26 px below it, which is
    // enough for the marks and numbers that reach Power.bottom() + 19.
    const QRectF well = QRectF(Power).adjusted(-8, -30, 8, 26);
    frame(p, well, QColor(46, 180, 210), 8);
    text(p, PowerTitle, Say("ÉNERGIE DISPONIBLE", "AVAILABLE ENERGY"), 11, QColor(190, 245, 255),
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, PowerTitle, Say("Σ puissances ÷ 50", "Σ outputs ÷ 50"), 9, QColor(90, 160, 185),
         Qt::AlignRight | Qt::AlignVCenter, false);
    // Marks under the lines for 0, 25, 50, 75 and 100 of energy.
    for (const int energy : {0, 25, 50, 75, 100}) {
        const int line = int(std::floor(74 * (energy / 100.0)));
        const qreal x = Power.left() + 8 + 3 * line + 0.5;
        p.setPen(QPen(QColor(80, 170, 195), 1));
        p.drawLine(QPointF(x, Power.bottom() + 3), QPointF(x, Power.bottom() + 7));
        text(p, QRectF(x - 14, Power.bottom() + 7, 28, 12), QString::number(energy), 8, QColor(80, 170, 195));
    }
}

void systemsFrame(QPainter& p) {
    frame(p, SystemsFrame, QColor(46, 180, 210), 12);
    text(p, SystemsTitle, Say("SYSTÈMES DE LA CITÉ", "CITY SYSTEMS"), 12, QColor(190, 245, 255));
    // One dark plate sits behind both DemandLabel and LblEnerUse: their united rectangle, grown 4
    // px sideways and 1 px vertically.
    const QRectF demand = QRectF(DemandLabel.united(LblEnerUse)).adjusted(-4, -1, 4, 1);
    p.setPen(QPen(QColor(30, 110, 130), 1));
    p.setBrush(QColor(2, 10, 16));
    p.drawPath(chamfered(demand, 4));
    // Three darker wells are drawn, each a System(i) rectangle grown by 3 px on every side.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(2, 6, 10), 1));
        p.setBrush(QColor(2, 8, 12, 200));
        p.drawPath(chamfered(QRectF(System(i)).adjusted(-3, -3, 3, 3), 10));
    }
}

// The city's network: the five cores feed one bus that powers the gate, its shield and the
// self-destruct. The red lamps say which system the spare energy could take.
void network(QPainter& p) {
    frame(p, Network, QColor(30, 110, 135), 10);
    text(p, QRectF(Network.left(), Network.top() + 6, Network.width(), 16),
         Say("RÉSEAU DE LA CITÉ", "CITY GRID"), 10, QColor(150, 220, 240));
    // The bus runs vertically 70 px from the frame's left edge, from 34 to 150 px below its top.
    const qreal busX = Network.left() + 70;
    p.setPen(QPen(alpha(Cyan, 170), 1.4));
    p.drawLine(QPointF(busX, Network.top() + 34), QPointF(busX, Network.top() + 150));
    for (int k = 0; k < 5; ++k) {
        // The five cores sit 28 px in from the left at offsets 38, 65, 92, 119 and 146 from the
        // top, all within the bus's span.
        const QPointF core(Network.left() + 28, Network.top() + 38 + k * 27);
        p.setPen(QPen(alpha(Cyan, 170), 1.4));
        p.drawLine(core, QPointF(busX, core.y()));
        QRadialGradient light(core, 7);
        light.setColorAt(0, Glow);
        light.setColorAt(1, Teal);
        p.setPen(QPen(QColor(4, 20, 28), 1));
        p.setBrush(light);
        p.drawEllipse(core, 6, 6);
    }
    const QString consumers[] = {QStringLiteral("ORBALUNE"), Say("BOUCLIER", "SHIELD"),
                                 Say("AUTODESTRUCTION", "SELF-DESTRUCT")};
    for (int i = 0; i < 3; ++i) {
        // The consumers branch off at offsets 52, 92 and 132. Their icons sit 38 px to the right
        // of the bus and their names begin 54 px to the right.
        const qreal y = Network.top() + 52 + i * 40;
        p.setPen(QPen(alpha(Cyan, 170), 1.4));
        p.drawLine(QPointF(busX, y), QPointF(busX + 26, y));
        const QPointF icon(busX + 38, y);
        p.setBrush(Qt::NoBrush);
        // Only the third consumer is outlined in Alarm red.
        p.setPen(QPen(i == 2 ? Alarm : Glow, 1.6));
        if (i == 0) {
            p.drawEllipse(icon, 9, 9);
            p.drawEllipse(icon, 5, 5);
        } else if (i == 1) {
            // drawArc takes angles in sixteenths of a degree, so 0 to 180·16 is the upper half.
            // The arc's box is centred 2 px below the icon, where the base line runs, so the line
            // closes the dome.
            p.drawArc(QRectF(icon.x() - 10, icon.y() - 8, 20, 20), 0, 180 * 16);
            p.drawLine(icon + QPointF(-10, 2), icon + QPointF(10, 2));
        } else {
            QPolygonF warning;
            warning << icon + QPointF(0, -9) << icon + QPointF(9, 7) << icon + QPointF(-9, 7);
            p.drawPolygon(warning);
            p.drawLine(icon + QPointF(0, -3), icon + QPointF(0, 2));
            p.drawPoint(icon + QPointF(0, 4.5));
        }
        text(p, QRectF(busX + 54, y - 8, 120, 16), consumers[i], 9, QColor(170, 225, 240),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// How to run the plant, for a new player.
void notes(QPainter& p) {
    // The box has fixed coordinates. Its three 17 px lines start at y 522, 541 and 560, and the
    // last ends at 577, inside the box's bottom at 584.
    const QRectF area(24, 514, 496, 70);
    frame(p, area, QColor(24, 80, 100), 8);
    const QStringList lines{
        Say("Glissez le curseur d'un générateur pour régler son activité (100 : nominal).",
            "Slide a generator's cursor to set its activity (100: nominal)."),
        Say("Au-delà de 120, son intégrité (colonne de gauche) s'use ; sous 1, il s'arrête.",
            "Above 120 its integrity (the left column) wears down; below 1 it stops."),
        Say("Cliquez un cœur pour arrêter son générateur ; un interrupteur allume un système.",
            "Click a core to stop its generator; a switch turns a system on."),
    };
    for (int i = 0; i < lines.size(); ++i)
        text(p, QRectF(area.left() + 12, area.top() + 8 + i * 19, area.width() - 24, 17), lines[i], 9,
             QColor(120, 190, 210), Qt::AlignLeft | Qt::AlignVCenter, false);
}

QImage zarudizHall() {
    // Format_RGB32 has no alpha channel, which suits a background that hall() paints from edge to
    // edge.
    QImage image(Panel, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    p.setRenderHint(QPainter::TextAntialiasing);
    hall(p);
    conduits(p);
    titleBar(p);
    for (int k = 0; k < 5; ++k)
        bay(p, k);
    powerBar(p);
    systemsFrame(p);
    network(p);
    notes(p);
    return image;
}

bool generateZarudizHall(const datagen::Context& context) {
    // The result is savePng's, false when the file could not be written.
    return savePng(zarudizHall(), context.output(QStringLiteral("Interface/Panels/Zarudiz.png")));
}

// This namespace-scope object's construction passes the label, generateZarudizHall and
// datagen::Words::Drawn to datagen::Registration.
const datagen::Registration registration("power plant hall", generateZarudizHall, datagen::Words::Drawn);

} // namespace
