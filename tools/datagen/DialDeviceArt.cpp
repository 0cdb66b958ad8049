/*
 * Paints the dial device's background picture and saves it as a PNG under the name given by
 * GatePanelArt. dialDevice() builds one canvas the size of Layout::DialDevice and paints layers in
 * a fixed order: plate, channel, emitter, sockets, grille, caption, then screws. Each later layer
 * paints over the earlier ones. Every position comes either from the GatePanelLayout constants or
 * from the fixed numbers in this file. The file-scope registration object ties
 * generateDialDeviceArt to the name "dial device art".
 */
#include "GateArtKit.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include "gate/GatePanelLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The dial device glyph_dhd: a console where each locked glyph rises in the emitter, slides along
// the channel and flies to one of six sockets round the device's seal.
namespace {

using datagen::Say;

using namespace datagen::art;
using namespace datagen::gate;
namespace Layout = ovs::GatePanelLayout;

const QRectF Socket(-24, -22, 48, 44);
constexpr qreal EmitterRadius = 35;

// Sums DialSlots and divides by six, so the result is their mean only when there are exactly six
// slots.
QPointF sealCentre() {
    QPointF sum;
    for (const QPoint& slot : Layout::DialSlots)
        sum += QPointF(slot);
    return sum / 6;
}

void channel(QPainter& p) {
    const QPointF c = Layout::DialCentre;
    // The track starts at the dial centre's x and is 52 high, centred on its y. It runs 6 past
    // DialSlideEnd, and its 24 radius nearly rounds its ends into half circles.
    const QRectF track(c.x(), c.y() - 26, Layout::DialSlideEnd + 6 - c.x(), 52);
    well(p, track, 24, QColor(3, 14, 22));
    // Guide rails along the channel.
    p.setPen(QPen(alpha(Cyan, 90), 1));
    // The rails sit 19.5 above and below the centre line, inside the track's half-height of 26.
    // They start 36 past the centre, under the emitter's 42-radius bezel, which emitter() paints
    // over them afterwards.
    for (const qreal dy : {-19.5, 19.5})
        p.drawLine(QPointF(c.x() + 36, c.y() + dy), QPointF(Layout::DialSlideEnd - 4, c.y() + dy));
}

void emitter(QPainter& p) {
    const QPointF c = Layout::DialCentre;
    // The gradient's focus is shifted up and left, so the bezel looks lit from the upper left.
    QRadialGradient bezel(c - QPointF(10, 12), EmitterRadius + 12);
    bezel.setColorAt(0, QColor(100, 120, 130));
    bezel.setColorAt(1, QColor(14, 20, 26));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(c, EmitterRadius + 7, EmitterRadius + 7);
    // There are 24 ticks 15 degrees apart in the ring between radii 36.5 and 40.5, inside the
    // bezel. Even ticks are cyan and odd ones dark.
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        const QPointF dir(qCos(a), qSin(a));
        p.setPen(QPen(i % 2 ? QColor(0, 0, 0, 140) : alpha(Cyan, 110), i % 2 ? 1 : 1.4));
        p.drawLine(c + dir * (EmitterRadius + 1.5), c + dir * (EmitterRadius + 5.5));
    }
    QRadialGradient lens(c, EmitterRadius);
    lens.setColorAt(0, QColor(16, 70, 90));
    lens.setColorAt(0.6, QColor(6, 30, 44));
    lens.setColorAt(1, QColor(2, 10, 16));
    p.setPen(QPen(QColor(40, 150, 180), 1.2));
    p.setBrush(lens);
    p.drawEllipse(c, EmitterRadius, EmitterRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Cyan, 50), 1));
    p.drawEllipse(c, EmitterRadius * 0.62, EmitterRadius * 0.62);
    p.setPen(QPen(alpha(Qt::white, 60), 1.5));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. This
    // draws 100 to 160 degrees, a glint on the upper left.
    p.drawArc(QRectF(c.x() - 28, c.y() - 28, 56, 56), 100 * 16, 60 * 16);
}

void sockets(QPainter& p) {
    // The dotted flight paths are drawn first, so the seal and socket wells cover their ends.
    const QPointF seal = sealCentre();
    // The flight paths from the end of the channel, engraved faintly.
    const QPointF start(Layout::DialSlideEnd, Layout::DialCentre.y());
    p.setPen(QPen(alpha(Cyan, 40), 1, Qt::DotLine));
    for (const QPoint& slot : Layout::DialSlots)
        p.drawLine(start, QPointF(slot));
    // The seal between the sockets: a little ring of the gate.
    p.setPen(QPen(QColor(30, 110, 130), 3));
    p.setBrush(QColor(4, 16, 24));
    p.drawEllipse(seal, 15, 15);
    p.setPen(Qt::NoPen);
    // There are nine dots, 40 degrees apart, starting at the top (-90 with y down). Dots 0, 3 and
    // 6 are brighter.
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(i * 40.0 - 90);
        p.setBrush(QColor(255, 130, 50, i % 3 == 0 ? 230 : 110));
        p.drawEllipse(seal + QPointF(qCos(a), qSin(a)) * 15, 1.8, 1.8);
    }
    for (int count = 1; count <= 6; ++count) {
        const QPointF at(Layout::DialSlot(count));
        well(p, Socket.translated(at), 8, QColor(3, 14, 22));
        p.setPen(QPen(alpha(Cyan, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(Socket.translated(at).adjusted(3, 3, -3, -3), 6, 6);
        // The socket's number, on the side away from the seal.
        const QPointF out = at - seal;
        // The label moves 34 pixels past the socket along the unit vector from the seal. For
        // example, a socket at seal + (50, 0) puts its label at seal + (84, 0), centred in a 16 x
        // 16 box.
        const QPointF label = at + out / std::hypot(out.x(), out.y()) * 34;
        caption(p, QRectF(label - QPointF(8, 8), QSizeF(16, 16)), QString::number(count), 10,
                QColor(90, 180, 200));
    }
}

void grille(QPainter& p) {
    const QRectF area(16, 128, 140, 62);
    well(p, area, 6, QColor(4, 12, 18));
    p.setPen(QPen(QColor(0, 0, 0, 200), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        const qreal x = area.left() + 12 + i * 12.4;
        p.drawLine(QPointF(x, area.top() + 10), QPointF(x, area.bottom() - 10));
    }
    p.setPen(QPen(alpha(Cyan, 45), 1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        const qreal x = area.left() + 13.5 + i * 12.4;
        p.drawLine(QPointF(x, area.top() + 10), QPointF(x, area.bottom() - 10));
    }
}

QImage dialDevice() {
    const QSize size = Layout::DialDevice.size();
    QImage image = canvas(size.width(), size.height());
    QPainter p(&image);
    smooth(p);
    // The half-pixel inset keeps the plate's 1.2-wide rim inside the image.
    consolePlate(p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, QColor(40, 150, 180));
    channel(p);
    emitter(p);
    sockets(p);
    grille(p);
    caption(p, QRectF(14, 196, 240, 20), Say("DISPOSITIF DE COMPOSITION", "DIALLING DEVICE"), 10,
            QColor(120, 200, 220), Qt::AlignLeft | Qt::AlignVCenter);
    // One screw goes 9 pixels in from each corner.
    for (const QPointF& at : {QPointF(9, 9), QPointF(size.width() - 9, 9), QPointF(9, size.height() - 9),
                              QPointF(size.width() - 9, size.height() - 9)})
        screw(p, at);
    return image;
}

// Returns savePng's result for the file that context.output resolves.
bool generateDialDeviceArt(const datagen::Context& context) {
    return savePng(dialDevice(),
                   context.output(QString::fromLatin1(ovs::GatePanelArt::DialDeviceBackground)));
}

const datagen::Registration registration("dial device art", generateDialDeviceArt, datagen::Words::Drawn);

} // namespace
