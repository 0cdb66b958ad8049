/*
 * Paints the gate control room's background as one opaque image and writes it out as a PNG. Each
 * drawing function takes its rectangles from the shared gate panel layout and paints onto the same
 * painter, so the frames and wells drawn here line up with the controls that sit in them. panel()
 * calls these functions in a fixed back-to-front order. Where two of them overlap, the later one
 * paints over the earlier.
 */
#include "GateArtKit.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include "gate/GatePanelLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The gate control room, PicGate: the wall and consoles around the gate view, the dial device, the
// clock, the keypad, the OffWorld button, the message line and the address book's rail.
namespace {

using datagen::Say;

using namespace datagen::art;
using namespace datagen::gate;
namespace Layout = ovs::GatePanelLayout;

const QColor Text(200, 250, 255);
const QColor SoftText(110, 180, 200);

void wall(QPainter& p) {
    const QRectF all(QPointF(0, 0), QSizeF(Layout::Panel));
    QLinearGradient deep(0, 0, 0, all.height());
    deep.setStops({{0, QColor(4, 16, 30)}, {0.5, QColor(6, 32, 50)}, {1, QColor(2, 12, 22)}});
    p.fillRect(all, deep);
    // The room's wall plates.
    for (int x = 100; x < all.width(); x += 160) {
        // Each seam is a dark line with a faint cyan line one pixel to its right, at x = 100, 260,
        // 420 and so on across the panel. The half-pixel offsets place each 1-pixel line exactly
        // on a pixel column.
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, all.height()));
        p.setPen(QPen(QColor(80, 170, 200, 16), 1));
        p.drawLine(QPointF(x + 1.5, 0), QPointF(x + 1.5, all.height()));
    }
    // Light from the gate spilling over the room.
    const QPointF gate = QRectF(Layout::GateView).center();
    // The spill is centred on the gate view and fades to transparent at 380 pixels.
    QRadialGradient spill(gate, 380);
    spill.setColorAt(0, QColor(40, 180, 220, 46));
    spill.setColorAt(1, QColor(40, 180, 220, 0));
    p.fillRect(all, spill);
    p.setPen(QPen(QColor(40, 150, 180), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel border is inset by 1 so that all of it lands inside the image. The inner line
    // sits at 4.5 so that its 1-pixel pen stays crisp.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(10, 40, 55), 1));
    p.drawRect(all.adjusted(4.5, 4.5, -4.5, -4.5));
}

void title(QPainter& p) {
    const QRectF r = Layout::Title;
    consolePlate(p, r, 6, QColor(46, 180, 210));
    caption(p, r, Say("ORBALUNE  ·  SALLE DE COMMANDE", "ORBALUNE  ·  CONTROL ROOM"), 16, Text);
    // An orange dot sits 14 pixels in from each end of the title plate, on the plate's centre
    // line.
    for (const qreal x : {r.left() + 14, r.right() - 14}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 130, 50, 200));
        p.drawEllipse(QPointF(x, r.center().y()), 3, 3);
    }
}

// A heavy frame round a control, its opening exactly the control's rectangle.
void bezel(QPainter& p, const QRect& control, int thickness, qreal radius) {
    // With a thickness of 9, as the gate view uses, a 100-pixel-wide control gets a 118-pixel-wide
    // plate.
    const QRectF outer = QRectF(control).adjusted(-thickness, -thickness, thickness, thickness);
    consolePlate(p, outer, radius, QColor(40, 150, 180));
    p.setPen(QPen(QColor(0, 0, 0, 220), 2));
    p.setBrush(QColor(2, 8, 14));
    p.drawRect(QRectF(control).adjusted(-1, -1, 1, 1));
    p.setPen(QPen(alpha(Cyan, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(control).adjusted(-2.5, -2.5, 2.5, 2.5));
}

void gateFrame(QPainter& p) {
    const QRect view = Layout::GateView;
    bezel(p, view, 9, 10);
    // QRect::right() and bottom() lie one pixel inside the edge, which is why those sides use +5.5
    // while the left and top use -4.5. Either way, every screw sits 4.5 pixels outside the view's
    // true edge, on the bezel.
    for (const QPointF& at :
         {QPointF(view.left() - 4.5, view.top() - 4.5), QPointF(view.right() + 5.5, view.top() - 4.5),
          QPointF(view.left() - 4.5, view.bottom() + 5.5), QPointF(view.right() + 5.5, view.bottom() + 5.5)})
        screw(p, at, 2.2);
}

void clock(QPainter& p) {
    const QRect face = Layout::Clock;
    // The band spans the dial device's width and reaches 6 pixels above and below the clock face.
    // The two captions fill the band to the left and to the right of the face.
    const QRectF band(Layout::DialDevice.left(), face.top() - 6, Layout::DialDevice.width(),
                      face.height() + 12);
    consolePlate(p, band, 8);
    p.setPen(QPen(QColor(0, 0, 0, 220), 2));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(face).adjusted(-1, -1, 1, 1), 3, 3);
    p.setPen(QPen(QColor(0, 160, 60, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(face).adjusted(-3, -3, 3, 3), 4, 4);
    caption(p, QRectF(band.left() + 8, band.top(), face.left() - band.left() - 12, band.height()),
            Say("DURÉE\nDU VORTEX", "VORTEX\nTIME"), 9, SoftText, Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QRectF(face.right() + 8, band.top(), band.right() - face.right() - 14, band.height()),
            Say("LIMITE\n38 MIN", "LIMIT\n38 MIN"), 9, QColor(230, 120, 90),
            Qt::AlignRight | Qt::AlignVCenter);
}

void keypad(QPainter& p) {
    const QRect pad = Layout::GlyphPad;
    consolePlate(p, QRectF(pad).adjusted(-10, -7, 10, 7), 8);
    // Slots 0 to 37 each get a dark well one pixel larger than the key all round. KeySlot gives
    // positions relative to the pad, hence the translation.
    for (int slot = 0; slot < 38; ++slot) {
        const QRectF key = QRectF(Layout::KeySlot(slot)).translated(pad.topLeft());
        well(p, key.adjusted(-1, -1, 1, 1), 8, QColor(2, 6, 10));
    }
    // The free ends of rows 2 and 4 and of row 1 and 3 carry the console's marks.
    const QRectF rest(pad.left(), pad.top() + Layout::KeyPitch, Layout::KeyPitch / 2 - 4, Layout::KeySize);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 130, 50, 170));
    // On rows 1 and 3, the dot sits 9 pixels in from the pad's left edge, level with the middle of
    // a key.
    for (const int row : {1, 3})
        p.drawEllipse(QPointF(pad.left() + 9, pad.top() + row * Layout::KeyPitch + Layout::KeySize / 2.0),
                      2.5, 2.5);
    Q_UNUSED(rest);
}

void offWorld(QPainter& p) {
    const QRectF button = Layout::OffWorldButton;
    // Only the left, top and height of this zero-width rectangle are used. The column starts 18
    // pixels right of the keypad, spans the same height as the keypad's plate, and runs to the
    // dial device's true right edge, right() + 1.
    const QRectF area(Layout::GlyphPad.right() + 18, Layout::GlyphPad.top() - 7, 0,
                      Layout::GlyphPad.height() + 14);
    const QRectF column(area.left(), area.top(), Layout::DialDevice.right() + 1 - area.left(), area.height());
    consolePlate(p, column, 8);
    caption(p, QRectF(column.left(), column.top() + 4, column.width(), 18),
            Say("ACTIVATION EXTÉRIEURE", "INCOMING ACTIVATION"), 10, SoftText);
    well(p, button.adjusted(-4, -4, 4, 4), 6, QColor(2, 8, 14));
    // A few words for the operator.
    const QRectF notes(column.left() + 14, button.bottom() + 16, column.width() - 28,
                       column.bottom() - button.bottom() - 24);
    well(p, notes, 5, QColor(3, 14, 22));
    caption(p, notes.adjusted(10, 6, -6, -6),
            Say("Composez les sept glyphes\nde l'adresse, puis engagez.\n\n"
                "Flèche bas : fermer le vortex\nFlèche gauche : bouclier",
                "Dial the seven glyphs\nof the address, then engage.\n\n"
                "Down arrow: close the vortex\nLeft arrow: shield"),
            9, SoftText, Qt::AlignLeft | Qt::AlignVCenter);
}

void messageLine(QPainter& p) {
    const QRect line = Layout::MessageLine;
    // The well reaches 4 pixels past the line on each side and 3 pixels above and below it. The
    // black fill then covers exactly the line's rectangle.
    const QRectF outer = QRectF(line).adjusted(-4, -3, 4, 3);
    well(p, outer, 4, QColor(2, 6, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(line));
}

void drawerRail(QPainter& p) {
    const QRect drawer = Layout::Drawer;
    // The rail starts at x = -6, off the panel, so only its right end shows. It ends 4 pixels past
    // the drawer's edge: a drawer with right() = 99 gives a width of 110, so the rail runs from -6
    // to 104.
    const QRectF rail(-6, drawer.top() - 4, drawer.right() + 1 + 4 + 6, drawer.height() + 8);
    well(p, rail, 5, QColor(2, 8, 14));
}

QImage panel() {
    // A QImage built this way starts uninitialised and has no alpha channel, which is why wall()
    // must fill all of it before anything else is drawn.
    QImage image(Layout::Panel, QImage::Format_RGB32);
    QPainter p(&image);
    smooth(p);
    p.setRenderHint(QPainter::TextAntialiasing);
    wall(p);
    title(p);
    gateFrame(p);
    // The dial device gets a thinner bezel than the gate view, 6 pixels against 9. The clock is
    // drawn after it, so the clock's band paints over the bezel wherever the two overlap.
    bezel(p, Layout::DialDevice, 6, 10);
    clock(p);
    keypad(p);
    offWorld(p);
    messageLine(p);
    drawerRail(p);
    return image;
}

bool generateGatePanelArt(const datagen::Context& context) {
    // savePng's result is passed back as the generator's result.
    return savePng(panel(), context.output(QString::fromLatin1(ovs::GatePanelArt::PanelBackground)));
}

// This object is built during static initialisation, before main runs, and is given the
// generator's name, its function and Words::Drawn.
const datagen::Registration registration("gate panel art", generateGatePanelArt, datagen::Words::Drawn);

} // namespace
