/*
 * Draws the roster's three faces, idle, with play lit and with quit lit, and writes each to a PNG
 * under Interface/Roster. face() paints the night sea with the faint gate ring, the title plate,
 * the list and options plates, the two command plates and a shaded footnote, in that order, each
 * over the last. Positions come from ovs::RosterLayout. softShade builds a separate image whose
 * alpha fades at its edges, and face() lays it behind the footnote.
 */
#include "ArtKit.h"
#include "Generator.h"

#include "shell/RosterLayout.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

using datagen::Say;

using namespace ovs::RosterLayout;

QFont titleFont(int pixels, bool bold = true) {
    return datagen::JuraFont(pixels, bold, 1.5);
}

// Dark steel plate with a bevel: the frame every part of the panel sits in.
void plate(QPainter& p, const QRectF& r, const QColor& edge, qreal radius = 6) {
    // Unlike the panel plate in PanelKit, this one has no outer glow stroke, only the rim, the
    // fill and a top highlight inset by the radius.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(18, 34, 48, 235));
    fill.setColorAt(1, QColor(6, 14, 22, 235));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(r.topLeft() + QPointF(radius, 1), r.topRight() + QPointF(-radius, 1));
}

void background(QPainter& p) {
    const QRectF all(QPointF(0, 0), QSizeF(Panel));
    // The sea at night, lighter towards the horizon.
    QLinearGradient sea(0, 0, 0, Panel.height());
    sea.setColorAt(0, QColor(4, 16, 30));
    sea.setColorAt(0.55, QColor(6, 40, 62));
    sea.setColorAt(1, QColor(2, 12, 22));
    p.fillRect(all, sea);
    // Swell lines.
    p.setPen(QPen(QColor(60, 170, 200, 28), 1));
    for (int row = 0; row < 26; ++row) {
        // The spacing grows with the row: row 0 lies at y = 150 and row 25 at 150 + 175 + 50 =
        // 375, so the lines spread apart toward the bottom.
        const qreal y = 150 + row * row * 0.28 + row * 2;
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x <= Panel.width(); x += 8)
            wave.lineTo(x, y + 2.2 * qSin(x * 0.05 + row * 1.3));
        p.drawPath(wave);
    }
    // The ring of the gate, faint behind everything.
    const QPointF centre(Panel.width() * 0.5, 168);
    QRadialGradient glow(centre, 150);
    glow.setColorAt(0, QColor(40, 200, 230, 40));
    glow.setColorAt(1, QColor(40, 200, 230, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 150, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 90, 110, 110), 14));
    // The 14 px ring at radius 118 spans 111 to 125. The thin lines at 110 and 126 sit just
    // outside it, and the chevrons at radius 124 lie on it.
    p.drawEllipse(centre, 118, 118);
    p.setPen(QPen(QColor(120, 230, 255, 60), 1.5));
    p.drawEllipse(centre, 126, 126);
    p.drawEllipse(centre, 110, 110);
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(90.0 + i * 40.0);
        const QPointF at = centre + QPointF(qCos(a), -qSin(a)) * 124;
        p.setBrush(QColor(255, 120, 60, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, 4, 4);
    }
    // Outer frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 150, 180), 2));
    // The frame is drawn last in the background, so the swell and the ring stop short of it. The
    // parts drawn later sit well inside it.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(10, 40, 55), 1));
    p.drawRect(all.adjusted(4, 4, -4, -4));
}

void title(QPainter& p) {
    plate(p, Title, QColor(46, 180, 210));
    p.setFont(titleFont(15));
    p.setPen(QColor(20, 160, 200, 120));
    p.drawText(QRectF(Title).translated(0, 1), Qt::AlignCenter,
               QStringLiteral("ORBALUNE VELMORIS SIMULATION"));
    p.setPen(QColor(200, 250, 255));
    p.drawText(Title, Qt::AlignCenter, QStringLiteral("ORBALUNE VELMORIS SIMULATION"));
}

// The play and quit plates; `lit` makes one glow.
void command(QPainter& p, const QRect& area, const QString& caption, const QColor& colour, bool lit) {
    const QRectF r = QRectF(area).adjusted(1, 1, -1, -1);
    if (lit) {
        // The halo is drawn before the plate and reaches 6 px beyond it, so only a glowing border
        // shows round the lit command.
        QRadialGradient halo(r.center(), r.width() * 0.75);
        halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 130));
        halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRoundedRect(r.adjusted(-6, -6, 6, 6), 10, 10);
    }
    // The same colour makes the rim lighter when lit and darker when idle. The shine is stronger
    // when lit, alpha 150 to 60 against 60 to 15.
    plate(p, r, lit ? colour.lighter(150) : colour.darker(150), 8);
    QLinearGradient shine(r.topLeft(), r.bottomLeft());
    shine.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), lit ? 150 : 60));
    shine.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), lit ? 60 : 15));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 6, 6);
    p.setFont(titleFont(14));
    p.setPen(lit ? Qt::white : colour.lighter(160));
    p.drawText(r, Qt::AlignCenter, caption);
}

// A patch of dark sea whose edges fade into the picture, to set a caption apart from what is
// behind it without the hard edge of a box: it fades over `fadeLeft` and `fadeRight` pixels at its
// sides, and over its outer thirds at the top and bottom.
QImage softShade(const QSize& size, int fadeLeft, int fadeRight) {
    QImage shade(size, QImage::Format_ARGB32_Premultiplied);
    shade.fill(QColor(3, 16, 27, 230));
    QPainter p(&shade);
    // With DestinationIn, each fill keeps the shade's pixels scaled by the gradient's alpha. The
    // two passes multiply, so a pixel is fully kept only where both gradients are black.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const auto fadeAlong = [&](QPointF from, QPointF to, qreal inner, qreal outer) {
        QLinearGradient fade(from, to);
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(inner, Qt::black);
        fade.setColorAt(outer, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        p.fillRect(shade.rect(), fade);
    };
    const qreal w = size.width(), h = size.height();
    // The fade stops are fractions of the width. For a 200 px shade with fades of 28 and 8, the
    // full band runs from 0.14 to 0.96.
    fadeAlong({0, 0}, {w, 0}, fadeLeft / w, 1 - fadeRight / w);
    fadeAlong({0, 0}, {0, h}, 0.35, 0.65);
    return shade;
}

QImage face(bool playLit, bool quitLit) {
    QImage image(Panel, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    background(p);
    title(p);
    plate(p, QRectF(List).adjusted(-4, -4, 4, 4), QColor(30, 110, 130));
    plate(p, QRectF(Options).adjusted(-6, -4, 4, 4), QColor(30, 110, 130));
    command(p, PlayArea, Say("JOUER", "PLAY"), QColor(40, 200, 230), playLit);
    command(p, QuitArea, Say("QUITTER", "QUIT"), QColor(220, 60, 50), quitLit);
    // The footnote sits on a shade of the night sea, so that the ring's lights behind a longer
    // caption do not show through its letters.
    const QRect footnote(16, Panel.height() - 34, 448, 24);
    const QString caption = Say("Centre de commandement de la cité", "City command centre");
    p.setFont(titleFont(9, false));
    const QMargins fade(28, 7, 8, 7);
    // The shade is the caption's measured box, right-aligned in the footnote, grown by the same
    // margins that are then passed as fade widths. That way the full-strength area stays over the
    // letters. The font must be set first, because fontMetrics measures with it.
    const QRect shade =
        p.fontMetrics().boundingRect(footnote, Qt::AlignRight | Qt::AlignVCenter, caption).marginsAdded(fade);
    p.drawImage(shade.topLeft(), softShade(shade.size(), fade.left(), fade.right()));
    p.setPen(QColor(120, 180, 200, 160));
    p.drawText(footnote, Qt::AlignRight | Qt::AlignVCenter, caption);
    return image;
}

bool generateRosterArt(const datagen::Context& context) {
    // The three saves are joined with &&, so the first failed save stops the rest and the call
    // returns false.
    return face(false, false).save(context.output(QStringLiteral("Interface/Roster/pMain.png"))) &&
           face(true, false).save(context.output(QStringLiteral("Interface/Roster/Jouer.png"))) &&
           face(false, true).save(context.output(QStringLiteral("Interface/Roster/Quitter.png")));
}

// This is a namespace-scope object built during static initialisation; it registers the roster
// generator under "roster art".
const datagen::Registration registration("roster art", generateRosterArt, datagen::Words::Drawn);

} // namespace
