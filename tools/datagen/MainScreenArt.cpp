/*
 * Paints the main screen's backdrop as one opaque picture of size Layout::Scene and saves it as a
 * PNG under Layout::ScenePicture. scene() runs the drawing steps in a fixed order on one painter:
 * the sea first, then the panel frame, the button column with its emblem, the sound frame, the log
 * strip and the information frames. Later steps paint over earlier ones, so each frame must come
 * after the sea it covers. Every position comes from ovs::MainScreenLayout, so the picture lines
 * up with the controls placed from the same constants. The file-scope registration object hands
 * the generator function over under the name "main screen art".
 */
#include "ArtKit.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include "shell/MainScreenLayout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The main screen's scene: the frame around the panels, the button column with the city's
// emblem, the log strip, and the sound and information frames, in the look of the roster.
namespace {

using datagen::Say;

using namespace datagen::art;
namespace Layout = ovs::MainScreenLayout;

// Every caption on this screen shares one font; only the size and the weight change.
QFont titleFont(int pixels, bool bold = true) {
    return datagen::JuraFont(pixels, bold, 1.5);
}

// The deep sea behind everything, with faint swell lines.
void background(QPainter& p) {
    // The image is Format_RGB32 and has no alpha, so this fill must cover the whole scene;
    // anything left unpainted would stay undefined.
    const QRectF all(QPointF(0, 0), QSizeF(Layout::Scene));
    QLinearGradient sea(0, 0, 0, all.height());
    sea.setColorAt(0, QColor(3, 12, 22));
    sea.setColorAt(0.6, QColor(5, 28, 44));
    sea.setColorAt(1, QColor(2, 10, 18));
    p.fillRect(all, sea);
    p.setPen(QPen(QColor(60, 170, 200, 18), 1));
    for (int row = 0; row < 40; ++row) {
        // Forty rows 19 px apart, from y = 20 down to 20 + 39 × 19 = 761; each wobbles by at most
        // 2 px, sampled every 8 px.
        const qreal y = 20 + row * 19;
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x <= all.width(); x += 8)
            wave.lineTo(x, y + 2.0 * qSin(x * 0.035 + row * 1.7));
        p.drawPath(wave);
    }
}

// A framed plate of dark steel with a lit rim, as the roster's panels.
void plate(QPainter& p, const QRectF& r, const QColor& rim, qreal cut = 8) {
    const QPainterPath shape = chamfered(r, cut);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(18, 34, 48, 240));
    fill.setColorAt(1, QColor(6, 14, 22, 240));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The highlight sits 1.5 px under the top edge and is inset by `cut` at both ends, so it stays
    // inside the chamfered corners.
    p.drawLine(QPointF(r.left() + cut, r.top() + 1.5), QPointF(r.right() - cut, r.top() + 1.5));
}

// A title band across the top of a plate, where the frame's caption sits.
void titleBand(QPainter& p, const QRect& caption) {
    // The band reaches 6 px past the caption at each side and 2 px above and below, and fades to
    // fully transparent at its right end.
    const QRectF band = QRectF(caption).adjusted(-6, -2, 6, 2);
    QLinearGradient glow(band.topLeft(), band.topRight());
    glow.setColorAt(0, QColor(28, 120, 145, 150));
    glow.setColorAt(0.7, QColor(12, 60, 78, 90));
    glow.setColorAt(1, QColor(12, 60, 78, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(band);
    p.setPen(QPen(Cyan, 1));
    // The underline runs only along the left 60% of the band, where the glow is strongest.
    p.drawLine(band.bottomLeft(), QPointF(band.left() + band.width() * 0.6, band.bottom()));
}

// A recess that a control sits in: darker, with a thin inner rim.
void recess(QPainter& p, const QRectF& r, qreal radius = 4) {
    p.setPen(QPen(QColor(20, 80, 98), 1));
    p.setBrush(QColor(1, 6, 10, 230));
    p.drawRoundedRect(r, radius, radius);
}

// Around the six panels: a double rim and corner brackets.
void panelFrame(QPainter& p) {
    // The half-pixel inset keeps the 1.5 px rim inside Layout::Panels. The opaque fill blacks out
    // the sea behind the panels.
    const QRectF r = QRectF(Layout::Panels).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(40, 150, 180), 1.5));
    p.setBrush(QColor(1, 6, 10));
    p.drawRect(r);
    p.setPen(QPen(Cyan, 2.5));
    const qreal arm = 22;
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // The sign of each arm comes from the side of the centre the corner lies on, so both arms
        // point inward. For example, the top-right corner has x past the centre, so dx = -22.
        const qreal dx = corner.x() < r.center().x() ? arm : -arm;
        const qreal dy = corner.y() < r.center().y() ? arm : -arm;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
    }
}

// The city's emblem: the ring gate with its nine chevrons over the sea, and the game's name.
void emblem(QPainter& p) {
    const QRectF r(Layout::Emblem);
    plate(p, r, QColor(46, 180, 210));
    // The ring is centred 40 px in from the plate's left edge, and the text rectangle starts at
    // left + 80 to clear it.
    const QPointF centre(r.left() + 40, r.center().y());
    QRadialGradient horizon(centre, 28);
    horizon.setColorAt(0, QColor(190, 250, 255, 230));
    horizon.setColorAt(0.5, QColor(60, 190, 230, 170));
    horizon.setColorAt(1, QColor(10, 60, 90, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(horizon);
    p.drawEllipse(centre, 25, 25);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 76, 90), 7));
    // The 7 px steel ring at radius 29 spans about 25.5 to 32.5. The thin lines at 33 and 25.5
    // outline it, and the disc of radius 25 fills the inside.
    p.drawEllipse(centre, 29, 29);
    p.setPen(QPen(alpha(Glow, 120), 1));
    p.drawEllipse(centre, 33, 33);
    p.drawEllipse(centre, 25.5, 25.5);
    for (int i = 0; i < 9; ++i) {
        // Nine chevrons at 40° steps fill the full 360°. Starting at 90° puts chevron 0 straight
        // above the centre, because the sine is negated for a y axis that grows downward. Radius
        // 31 sets them on the steel ring.
        const qreal a = qDegreesToRadians(90.0 + i * 40.0);
        const QPointF at = centre + QPointF(qCos(a), -qSin(a)) * 31;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 70, 230));
        p.drawEllipse(at, 2.6, 2.6);
    }
    const QRectF text(r.left() + 80, r.top() + 10, r.width() - 88, r.height() - 20);
    p.setFont(titleFont(22));
    p.setPen(QColor(20, 160, 200, 120));
    // A translucent copy 1 px lower, drawn before the bright text, acts as a shadow.
    p.drawText(text.translated(0, 1), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("O.V.S"));
    p.setPen(QColor(210, 250, 255));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("O.V.S"));
    p.setFont(titleFont(9, false));
    p.setPen(QColor(130, 210, 230));
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, Say("Cité de Velmoris", "City of Velmoris"));
}

void column(QPainter& p) {
    // The column plate is inset 4 px on every side of Layout::Column. The emblem is drawn after
    // it, so it sits on top.
    plate(p, QRectF(Layout::Column).adjusted(4, 4, -4, -4), QColor(30, 110, 130), 10);
    emblem(p);
    // A slot behind each button, and a rule between the blue and the red ones.
    for (int row = 0; row < Layout::ButtonCount; ++row) {
        // Each slot reaches 4 px left of and 3 px above its button row, and measures 208 × 43.
        const QRectF slot(Layout::ButtonLeft - 4, Layout::ButtonY(row) - 3, 208, 43);
        p.setPen(QPen(QColor(16, 60, 76), 1));
        p.setBrush(QColor(1, 6, 10, 200));
        p.drawPath(chamfered(slot, 8));
    }
    // The rule is placed half of RedGap above the row whose index is BlueButtons, raised a further
    // 4 px. The gradient makes it brightest in the middle and transparent at both ends.
    const qreal rule = Layout::ButtonY(Layout::BlueButtons) - Layout::RedGap / 2.0 - 4;
    QLinearGradient line(Layout::ButtonLeft, 0, Layout::ButtonLeft + 200, 0);
    line.setColorAt(0, alpha(Alarm, 0));
    line.setColorAt(0.5, alpha(Alarm, 170));
    line.setColorAt(1, alpha(Alarm, 0));
    p.setPen(QPen(QBrush(line), 1.5));
    p.drawLine(QPointF(Layout::ButtonLeft, rule), QPointF(Layout::ButtonLeft + 200, rule));
}

void soundFrame(QPainter& p) {
    plate(p, Layout::SoundFrame, QColor(46, 160, 190));
    titleBand(p, Layout::SoundTitle);
    // Each recess is grown past its control's rectangle, so the control sits inside the dark area.
    // The rounder 12 px corners on LightSound follow that control's shape.
    recess(p, QRectF(Layout::IntSound).adjusted(-5, -5, 5, 5));
    recess(p, QRectF(Layout::LightSound).adjusted(-4, -4, 4, 4), 12);
    recess(p, QRectF(Layout::Volume1).adjusted(-6, -4, 6, 4));
}

void logStrip(QPainter& p) {
    plate(p, Layout::LogFrame, QColor(46, 160, 190));
    titleBand(p, Layout::LogTitle);
    p.setFont(titleFont(11));
    p.setPen(QColor(200, 245, 255));
    p.drawText(Layout::LogTitle, Qt::AlignLeft | Qt::AlignVCenter, Say("JOURNAL DE LA CITÉ", "CITY LOG"));
    // TxtLog and Cheet share a single recess that covers the union of the two rectangles.
    recess(p, QRectF(Layout::TxtLog.united(Layout::Cheet)).adjusted(-3, -3, 3, 3), 3);
}

void infoFrames(QPainter& p) {
    recess(p, QRectF(Layout::MessageLine).adjusted(-6, -3, 6, 3), 6);
    plate(p, Layout::InfoFrame, QColor(46, 160, 190));
    titleBand(p, Layout::InfoTitle);
    for (const QRect& figure : {Layout::EnrDispo, Layout::EnrUsing}) {
        // A 6 × 6 lamp sits 12 px left of each figure and is centred on it vertically. A thin line
        // is drawn under the figure's bottom edge.
        const QRectF lamp(figure.left() - 12, figure.center().y() - 3, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Cyan);
        p.drawEllipse(lamp);
        p.setPen(QPen(QColor(20, 80, 98), 1));
        p.drawLine(QPointF(figure.left(), figure.bottom()), QPointF(figure.right(), figure.bottom()));
    }
}

QImage scene() {
    QImage image(Layout::Scene, QImage::Format_RGB32);
    QPainter p(&image);
    // This is called before any drawing, so the render settings apply to every step below.
    smooth(p);
    p.setRenderHint(QPainter::TextAntialiasing);
    background(p);
    panelFrame(p);
    column(p);
    soundFrame(p);
    logStrip(p);
    infoFrames(p);
    return image;
}

bool generateMainScreenArt(const datagen::Context& context) {
    // Succeeds only if savePng reports that the picture was written.
    return savePng(scene(), context.output(QString::fromLatin1(Layout::ScenePicture)));
}

// This is a namespace-scope object, so it is built during static initialisation and needs no call
// from elsewhere.
const datagen::Registration registration("main screen art", generateMainScreenArt, datagen::Words::Drawn);

} // namespace
