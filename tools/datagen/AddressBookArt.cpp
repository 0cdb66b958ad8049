/*
 * Draws the address book's pictures with QPainter: a bright and a dim bitmap for each glyph, the
 * cartouche's face, the drawer background and its handle, sized from GatePanelLayout and saved
 * where context.output points. The glyphs and the cartouche are written only when the context
 * writes wordless pictures; the drawer and handle always are. The registration at the end hands
 * generateAddressBookArt to datagen under a name with Words::Drawn. Each save is placed before its
 * && ok, so every picture is still attempted after one fails, and the result is true only if all
 * succeed.
 */
#include "GateArtKit.h"
#include "GateGlyphs.h"
#include "Generator.h"
#include "KeyedImage.h"
#include "WidgetArtTools.h"

#include "gate/GatePanelLayout.h"

#include <QLinearGradient>
#include <QtMath>

// The address book: the glyph pictures of ModVelmoris (also flown into the dial device), the
// drawer with its handle, and the cartouche's face.
namespace {

using datagen::Say;

using namespace datagen::art;
using namespace datagen::gate;
namespace Layout = ovs::GatePanelLayout;

// Drawn at this size; the cartouche shrinks them to its 59 x 54 cells, the dial device to two
// thirds and then a half.
constexpr QSize GlyphPicture(82, 75);

// The 58-pixel glyph box is centred on the 82 by 75 picture, at left 12 and top 8.5; the drawn
// layer is then flattened onto KeyBlack.
QImage glyphPicture(int glyph, bool bright) {
    QImage layer = canvas(GlyphPicture.width(), GlyphPicture.height());
    QPainter p(&layer);
    const QRectF box(GlyphPicture.width() / 2.0 - 29, GlyphPicture.height() / 2.0 - 29, 58, 58);
    paintKeyedGlyph(p, glyph, box, bright);
    p.end();
    return flattenOnKey(layer, KeyBlack);
}

// A picture filled with a plate of steel shaded across or down, its rim lit cyan.
QImage steelPicture(const QSize& size, Qt::Orientation shading, const QGradientStops& stops, qreal radius) {
    QImage image = canvas(size.width(), size.height());
    QPainter p(&image);
    smooth(p);
    // Inset half a pixel so the 1.2 pixel rim falls on pixel centres; the shading orientation
    // picks whether the gradient runs down or across.
    const QRectF all(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient steel(all.topLeft(), shading == Qt::Vertical ? all.bottomLeft() : all.topRight());
    steel.setStops(stops);
    p.setPen(QPen(QColor(40, 150, 180), 1.2));
    p.setBrush(steel);
    p.drawRoundedRect(all, radius, radius);
    return image;
}

QImage cartouche() {
    QImage image = canvas(Layout::CartoucheSize.width(), Layout::CartoucheSize.height());
    QPainter p(&image);
    smooth(p);
    const QRectF all(0, 0, image.width(), image.height());
    QLinearGradient steel(all.topLeft(), all.bottomLeft());
    steel.setColorAt(0, QColor(22, 36, 48));
    steel.setColorAt(1, QColor(6, 14, 22));
    p.fillRect(all, steel);
    for (int position = 1; position <= 7; ++position) {
        const QRectF cell = QRectF(Layout::CartoucheCell(position)).adjusted(2, 2, -2, -2);
        QLinearGradient glass(cell.topLeft(), cell.bottomLeft());
        glass.setColorAt(0, QColor(2, 10, 16));
        glass.setColorAt(1, QColor(6, 26, 38));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawRoundedRect(cell, 5, 5);
        p.setPen(QPen(QColor(80, 200, 230, 40), 1));
        p.drawLine(cell.bottomLeft() + QPointF(5, -1.5), cell.bottomRight() + QPointF(-5, -1.5));
    }
    const QRectF name = QRectF(Layout::CartoucheName);
    QLinearGradient plate(name.topLeft(), name.bottomLeft());
    plate.setColorAt(0, QColor(4, 24, 34));
    plate.setColorAt(1, QColor(2, 10, 16));
    p.setPen(QPen(QColor(40, 150, 180, 90), 1));
    p.setBrush(plate);
    p.drawRoundedRect(name, 4, 4);
    caption(p, name.adjusted(0, 3, 0, 0), QStringLiteral("DESTINATION"), 7, QColor(60, 150, 170),
            Qt::AlignHCenter | Qt::AlignTop);
    return image;
}

QImage drawer() {
    const QRect area = Layout::Drawer;
    QImage image =
        steelPicture(area.size(), Qt::Vertical, {{0, QColor(18, 32, 44)}, {1, QColor(6, 14, 22)}}, 0);
    QPainter p(&image);
    smooth(p);
    // Fine brushed lines across the steel.
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    // A faint line every 3 pixels, stopping 2 pixels short of the handle's x.
    for (int y = 3; y < area.height(); y += 3)
        p.drawLine(QPointF(2, y + 0.5), QPointF(Layout::DrawerHandle.x() - 2, y + 0.5));
    caption(p, QRectF(14, 8, 380, 28), Say("CARNET D'ADRESSES", "ADDRESS BOOK"), 15, QColor(200, 250, 255),
            Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QRectF(300, 8, 214, 28), Say("double-clic : composer", "double-click: dial"), 10,
            QColor(90, 170, 190), Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(QColor(40, 150, 180, 120), 1));
    p.drawLine(QPointF(12, 38.5), QPointF(Layout::DrawerHandle.x() - 10, 38.5));
    // Five empty slots from the layout, each a well with a caption in its centre.
    for (int i = 0; i < 5; ++i) {
        const QRectF slot = QRectF(Layout::CartoucheSlot(i));
        well(p, slot, 4, QColor(3, 10, 16));
        caption(p, slot, Say("ENTRÉE LIBRE", "EMPTY SLOT"), 10, QColor(40, 90, 106), Qt::AlignCenter);
    }
    for (const QPointF& at : {QPointF(8, 350), QPointF(Layout::DrawerHandle.x() - 8, 350)})
        screw(p, at);
    return image;
}

QImage handle() {
    const QRect area = Layout::DrawerHandle;
    // A rounded bar of metal, lit from the left.
    QImage image =
        steelPicture(area.size(), Qt::Horizontal,
                     {{0, QColor(70, 90, 102)}, {0.35, QColor(40, 54, 64)}, {1, QColor(10, 16, 22)}}, 4);
    QPainter p(&image);
    smooth(p);
    const QRectF all(0.5, 0.5, area.width() - 1, area.height() - 1);
    // Grips at both ends.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    for (const qreal from : {14.0, all.bottom() - 48})
        for (int i = 0; i < 9; ++i)
            p.drawLine(QPointF(4, from + i * 4 + 0.5), QPointF(all.right() - 4, from + i * 4 + 0.5));
    // A glowing seam with arrows: the drawer slides out from here.
    const qreal middle = all.center().y();
    // The seam leaves a gap of 44 pixels either side of the middle, where the arrows and the
    // rotated word go.
    p.setPen(QPen(alpha(Cyan, 160), 1.4));
    p.drawLine(QPointF(all.center().x(), 70), QPointF(all.center().x(), middle - 44));
    p.drawLine(QPointF(all.center().x(), middle + 44), QPointF(all.center().x(), all.bottom() - 70));
    p.setPen(QPen(Glow, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two small chevrons pointing right, each 6 pixels wide and 6 high, at 34 above and 28 below
    // the middle.
    for (const qreal y : {middle - 34.0, middle + 28.0}) {
        p.drawLine(QPointF(7, y), QPointF(13, y + 3));
        p.drawLine(QPointF(13, y + 3), QPointF(7, y + 6));
    }
    // Saved and restored so the translation and the quarter turn that make the word read bottom to
    // top apply to the word alone.
    p.save();
    p.translate(all.center().x() + 4, middle);
    p.rotate(-90);
    caption(p, QRectF(-22, -8, 44, 16), Say("CARNET", "BOOK"), 8, QColor(170, 235, 250));
    p.restore();
    return image;
}

bool generateAddressBookArt(const datagen::Context& context) {
    bool ok = true;
    // The glyphs have no words, and the cartouche's one reads the same in English.
    if (context.writesWordless()) {
        // File names count glyphs from 1 and end in 1 for bright and 2 for dim, so glyph 0 gives
        // 1mod1.bmp and 1mod2.bmp.
        for (int glyph = 0; glyph < GlyphCount; ++glyph)
            for (const bool bright : {true, false})
                ok = saveBmp(
                         glyphPicture(glyph, bright),
                         context.output(
                             QStringLiteral("ModVelmoris/%1mod%2.bmp").arg(glyph + 1).arg(bright ? 1 : 2))) &&
                     ok;
        ok = savePng(cartouche(),
                     context.output(QString::fromLatin1(ovs::GatePanelArt::CartoucheBackground))) &&
             ok;
    }
    ok = savePng(drawer(), context.output(QString::fromLatin1(ovs::GatePanelArt::DrawerBackground))) && ok;
    return savePng(handle(), context.output(QString::fromLatin1(ovs::GatePanelArt::DrawerHandle))) && ok;
}

// Built during static initialisation, so the generator is known to datagen before anything runs
// it.
const datagen::Registration registration("address book art", generateAddressBookArt, datagen::Words::Drawn);

} // namespace
