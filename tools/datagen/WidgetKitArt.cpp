/*
 * Paints the widget kit's bitmaps and writes each one under Interface/Widgets: two faces per
 * colour theme for the buttons, a long strip of light segments, a two-face switch sheet, a
 * two-by-two lamp sheet, up and down scrollbar arrows and a scrollbar thumb. Each painter function
 * builds its own image, draws on it with the shared art helpers and returns it. None keeps state
 * between calls, and the strip's pseudo-random pattern restarts from the same seed on every call.
 * generateWidgetKitArt calls them all, and it is handed to datagen::Registration by a
 * namespace-scope object.
 */
#include "Generator.h"
#include "WidgetArtTools.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The widget kit's pictures: button faces, the sweeping strip, switch and lamp sheets and the
// scrollbar's arrows and thumb.
namespace {

using namespace datagen::art;

// Four shades from dark to bright. deep ends the idle glass gradient and body fills the glass.
// edge, darkened, outlines the idle glass and colours its notches. light colours the rim, the
// outline, the notches and the bloom on the lit face.
struct Theme {
    QColor deep, body, edge, light;
};

const Theme Blue{QColor(4, 26, 40), QColor(12, 70, 96), QColor(40, 150, 185), QColor(120, 235, 255)};
const Theme Red{QColor(36, 6, 8), QColor(96, 18, 18), QColor(190, 60, 50), QColor(255, 150, 120)};

// 200 x 37: a chamfered metal frame around a glass panel of the theme's colour; the pointer-over
// face lights the glass and the rim.
QImage buttonFace(const Theme& theme, bool lit) {
    QImage image = canvas(200, 37);
    QPainter p(&image);
    smooth(p);
    const QRectF outer(0.5, 0.5, 199, 36);
    // Only the lit face takes the theme's light for its rim; the idle rim is the same grey for
    // both themes.
    metalPlate(p, chamfered(outer, 7), outer, lit ? theme.light : QColor(70, 90, 104));

    // Inset by 4 on every side, the glass spans x 4.5 to 195.5 and y 4.5 to 32.5, which leaves a
    // band of metal frame around it.
    const QRectF glass = outer.adjusted(4, 4, -4, -4);
    QLinearGradient fill(glass.topLeft(), glass.bottomLeft());
    fill.setColorAt(0, lit ? theme.body.lighter(170) : theme.body);
    fill.setColorAt(0.5, lit ? theme.body.lighter(120) : theme.body.darker(130));
    fill.setColorAt(1, lit ? theme.body : theme.deep);
    p.setPen(QPen(lit ? theme.light : theme.edge.darker(140), 1));
    p.setBrush(fill);
    p.drawPath(chamfered(glass, 5));

    // Scan lines and a glint along the top of the glass.
    p.setClipPath(chamfered(glass, 5));
    // Scan lines run every 2 px from y 6.5 to 30.5, thirteen in all. They are darker on the idle
    // face (alpha 40) than on the lit one (alpha 22). The clip set above keeps these full-width
    // lines, the glint and the bloom inside the glass's cut corners.
    p.setPen(QPen(alpha(Qt::black, lit ? 22 : 40), 1));
    for (qreal y = glass.top() + 2; y < glass.bottom(); y += 2)
        p.drawLine(QPointF(glass.left(), y), QPointF(glass.right(), y));
    // The glint fades from white at the glass top to nothing at its middle, and it covers only the
    // top half.
    QLinearGradient glint(glass.topLeft(), QPointF(glass.left(), glass.center().y()));
    glint.setColorAt(0, alpha(Qt::white, lit ? 70 : 35));
    glint.setColorAt(1, alpha(Qt::white, 0));
    p.fillRect(QRectF(glass.topLeft(), QSizeF(glass.width(), glass.height() / 2)), glint);
    if (lit) {
        // The radius is half the glass width, so the bloom dies out at the glass's left and right
        // ends.
        QRadialGradient bloom(glass.center(), glass.width() / 2);
        bloom.setColorAt(0, alpha(theme.light, 70));
        bloom.setColorAt(1, alpha(theme.light, 0));
        p.fillRect(glass, bloom);
    }
    // Clipping is turned off so that the notches are not limited to the glass path.
    p.setClipping(false);

    // Indicator notches at both ends.
    p.setPen(Qt::NoPen);
    // These are two pairs of 2.2 by 11 bars, at x 10 and 14 on the left and at 183 and 187 on the
    // right. They span y 13 to 24, around the face's middle at 18.5.
    for (const qreal x : {10.0, 14.0, 183.0, 187.0}) {
        p.setBrush(lit ? theme.light : theme.edge.darker(120));
        p.drawRect(QRectF(x, 13, 2.2, 11));
    }
    return image;
}

// 3000 x 8: glowing segments of uneven length, so that the sweep reads as a scanning light.
QImage strip() {
    // The strip is filled opaque with MetalDark instead of using canvas(), so there are no
    // transparent gaps between the segments.
    QImage image(3000, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(MetalDark);
    QPainter p(&image);
    smooth(p);
    quint32 seed = 20240611;
    // This is the same linear congruential step as Dice, reduced to 0..range-1. Each segment makes
    // three calls in a set order (length, colour, gap); changing that order changes the whole
    // pattern.
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    // Segments start at x 4. Each is 12 to 71 px long with a 6 to 45 px gap after it; the last one
    // may run past 3000 and is cut off by the image edge.
    for (int x = 4; x < 3000;) {
        const int length = 12 + next(60);
        QLinearGradient light(x, 0, x + length, 0);
        // A result of 0 from next(9) makes about one segment in nine Alarm red.
        const QColor c = next(9) == 0 ? Alarm : Cyan;
        light.setColorAt(0, alpha(c, 40));
        light.setColorAt(0.5, c.lighter(130));
        light.setColorAt(1, alpha(c, 40));
        p.fillRect(QRectF(x, 2, length, 4), light);
        // A brighter 1 px core runs along the middle of the 4 px band that spans y 2 to 6.
        p.fillRect(QRectF(x, 3.5, length, 1), alpha(Glow, 150));
        x += length + 6 + next(40);
    }
    // One-pixel rails on the first and last rows frame the strip.
    p.setPen(QColor(40, 56, 66));
    p.drawLine(0, 0, 2999, 0);
    p.drawLine(0, 7, 2999, 7);
    return image;
}

// 33 x 48: the off face (lever down, dark) at x 0 and the on face (lever up, a cyan light in the
// slot) at x 17.
QImage switchSheet() {
    // The two 15 by 47 faces sit side by side: off spans x 0.5 to 15.5 and on spans 17.5 to 32.5,
    // with a 2 px gap between them.
    QImage image = canvas(33, 48);
    QPainter p(&image);
    smooth(p);
    for (const bool on : {false, true}) {
        const QRectF face(on ? 17.5 : 0.5, 0.5, 15, 47);
        QPainterPath plate;
        plate.addRoundedRect(face, 3, 3);
        metalPlate(p, plate, face, QColor(80, 100, 114));
        for (const qreal y : {face.top() + 3, face.bottom() - 3}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(8, 12, 16));
            p.drawEllipse(QPointF(face.center().x(), y), 1.2, 1.2);
        }
        // In sheet coordinates the slot covers y 7.5 to 40.5 and x 5 to 11 on the off face.
        const QRectF slot(face.left() + 4.5, face.top() + 7, 6, 33);
        p.setBrush(QColor(2, 6, 10));
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.drawRoundedRect(slot, 2, 2);
        if (on) {
            QLinearGradient light(slot.topLeft(), slot.bottomLeft());
            light.setColorAt(0, alpha(Cyan, 0));
            light.setColorAt(1, Cyan);
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            // Only the slot's lower part glows (y 21.5 to 39.5), brightening downward, below where
            // the raised knob sits.
            p.drawRoundedRect(slot.adjusted(1, 14, -1, -1), 1.5, 1.5);
        }
        // The knob covers y 5.5 to 19.5 when on and 28.5 to 42.5 when off. When on, it stays clear
        // of the lit part of the slot.
        const QRectF knob(face.left() + 2, on ? face.top() + 5 : face.bottom() - 19, 11, 14);
        QLinearGradient metal(knob.topLeft(), knob.bottomLeft());
        metal.setColorAt(0, on ? QColor(190, 235, 245) : QColor(120, 132, 140));
        metal.setColorAt(1, on ? QColor(70, 120, 140) : QColor(44, 52, 58));
        p.setPen(QPen(on ? Glow : QColor(20, 26, 30), 1));
        p.setBrush(metal);
        p.drawRoundedRect(knob, 2, 2);
        p.setPen(QPen(alpha(Qt::black, 90), 1));
        // Grip grooves start 4 px below the knob top and repeat every 3 px while more than 2 px
        // above its bottom. That gives three grooves, at 9.5, 12.5 and 15.5 on the raised knob.
        for (qreal y = knob.top() + 4; y < knob.bottom() - 2; y += 3)
            p.drawLine(QPointF(knob.left() + 2.5, y), QPointF(knob.right() - 2.5, y));
    }
    return image;
}

// 41 x 48: lit and out lamps (columns 20 pixels apart), red above, green 25 pixels below.
QImage lampSheet() {
    QImage image = canvas(41, 48);
    QPainter p(&image);
    smooth(p);
    // Row 0 uses the red shade and row 1 the green one. Column 0 holds the lit lamp and column 1
    // the dark one.
    const QColor colours[] = {QColor(255, 70, 55), QColor(70, 245, 140)};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const bool lit = column == 0;
            // The centres are at x 10 and 30 and at y 10.5 and 35.5. The 9 px bezel then spans x 1
            // to 39 and y 1.5 to 44.5, inside the 41 by 48 sheet.
            const QPointF centre(column * 20 + 10, row * 25 + 10.5);
            // The bezel, the glass and the small white highlight are all offset up and to the left
            // of the centre, so light seems to fall from the upper left.
            QRadialGradient bezel(centre - QPointF(2, 3), 11);
            bezel.setColorAt(0, MetalLight.lighter(140));
            bezel.setColorAt(1, MetalDark);
            p.setPen(QPen(QColor(6, 10, 12), 1));
            p.setBrush(bezel);
            p.drawEllipse(centre, 9, 9);
            const QColor c = colours[row];
            QRadialGradient glass(centre - QPointF(1.5, 2), 7);
            // An out lamp uses only darkened tones of its own colour, so it still reads as red or
            // green.
            glass.setColorAt(0, lit ? Qt::white : c.darker(260));
            glass.setColorAt(0.35, lit ? c.lighter(130) : c.darker(420));
            glass.setColorAt(1, lit ? c.darker(130) : c.darker(700));
            p.setPen(QPen(lit ? c.lighter(150) : QColor(10, 14, 16), 1));
            p.setBrush(glass);
            p.drawEllipse(centre, 6.5, 6.5);
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(Qt::white, lit ? 170 : 60));
            p.drawEllipse(centre - QPointF(2.2, 2.6), 1.6, 1.1);
        }
    return image;
}

// Draws a triangle that fills the canvas. Its apex is at the middle of the top edge when up and of
// the bottom edge when down, and its base lies 1 px in from the opposite edge. The 0.3 insets keep
// the antialiased edges on the canvas.
QImage arrow(int width, int height, bool up) {
    QImage image = canvas(width, height);
    QPainter p(&image);
    smooth(p);
    QPainterPath shape;
    const qreal w = width;
    const qreal h = height;
    shape.moveTo(w / 2, up ? 0.3 : h - 0.3);
    shape.lineTo(w - 0.3, up ? h - 1 : 1);
    shape.lineTo(0.3, up ? h - 1 : 1);
    shape.closeSubpath();
    // Whichever way the arrow points, the gradient runs from the apex in Glow to the base in Teal.
    QLinearGradient fill(0, up ? 0 : h, 0, up ? h : 0);
    fill.setColorAt(0, Glow);
    fill.setColorAt(1, Teal);
    p.fillPath(shape, fill);
    return image;
}

QImage thumb() {
    QImage image = canvas(4, 16);
    QPainter p(&image);
    smooth(p);
    // The thumb is shaded across its width, from Glow on its left edge to Teal on its right.
    QLinearGradient fill(0, 0, 4, 0);
    fill.setColorAt(0, Glow);
    fill.setColorAt(1, Teal);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, 4, 16), 1.5, 1.5);
    // Three 0.8 px grip bars in translucent Abyss sit at y 6, 8 and 10, around the thumb's middle.
    p.setBrush(alpha(Abyss, 160));
    for (const qreal y : {6.0, 8.0, 10.0})
        p.drawRect(QRectF(0.8, y, 2.4, 0.8));
    return image;
}

// Each save is evaluated before the && ok, so a failed write never skips the ones after it. The
// result is true only when all ten files were written.
bool generateWidgetKitArt(const datagen::Context& context) {
    const auto out = [&context](const char* name) {
        return context.output(QStringLiteral("Interface/Widgets/") + QLatin1String(name));
    };
    bool ok = savePng(buttonFace(Blue, false), out("blue_out.png"));
    ok = savePng(buttonFace(Blue, true), out("blue_in.png")) && ok;
    ok = savePng(buttonFace(Red, false), out("red_out.png")) && ok;
    ok = savePng(buttonFace(Red, true), out("red_in.png")) && ok;
    ok = savePng(strip(), out("Barre.png")) && ok;
    ok = savePng(switchSheet(), out("Interupteur.png")) && ok;
    ok = savePng(lampSheet(), out("LightUser.png")) && ok;
    ok = savePng(arrow(6, 7, true), out("Haut.png")) && ok;
    ok = savePng(arrow(6, 8, false), out("Bas.png")) && ok;
    return savePng(thumb(), out("Curseur.png")) && ok;
}

// This is a namespace-scope object; constructing it passes the label and generateWidgetKitArt to
// datagen::Registration.
const datagen::Registration registration("widget kit art", generateWidgetKitArt);

} // namespace
