/*
 * Paints the self-destruct console's pictures and saves them as PNG files: the full panel
 * background, the countdown sub-panel and, when the context asks for wordless images, the text
 * cursor and the lit indicator square. Positions come from SelfDestructLayout (Panel, Title,
 * CodeArea, Indicator, CursorAt, Engage, Message, Hint, Countdown and the rest), so the painted
 * sockets, windows and keys sit where the console places them. consolePanel paints in layers
 * (background, title, cores, codeConsole, then the message strip, hint and frame), and each layer
 * covers the ones before it, so their order matters. The helpers hazardBand, warning, redKey and
 * blackWindow are shared by the panel and the countdown. A file-scope Registration at the end ties
 * generateSelfDestructArt to its name and to Words::Drawn.
 */
#include "ArtKit.h"
#include "Generator.h"
#include "PanelKit.h"
#include "WidgetArtTools.h"

#include "selfdestruct/SelfDestructLayout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The self-destruct console: the panel with its black code display, the code entry's cursor and
// indicator square, and the countdown's sub-panel. Steel of the city, lit in alarm red.
namespace {

using datagen::Say;

using namespace datagen;
using namespace datagen::art;
using namespace ovs::SelfDestructLayout;

// Ember is the alarm red of rims, keys, warnings and the lit indicator. Soft is the muted sea blue
// of the calmer plates' edges.
const QColor Ember(255, 70, 50);
const QColor Soft(30, 120, 145);

// Yellow-black would clash with the sea: the city marks its danger in red and black.
void hazardBand(QPainter& p, const QRectF& r) {
    // The clip cuts the slanted stripes off at r's edges. Restoring before the outline lets the
    // border stroke draw whole rather than half clipped. The function leaves the painter with a
    // dark pen and no brush.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(12, 4, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 28, 22));
    // Starting one band height left of r lets the first stripe, which leans right by r.height()
    // over its span, already cover the left edge. Stripes are 8 wide every 16, so red and black
    // take equal shares. With height 4 and left 10, the first stripe runs from (6, bottom) to (10,
    // top).
    for (qreal x = r.left() - r.height(); x < r.right(); x += 16) {
        QPainterPath stripe;
        stripe.moveTo(x, r.bottom());
        stripe.lineTo(x + r.height(), r.top());
        stripe.lineTo(x + r.height() + 8, r.top());
        stripe.lineTo(x + 8, r.bottom());
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.restore();
    p.setPen(QPen(QColor(60, 14, 12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// A warning triangle with its exclamation mark.
void warning(QPainter& p, const QPointF& centre, qreal size, const QColor& colour) {
    QPainterPath triangle;
    // The apex sits 0.58·size above centre and the base 0.42·size below, so the triangle is size
    // tall and 1.1·size wide. For size 24 the apex is 13.92 up, the base 10.08 down, and the
    // outline pen is max(1.5, 2) = 2 wide.
    triangle.moveTo(centre + QPointF(0, -size * 0.58));
    triangle.lineTo(centre + QPointF(size * 0.55, size * 0.42));
    triangle.lineTo(centre + QPointF(-size * 0.55, size * 0.42));
    triangle.closeSubpath();
    p.setPen(QPen(colour, qMax<qreal>(1.5, size / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(alpha(colour, 40));
    p.drawPath(triangle);
    // The bar and the dot share the thicker round-capped pen, so drawPoint shows as a round dot
    // below the bar.
    p.setPen(QPen(colour, qMax<qreal>(1.5, size / 10), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(0, -size * 0.22), centre + QPointF(0, size * 0.12));
    p.drawPoint(centre + QPointF(0, size * 0.27));
}

// A key of the console: a red glass under a steel chamfered frame (its caption is the control's).
void redKey(QPainter& p, const QRectF& r) {
    // The frame takes a 7 chamfer. The glass is inset 4 with a 5 chamfer, so the steel shows as an
    // even 4-pixel rim round a red that darkens downwards.
    metalPlate(p, chamfered(r, 7), r, Ember.darker(110));
    const QRectF glass = r.adjusted(4, 4, -4, -4);
    QLinearGradient fill(glass.topLeft(), glass.bottomLeft());
    fill.setColorAt(0, QColor(140, 28, 24));
    fill.setColorAt(1, QColor(50, 8, 8));
    p.setPen(QPen(Ember.darker(150), 1));
    p.setBrush(fill);
    p.drawPath(chamfered(glass, 5));
}

// Pure black where the console draws, in a frame lit red.
void blackWindow(QPainter& p, const QRect& area) {
    // The wide faint glow is stroked 3 pixels out and the thin rim 2 out. Filling black last wipes
    // any stroke that bled inward, so the area stays pure black.
    const QRectF r(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Ember, 65), 5));
    p.drawRect(r.adjusted(-3, -3, 3, 3));
    p.setPen(QPen(Ember.darker(135), 1.5));
    p.drawRect(r.adjusted(-2, -2, 2, 2));
    p.fillRect(r, Qt::black);
}

void background(QPainter& p) {
    // The radial glow's centre lies below the bottom edge (1.05 × height), so only its upper rim
    // enters the panel and lights it from below.
    const QRectF all(QPointF(0, 0), QSizeF(Panel));
    QLinearGradient sea(0, 0, 0, Panel.height());
    sea.setColorAt(0, QColor(5, 14, 24));
    sea.setColorAt(0.6, QColor(8, 22, 34));
    sea.setColorAt(1, QColor(3, 8, 14));
    p.fillRect(all, sea);
    // The alarm's glow from below.
    QRadialGradient alarm(QPointF(Panel.width() / 2.0, Panel.height() * 1.05), Panel.width() * 0.75);
    alarm.setColorAt(0, QColor(150, 20, 16, 90));
    alarm.setColorAt(1, QColor(150, 20, 16, 0));
    p.fillRect(all, alarm);
    // A fine hexagonal mesh, as on the city's walls.
    p.setPen(QPen(QColor(60, 150, 180, 16), 1));
    // The hexes have circumradius r with corners at top and bottom (angles 30 + 60k). Rows are
    // 1.5·r apart, columns r·√3 apart, and odd rows shift half a column, so neighbours share
    // edges. With r = 14 that gives columns about 24.25 apart and rows 21. The bounds run one r
    // past the panel so that hexes cut by the edge still draw.
    const qreal r = 14;
    for (int row = 0; row * r * 1.5 < Panel.height() + r; ++row)
        for (int col = 0; col * r * qSqrt(3) < Panel.width() + r; ++col) {
            const QPointF c(col * r * qSqrt(3) + (row % 2) * r * qSqrt(3) / 2, row * r * 1.5);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const qreal a = qDegreesToRadians(60.0 * k + 30);
                hex << c + QPointF(qCos(a), qSin(a)) * r;
            }
            p.drawPolygon(hex);
        }
}

void title(QPainter& p) {
    // The band lies 4 tall inside the plate's lower 6 pixels, inset 10. The 24-pixel triangle
    // centred 28 in ends near 41, so the title caption starting at 54 clears it. The alert caption
    // shares the rectangle, right-aligned.
    panel::Plate(p, Title, Ember.darker(140));
    hazardBand(p, QRectF(Title.left() + 10, Title.bottom() - 6, Title.width() - 20, 4));
    warning(p, QPointF(Title.left() + 28, Title.center().y() - 2), 24, Ember);
    panel::Caption(p, QRectF(Title).adjusted(54, 0, -20, -6),
                   Say("AUTODESTRUCTION DE LA CITÉ", "CITY SELF-DESTRUCT"), 17,
                   Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 214, 205));
    panel::Caption(p, QRectF(Title).adjusted(0, 0, -20, -6),
                   Say("NIVEAU D'ALERTE  ROUGE", "ALERT LEVEL  RED"), 11, Qt::AlignRight | Qt::AlignVCenter,
                   Ember);
}

// The city's five generators round its core, joined to it: what the sequence lets run away.
void cores(QPainter& p) {
    // The area is fixed rather than taken from the layout. It shares codeConsole's top and height
    // and ends at 242, leaving a 16-pixel gap before the console at 258.
    const QRectF area(28, 78, 214, 358);
    panel::Plate(p, area, Soft);
    panel::Caption(p, area.adjusted(0, 10, 0, 0), Say("CŒURS ZARUDIZ", "ZARUDIZ CORES"), 12,
                   Qt::AlignHCenter | Qt::AlignTop, QColor(160, 225, 240));
    const QPointF centre(area.center().x(), area.top() + 170);
    // The glow's radius equals the drawn ellipse's 95, so it fades to nothing exactly at its edge.
    QRadialGradient heat(centre, 95);
    heat.setColorAt(0, QColor(255, 70, 40, 70));
    heat.setColorAt(1, QColor(255, 70, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawEllipse(centre, 95, 95);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(Cyan, 60), 1, Qt::DashLine));
    p.drawEllipse(centre, 70, 70);
    // Five cores at 72° steps from straight up on a 70 ring. Each link runs from 28% to 80% of the
    // way out, so with 70 it starts 19.6 from centre, just outside the heart's 18, and stops 14
    // short of the core, just outside its 13.
    for (int k = 0; k < 5; ++k) {
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * k);
        const QPointF at = centre + QPointF(qCos(a), qSin(a)) * 70;
        p.setPen(QPen(alpha(Ember, 120), 2));
        p.drawLine(centre + (at - centre) * 0.28, at - (at - centre) * 0.2);
        QRadialGradient core(at, 15);
        core.setColorAt(0, QColor(255, 190, 150));
        core.setColorAt(0.35, Ember);
        core.setColorAt(1, QColor(60, 10, 8));
        p.setPen(QPen(MetalLight, 2));
        p.setBrush(core);
        p.drawEllipse(at, 13, 13);
    }
    QRadialGradient heart(centre, 20);
    heart.setColorAt(0, Qt::white);
    heart.setColorAt(0.3, QColor(255, 120, 80));
    heart.setColorAt(1, QColor(90, 14, 10));
    p.setPen(QPen(MetalLight, 2));
    p.setBrush(heart);
    p.drawEllipse(centre, 18, 18);
    panel::Caption(p, QRectF(area.left(), centre.y() + 92, area.width(), 20),
                   Say("SÉCURITÉS ACTIVES", "SAFETIES ON"), 11, Qt::AlignHCenter | Qt::AlignVCenter,
                   QColor(120, 230, 160));
    // A gauge of what the generators would reach with their safeties dropped.
    const QRectF gauge(area.left() + 22, area.bottom() - 46, area.width() - 44, 10);
    p.setPen(QPen(Soft, 1));
    p.setBrush(QColor(2, 6, 10));
    p.drawRect(gauge);
    QLinearGradient fill(gauge.topLeft(), gauge.topRight());
    fill.setColorAt(0, QColor(40, 180, 200));
    fill.setColorAt(0.7, QColor(230, 150, 60));
    fill.setColorAt(1, Ember);
    p.fillRect(gauge.adjusted(1, 1, -1, -1), fill);
    const QRectF scale(gauge.left(), gauge.bottom() + 4, gauge.width(), 16);
    panel::Caption(p, scale, QStringLiteral("0 %"), 9, Qt::AlignLeft | Qt::AlignTop,
                   alpha(QColor(200, 220, 230), 170));
    panel::Caption(p, scale, QStringLiteral("101 %"), 9, Qt::AlignRight | Qt::AlignTop, alpha(Ember, 220));
}

// A round key lock in a steel bezel, its slot lit in the officer's colour.
void keyLock(QPainter& p, const QPointF& at, const QColor& colour) {
    // The bezel gradient is centred 4 up-left so the steel looks lit from the top left, and its
    // radius of 22 exceeds the drawn 18 so the edge never reaches full dark. The slot is a slanted
    // bar inside the dark 11 hole.
    QRadialGradient bezel(at - QPointF(4, 4), 22);
    bezel.setColorAt(0, MetalLight.lighter(130));
    bezel.setColorAt(1, MetalDark);
    p.setPen(QPen(alpha(colour, 160), 1.2));
    p.setBrush(bezel);
    p.drawEllipse(at, 18, 18);
    p.setBrush(QColor(4, 8, 12));
    p.drawEllipse(at, 11, 11);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-6, 4), at + QPointF(6, -4));
}

// The console round the code display: its captions, the indicator sockets and the black display.
void codeConsole(QPainter& p) {
    // Same fixed top and height as the cores' plate, to its right.
    const QRectF area(258, 78, 514, 358);
    panel::Plate(p, area, Soft);
    panel::Caption(p, QRectF(area.left(), area.top() + 10, area.width(), 18),
                   Say("CODES D'AUTORISATION", "AUTHORISATION CODES"), 12, Qt::AlignHCenter | Qt::AlignTop,
                   QColor(160, 225, 240));
    p.setPen(QPen(alpha(Soft, 150), 1));
    p.drawLine(QPointF(area.left() + 20, area.top() + 36), QPointF(area.right() - 20, area.top() + 36));
    panel::Caption(p, QRectF(area.left() + 22, area.top() + 48, area.width() - 44, 60),
                   Say("Deux officiers saisissent chacun leur code de quatorze signes.\n"
                       "La séquence ne s'engage que si le système SELFDEST est alimenté.",
                       "Two officers each enter their own fourteen-sign code.\n"
                       "The sequence engages only while the SELFDEST system has power."),
                   10, Qt::AlignLeft | Qt::AlignTop, alpha(QColor(190, 220, 230), 200));

    // The two officers' key locks, each turned for its line.
    for (int officer = 0; officer < 2; ++officer) {
        // The locks sit 120 either side of centre. The dashed link below spans ±96, so it stops 24
        // short of each lock centre, 6 beyond the 18 bezel. Officer 0's white and officer 1's
        // Ember match the CODE 1 and CODE 2 labels.
        const QPointF at(area.center().x() + (officer == 0 ? -120 : 120), area.top() + 110);
        keyLock(p, at, officer == 0 ? QColor(230, 240, 245) : Ember);
        panel::Caption(p, QRectF(at.x() - 80, at.y() + 22, 160, 16),
                       officer == 0 ? Say("OFFICIER 1", "OFFICER 1") : Say("OFFICIER 2", "OFFICER 2"), 10,
                       Qt::AlignHCenter | Qt::AlignTop, alpha(QColor(170, 215, 230), 210));
    }
    p.setPen(QPen(alpha(Soft, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(area.center().x() - 96, area.top() + 110),
               QPointF(area.center().x() + 96, area.top() + 110));

    // The display: a lit frame round pure black, where the codes are typed and cleared.
    blackWindow(p, CodeArea);

    for (int line = 0; line < Lines; ++line) {
        // Half the cursor height added to CursorAt's top centres each label on its code row. The
        // label rectangle ends 8 short of CodeArea's left edge, clear of the window's glow.
        const int y = CursorAt(line, 0).y() + Cursor.height() / 2;
        panel::Caption(p, QRectF(area.left() + 8, y - 10, CodeArea.left() - area.left() - 16, 20),
                       line == 0 ? QStringLiteral("CODE 1") : QStringLiteral("CODE 2"), 11,
                       Qt::AlignRight | Qt::AlignVCenter, line == 0 ? QColor(230, 240, 245) : Ember);
        for (int column = 0; column < CodeLength; ++column) {
            // Growing each Indicator rectangle by half a pixel puts the 1-pixel outline just
            // outside it rather than across its edge.
            const QRectF socket = QRectF(Indicator(line, column)).adjusted(-0.5, -0.5, 0.5, 0.5);
            p.setPen(QPen(QColor(70, 40, 40), 1));
            p.setBrush(QColor(22, 8, 8));
            p.drawRect(socket);
        }
    }
    // The ENGAGE key: a red plate with a light under its glass.
    const QRectF key = QRectF(Engage).adjusted(-6, -4, 6, 4);
    // The band is 10 by 6 wider than the key and drawn first, so the key covers its middle and
    // leaves a striped border.
    hazardBand(p, key.adjusted(-10, -6, 10, 6));
    redKey(p, key);
}

QImage consolePanel() {
    // The background fills every pixel, so the opaque image needs no initial fill.
    QImage image(Panel, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    background(p);
    title(p);
    cores(p);
    codeConsole(p);
    // The strip where the console's alarms read, and the reminder below it.
    const QRectF message = QRectF(Message).adjusted(0, -2, 0, 2);
    // Grown 2 pixels up and down, the semi-transparent black darkens the painted layers beneath
    // the strip instead of hiding them.
    p.fillRect(message, QColor(0, 0, 0, 150));
    p.setPen(QPen(alpha(Ember, 70), 1));
    p.drawLine(message.topLeft(), message.topRight());
    p.drawLine(message.bottomLeft(), message.bottomRight());
    panel::Plate(p, QRectF(Hint).adjusted(-10, -6, 10, 6), Soft);
    panel::Caption(p, QRectF(Hint).adjusted(8, 0, -8, 0),
                   Say("Codes puis ENGAGE (ou Entrée) · délai h : m : s puis ENGAGER · LANCER compte, "
                       "ANNULER suspend",
                       "Codes, then ENGAGE (or Enter) · delay h : m : s, then ARM · START counts down, "
                       "CANCEL pauses"),
                   10, Qt::AlignCenter, QColor(170, 215, 230));
    // The frame goes last so it sits over every earlier layer.
    panel::Frame(p, Panel);
    return image;
}

// The countdown's sub-panel: a red-rimmed plate, the black window of the digits and the button.
QImage countdown() {
    QImage image(Countdown.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    smooth(p);
    const QRectF all(QPointF(0, 0), QSizeF(Countdown.size()));
    QLinearGradient steel(all.topLeft(), all.bottomLeft());
    steel.setColorAt(0, QColor(34, 18, 20));
    steel.setColorAt(1, QColor(10, 4, 6));
    p.fillRect(all, steel);
    // Six-pixel bands at top and bottom. The rim is inset 7 vertically so it sits just inside
    // them.
    hazardBand(p, QRectF(0, 0, all.width(), 6));
    hazardBand(p, QRectF(0, all.height() - 6, all.width(), 6));
    p.setPen(QPen(Ember.darker(120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(1, 7, -1, -7));
    panel::Caption(p, QRectF(14, 10, all.width() - 28, 24), Say("COMPTE À REBOURS", "COUNTDOWN"), 13,
                   Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 200, 190));
    panel::Caption(p, QRectF(14, 10, all.width() - 28, 24), QStringLiteral("h : m : s"), 11,
                   Qt::AlignRight | Qt::AlignVCenter, alpha(Ember, 200));

    blackWindow(p, CountdownDigits);

    const QRectF button = QRectF(CountdownButton);
    redKey(p, button);
    // The two warnings sit 40 beyond each side of the button, mirrored by side = −1 and +1.
    for (const qreal side : {-1.0, 1.0})
        warning(p, QPointF(button.center().x() + side * (button.width() / 2 + 40), button.center().y()), 26,
                Ember);
    return image;
}

// The text cursor: a faint block over the cell with a bright bar along its foot.
QImage cursor() {
    QImage image = canvas(Cursor.width(), Cursor.height());
    QPainter p(&image);
    smooth(p);
    // The block is inset 1 at the sides and 2 top and bottom. The bar covers the rows from
    // height−4 to height−2, with a 1-pixel cyan line above it. For height 24, the block covers
    // rows 2–21, the bar rows 20–22 and the line row 19.
    p.fillRect(QRectF(1, 2, Cursor.width() - 2, Cursor.height() - 4), alpha(Cyan, 55));
    p.fillRect(QRectF(1, Cursor.height() - 4, Cursor.width() - 2, 3), Glow);
    p.fillRect(QRectF(1, Cursor.height() - 5, Cursor.width() - 2, 1), alpha(Cyan, 160));
    return image;
}

// The indicator lit under a typed sign: a small red light with a glint.
QImage square() {
    QImage image = canvas(Square.width(), Square.height());
    QPainter p(&image);
    smooth(p);
    // Insetting by half a pixel puts the 1-pixel outline on whole pixels inside the image. The
    // gradient centre sits 1 up-left for the glint.
    const QRectF r(0.5, 0.5, Square.width() - 1, Square.height() - 1);
    QRadialGradient light(r.center() - QPointF(1, 1), r.width() * 0.8);
    light.setColorAt(0, QColor(255, 210, 180));
    light.setColorAt(0.4, Ember);
    light.setColorAt(1, QColor(120, 12, 8));
    p.setPen(QPen(QColor(255, 120, 90), 1));
    p.setBrush(light);
    p.drawRect(r);
    return image;
}

bool generateSelfDestructArt(const Context& context) {
    // The two worded pictures are written first. If either fails, the function returns false and
    // tries nothing more.
    if (!savePng(consolePanel(), context.output(QString::fromLatin1(Background))) ||
        !savePng(countdown(), context.output(QString::fromLatin1(CountdownPicture))))
        return false;
    // The cursor and the square have no words.
    return !context.writesWordless() ||
           (savePng(cursor(), context.output(QString::fromLatin1(CursorPicture))) &&
            savePng(square(), context.output(QString::fromLatin1(SquarePicture))));
}

// Built at static initialisation in the unnamed namespace, this object is the only route to the
// generator from outside the file.
const Registration registration("selfdestruct art", generateSelfDestructArt, datagen::Words::Drawn);

} // namespace
