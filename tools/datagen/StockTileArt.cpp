#include "Generator.h"
#include "WidgetArtTools.h"

#include "widgets/StockListLogic.h"

#include <QLinearGradient>
#include <QRadialGradient>

// The stock tiles' backgrounds and the transfer arrow's strip.
namespace {

using namespace datagen::art;

// 220 x 44: a glass panel with a well for the icon on the left; the disabled one is grey metal.
QImage tileBackground(bool enabled) {
    QImage image(220, 44, QImage::Format_ARGB32_Premultiplied);
    image.fill(Abyss);
    QPainter p(&image);
    smooth(p);
    const QRectF outer(0.5, 0.5, 219, 43);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    fill.setColorAt(0, enabled ? QColor(16, 62, 84) : QColor(40, 45, 50));
    fill.setColorAt(0.5, enabled ? QColor(8, 36, 52) : QColor(26, 29, 33));
    fill.setColorAt(1, enabled ? QColor(4, 18, 28) : QColor(14, 16, 18));
    p.setPen(QPen(enabled ? QColor(50, 160, 190) : QColor(66, 72, 78), 1));
    p.setBrush(fill);
    p.drawPath(chamfered(outer, 5));

    // Fine diagonal hatching towards the right end.
    p.setClipPath(chamfered(outer.adjusted(1, 1, -1, -1), 4));
    p.setPen(QPen(enabled ? alpha(Cyan, 18) : alpha(Qt::white, 8), 1));
    for (int x = 150; x < 240; x += 5)
        p.drawLine(QPointF(x, 44), QPointF(x + 44, 0));
    QLinearGradient glint(0, 0, 0, 14);
    glint.setColorAt(0, alpha(Qt::white, enabled ? 36 : 18));
    glint.setColorAt(1, alpha(Qt::white, 0));
    p.fillRect(QRectF(0, 0, 220, 14), glint);
    p.setClipping(false);

    // The icon's well.
    const QRectF well(5.5, 3.5, 37, 37);
    QRadialGradient depth(well.center(), 26);
    depth.setColorAt(0, enabled ? QColor(10, 54, 72) : QColor(30, 33, 36));
    depth.setColorAt(1, enabled ? QColor(2, 12, 20) : QColor(10, 11, 12));
    p.setPen(QPen(enabled ? QColor(40, 130, 160) : QColor(52, 56, 60), 1));
    p.setBrush(depth);
    p.drawPath(chamfered(well, 4));
    // A thin divider between the title and the quantity.
    p.setPen(QPen(enabled ? alpha(Cyan, 60) : alpha(Qt::white, 20), 1));
    p.drawLine(QPointF(52, 22.5), QPointF(180, 22.5));
    return image;
}

// 40 x 119: frames at pixels 0, 30, 59 and 90, each 29 high: arrow to the right lit and greyed,
// arrow to the left lit and greyed.
QImage transferStrip() {
    using ovs::StockListLogic::TransfertOffset;
    constexpr int FrameHeight = 29;
    QImage image = canvas(40, -TransfertOffset(4) / 15 + FrameHeight);
    QPainter p(&image);
    smooth(p);
    for (int frame = 1; frame <= 4; ++frame) {
        const bool lit = frame == 1 || frame == 3;
        const bool right = frame <= 2;
        const QRectF cell(0.5, -TransfertOffset(frame) / 15 + 0.5, 39, FrameHeight - 1);
        metalPlate(p, chamfered(cell, 4), cell, lit ? QColor(60, 170, 200) : QColor(60, 66, 72));
        const QRectF glass = cell.adjusted(3, 3, -3, -3);
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(4, 30, 44) : QColor(16, 18, 20));
        p.drawPath(chamfered(glass, 3));

        // Two chevrons pointing the way.
        const qreal mid = cell.center().y();
        const qreal dir = right ? 1 : -1;
        for (int i = 0; i < 2; ++i) {
            const qreal tip = cell.center().x() + dir * (4 + i * 9) - dir * 4;
            QPainterPath chevron;
            chevron.moveTo(tip, mid);
            chevron.lineTo(tip - dir * 8, mid - 8);
            chevron.lineTo(tip - dir * 12, mid - 8);
            chevron.lineTo(tip - dir * 4, mid);
            chevron.lineTo(tip - dir * 12, mid + 8);
            chevron.lineTo(tip - dir * 8, mid + 8);
            chevron.closeSubpath();
            const QColor c = lit ? (i == 1 ? Glow : Cyan) : QColor(74, 82, 88);
            p.fillPath(chevron, c);
        }
    }
    return image;
}

bool generateStockTileArt(const datagen::Context& context) {
    bool ok = savePng(tileBackground(true), context.output(QStringLiteral("Interface/Stock/EnaYes.png")));
    ok = savePng(tileBackground(false), context.output(QStringLiteral("Interface/Stock/EnaNo.png"))) && ok;
    return savePng(transferStrip(), context.output(QStringLiteral("Interface/Stock/Transfert.png"))) && ok;
}

const datagen::Registration registration("stock tile art", generateStockTileArt);

} // namespace
