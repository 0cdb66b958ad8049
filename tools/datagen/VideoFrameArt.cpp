// The video screen's frame: dark metal around the screen, the title plate and the sound switch, in
// its three states (sound on, sound off, pointer on the switch).
#include "ArtKit.h"
#include "Generator.h"

#include "media/VideoLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

using datagen::Say;

using namespace ovs::VideoLayout;

// Off switches the accent to Alarm red; Hover overrides fill, outline and ink with brighter
// colours.
enum class SwitchFace { On, Off, Hover };

const QColor Cyan(70, 210, 235);
const QColor Alarm(220, 60, 50);

QFont juraFont(int pixels, bool bold) {
    return datagen::JuraFont(pixels, bold, 1.5);
}

// Fills the whole Frame first, so every later layer in frame() paints over opaque metal.
void metal(QPainter& p) {
    const QRectF all(QPointF(0, 0), QSizeF(Frame));
    QLinearGradient plate(0, 0, 0, Frame.height());
    plate.setColorAt(0, QColor(30, 44, 56));
    plate.setColorAt(0.5, QColor(16, 26, 36));
    plate.setColorAt(1, QColor(24, 36, 48));
    p.fillRect(all, plate);
    // Brushed grain.
    for (int y = 0; y < Frame.height(); y += 2) {
        // The two sines give shades from about -3 to 19; the max below turns the negative ones
        // fully transparent, so some lines stay bare.
        const int shade = static_cast<int>(8 + 6 * std::sin(y * 0.37) + 5 * std::sin(y * 1.73));
        p.setPen(QPen(QColor(255, 255, 255, std::max(0, shade)), 1));
        p.drawLine(QPointF(0, y), QPointF(Frame.width(), y));
    }
    // Bevelled edge and trim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 120, 140), 2));
    // Three nested outlines, 1, 5 and 12 pixels in: a light edge, a dark groove and a cyan rounded
    // trim.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0, 0, 0, 160), 2));
    p.drawRect(all.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(Cyan.red(), Cyan.green(), Cyan.blue(), 150), 1.2));
    p.drawRoundedRect(all.adjusted(12, 12, -12, -12), 10, 10);
    // Corner brackets and rivets.
    const QPointF corners[] = {{26, 26},
                               {Frame.width() - 26.0, 26},
                               {26, Frame.height() - 26.0},
                               {Frame.width() - 26.0, Frame.height() - 26.0}};
    for (const QPointF& c : corners) {
        // Moving the gradient centre 1.5 pixels up and left puts each rivet's highlight on that
        // side.
        QRadialGradient rivet(c - QPointF(1.5, 1.5), 6);
        rivet.setColorAt(0, QColor(170, 190, 200));
        rivet.setColorAt(1, QColor(40, 55, 66));
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.setBrush(rivet);
        p.drawEllipse(c, 5, 5);
    }
}

void screenBezel(QPainter& p) {
    const QRectF screen(Screen);
    // Glow round the screen, then its dark recess.
    for (int i = 6; i >= 1; --i) {
        // Six strokes go from the widest and faintest (12 px, alpha 14) to the narrowest and
        // brightest (2 px, alpha 84), so the glow builds towards the outline.
        p.setPen(QPen(QColor(Cyan.red(), Cyan.green(), Cyan.blue(), 14 * (7 - i)), i * 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(screen.adjusted(-6, -6, 6, 6), 6, 6);
    }
    p.setPen(QPen(QColor(8, 14, 20), 8));
    p.drawRect(screen.adjusted(-3, -3, 3, 3));
    p.setPen(QPen(Cyan, 1.5));
    p.drawRoundedRect(screen.adjusted(-7, -7, 7, 7), 6, 6);
    // Filled last, covering the inner half of the glow strokes and the dark border where they
    // reach into the screen.
    p.fillRect(screen, Qt::black);
}

void titlePlate(QPainter& p) {
    // Placed 22 pixels below the screen, so the plate follows the Screen rectangle from
    // VideoLayout.
    const QRectF plate(40, Screen.bottom() + 22, 520, 50);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, QColor(18, 40, 54));
    fill.setColorAt(1, QColor(6, 16, 24));
    p.setPen(QPen(QColor(40, 140, 170), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 6, 6);
    p.setFont(juraFont(17, true));
    p.setPen(QColor(200, 248, 255));
    // The two text bands split the 50-pixel plate: the title sits in the top 26 pixels and the
    // subtitle in the lower 20.
    p.drawText(plate.adjusted(16, 4, 0, -20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORBALUNE VELMORIS SIMULATION"));
    p.setFont(juraFont(11, false));
    p.setPen(QColor(120, 190, 210));
    p.drawText(plate.adjusted(16, 26, 0, -4), Qt::AlignLeft | Qt::AlignVCenter,
               Say("Archives vidéo de la cité — Échap pour passer", "City video archives — Esc to skip"));
    // A row of status lamps between the plate and the switch.
    for (int i = 0; i < 6; ++i) {
        const QPointF at(600 + i * 22, plate.center().y());
        QRadialGradient lamp(at, 6);
        // Lamps 2 and 5 are orange and the other four cyan, 22 pixels apart from x = 600.
        const QColor c = i % 3 == 2 ? QColor(255, 150, 60) : Cyan;
        lamp.setColorAt(0, c.lighter(130));
        lamp.setColorAt(1, c.darker(300));
        p.setPen(QPen(QColor(0, 0, 0, 180), 1));
        p.setBrush(lamp);
        p.drawEllipse(at, 5, 5);
    }
}

void soundSwitch(QPainter& p, SwitchFace face) {
    const QRectF r = QRectF(SoundSwitch).adjusted(2, 2, -2, -2);
    const bool hover = face == SwitchFace::Hover;
    const QColor accent = face == SwitchFace::Off ? Alarm : Cyan;
    if (hover) {
        // The halo is drawn before the body, so the body covers its middle and only a soft ring
        // shows.
        QRadialGradient halo(r.center(), r.width() * 0.8);
        halo.setColorAt(0, QColor(Cyan.red(), Cyan.green(), Cyan.blue(), 120));
        halo.setColorAt(1, QColor(Cyan.red(), Cyan.green(), Cyan.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRoundedRect(r.adjusted(-8, -8, 8, 8), 12, 12);
    }
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, hover ? QColor(30, 90, 110) : QColor(18, 40, 54));
    fill.setColorAt(1, hover ? QColor(10, 40, 52) : QColor(6, 16, 24));
    p.setPen(QPen(hover ? Qt::white : accent, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);

    // Speaker.
    const QPointF o = r.topLeft() + QPointF(16, r.height() / 2);
    QPainterPath speaker;
    // The speaker outline is relative to o, 16 pixels in from the left and halfway down.
    speaker.moveTo(o + QPointF(0, -7));
    speaker.lineTo(o + QPointF(8, -7));
    speaker.lineTo(o + QPointF(18, -16));
    speaker.lineTo(o + QPointF(18, 16));
    speaker.lineTo(o + QPointF(8, 7));
    speaker.lineTo(o + QPointF(0, 7));
    speaker.closeSubpath();
    // Off draws a grey speaker with a red cross; the other faces draw it with two sound arcs.
    const QColor ink = hover ? Qt::white : (face == SwitchFace::Off ? QColor(120, 140, 150) : Cyan);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    if (face == SwitchFace::Off) {
        p.setPen(QPen(Alarm, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(24, -8), o + QPointF(38, 8));
        p.drawLine(o + QPointF(24, 8), o + QPointF(38, -8));
    } else {
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree, so each arc runs from -45 to +45 degrees,
        // opening to the right.
        p.drawArc(QRectF(o.x() + 10, o.y() - 10, 20, 20), -45 * 16, 90 * 16);
        p.drawArc(QRectF(o.x() + 6, o.y() - 17, 34, 34), -45 * 16, 90 * 16);
    }
    // Caption and lamp; a longer word takes a smaller letter.
    const QString caption = Say("SON", "SOUND");
    const QRectF place(r.left() + 63, r.top(), r.width() - 63, r.height() * 0.6);
    int pixels = 15;
    // Starting at 15 pixels, the size drops one pixel at a time until the caption fits with 2
    // pixels to spare. It stops at 8 even if the caption still does not fit.
    while (pixels > 8 && QFontMetricsF(juraFont(pixels, true)).horizontalAdvance(caption) > place.width() - 2)
        --pixels;
    p.setFont(juraFont(pixels, true));
    p.setPen(hover ? Qt::white : accent.lighter(120));
    p.drawText(place, Qt::AlignLeft | Qt::AlignBottom, caption);
    // The lamp sits under the caption, 78 pixels in, in the accent colour: red when off, cyan
    // otherwise, hover included.
    const QPointF lampAt(r.left() + 78, r.bottom() - 15);
    QRadialGradient lamp(lampAt, 7);
    lamp.setColorAt(0, accent.lighter(150));
    lamp.setColorAt(1, accent.darker(250));
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.setBrush(lamp);
    p.drawEllipse(lampAt, 5, 5);
}

QImage frame(SwitchFace face) {
    // Opaque RGB32; the layers are drawn in this order because each one paints over the last.
    QImage image(Frame, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    metal(p);
    screenBezel(p);
    titlePlate(p);
    soundSwitch(p, face);
    return image;
}

bool generateVideoFrame(const datagen::Context& context) {
    // The && stops at the first failed save, so the later pictures are then not written.
    return frame(SwitchFace::On).save(context.output(QStringLiteral("Interface/Video/PicOn.png"))) &&
           frame(SwitchFace::Off).save(context.output(QStringLiteral("Interface/Video/PicOff.png"))) &&
           frame(SwitchFace::Hover).save(context.output(QStringLiteral("Interface/Video/PicSur.png")));
}

const datagen::Registration registration("video frame", generateVideoFrame, datagen::Words::Drawn);

} // namespace
