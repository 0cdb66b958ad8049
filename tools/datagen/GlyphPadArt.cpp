#include "GateGlyphs.h"
#include "Generator.h"
#include "WidgetArtTools.h"

#include "gate/GatePanelLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

// The keypad's faces: each glyph key at rest and pressed (lit until the keypad is reset), and the
// Engage and Shield keys in their two states.
namespace {

using namespace datagen::art;
using ovs::GatePanelLayout::KeySize;

const QRectF KeyRect(0.5, 0.5, KeySize - 1, KeySize - 1);
const QRectF Glass = KeyRect.adjusted(4, 4, -4, -4);

// The key's body: a rounded cap of dark metal with a glass well, lit or not, in a tint.
void keyCap(QPainter& p, const QColor& tint, bool lit) {
    QPainterPath body;
    body.addRoundedRect(KeyRect, 7, 7);
    QLinearGradient metal(KeyRect.topLeft(), KeyRect.bottomLeft());
    metal.setColorAt(0, MetalLight.lighter(125));
    metal.setColorAt(0.5, QColor(26, 36, 44));
    metal.setColorAt(1, MetalDark);
    p.setPen(QPen(lit ? tint.lighter(130) : QColor(6, 10, 14), 1));
    p.setBrush(metal);
    p.drawPath(body);

    QPainterPath well;
    well.addRoundedRect(Glass, 5, 5);
    QRadialGradient glass(Glass.center() - QPointF(0, 3), Glass.width() * 0.75);
    if (lit) {
        glass.setColorAt(0, tint.darker(160));
        glass.setColorAt(0.7, tint.darker(300));
        glass.setColorAt(1, tint.darker(480));
    } else {
        glass.setColorAt(0, QColor(10, 34, 48));
        glass.setColorAt(1, QColor(3, 12, 20));
    }
    p.setPen(QPen(lit ? tint : QColor(0, 0, 0, 200), 1));
    p.setBrush(glass);
    p.drawPath(well);
    // A glint on the upper edge of the glass.
    p.setPen(QPen(alpha(Qt::white, lit ? 90 : 40), 1));
    p.drawLine(QPointF(Glass.left() + 5, Glass.top() + 1.5), QPointF(Glass.right() - 5, Glass.top() + 1.5));
}

// A glowing shape: halo, rim and core, from the dim look to the lit one.
void glowShape(QPainter& p, const std::function<QPainterPath(qreal)>& outline, qreal width,
               const QColor& core, const QColor& rim, int halo) {
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(alpha(rim, halo / (i + 1)));
        p.drawPath(outline(width + i * 2.2));
    }
    p.setBrush(rim);
    p.drawPath(outline(width + 1.2));
    p.setBrush(core);
    p.drawPath(outline(width));
}

QImage glyphKey(int glyph, bool lit) {
    QImage image = canvas(KeySize, KeySize);
    QPainter p(&image);
    smooth(p);
    keyCap(p, Cyan, lit);
    const QRectF box = Glass.adjusted(3, 3, -3, -3);
    const qreal width = datagen::gate::glyphStroke(box);
    const auto outline = [&](qreal w) { return datagen::gate::glyphOutline(glyph, box, w); };
    if (lit)
        glowShape(p, outline, width, QColor(225, 252, 255), Cyan, 150);
    else
        glowShape(p, outline, width, QColor(96, 196, 216), QColor(20, 92, 112), 60);
    return image;
}

// The engage key: a dome that waits (amber) or burns (the wormhole is open and the key closes it).
QImage engageKey(bool open) {
    QImage image = canvas(KeySize, KeySize);
    QPainter p(&image);
    smooth(p);
    const QColor fire = open ? QColor(255, 120, 40) : QColor(220, 70, 30);
    keyCap(p, fire, open);
    const QPointF c = Glass.center();
    QRadialGradient dome(c - QPointF(3, 4), 15);
    dome.setColorAt(0, open ? QColor(255, 236, 190) : QColor(255, 150, 110));
    dome.setColorAt(0.45, open ? QColor(255, 140, 50) : QColor(170, 40, 24));
    dome.setColorAt(1, open ? QColor(150, 40, 10) : QColor(60, 10, 8));
    p.setPen(QPen(QColor(20, 6, 4), 1.2));
    p.setBrush(dome);
    p.drawEllipse(c, 12.5, 12.5);
    // The gate's ring on the dome; the open gate shows its water, crossed by the closing bar.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(open ? QColor(255, 248, 220) : QColor(255, 200, 170, 200), 1.8));
    p.drawEllipse(c, 6.5, 6.5);
    if (open) {
        p.setPen(QPen(QColor(255, 248, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-8.5, 0), c + QPointF(8.5, 0));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 170));
        p.drawEllipse(c, 2, 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(Qt::white, 110));
    p.drawEllipse(c - QPointF(4.5, 6), 3.2, 1.8);
    return image;
}

// The shield key: a shield that can be raised (dark) or stands (bright, and the key lowers it).
QImage shieldKey(bool up) {
    QImage image = canvas(KeySize, KeySize);
    QPainter p(&image);
    smooth(p);
    keyCap(p, Cyan, up);
    const QPointF c = Glass.center() + QPointF(0, 0.5);
    QPainterPath shield;
    shield.moveTo(c + QPointF(0, -11));
    shield.cubicTo(c + QPointF(5, -8), c + QPointF(9, -8.5), c + QPointF(10, -8.5));
    shield.cubicTo(c + QPointF(10, 1), c + QPointF(7, 7), c + QPointF(0, 11.5));
    shield.cubicTo(c + QPointF(-7, 7), c + QPointF(-10, 1), c + QPointF(-10, -8.5));
    shield.cubicTo(c + QPointF(-9, -8.5), c + QPointF(-5, -8), c + QPointF(0, -11));
    if (up) {
        QRadialGradient field(c - QPointF(2, 4), 14);
        field.setColorAt(0, QColor(230, 252, 255));
        field.setColorAt(0.5, Cyan);
        field.setColorAt(1, QColor(20, 120, 160));
        p.setPen(QPen(Glow, 1.6));
        p.setBrush(field);
    } else {
        p.setPen(QPen(QColor(70, 170, 195), 1.6));
        p.setBrush(QColor(8, 40, 56));
    }
    p.drawPath(shield);
    // The shield's cells.
    p.setPen(QPen(up ? QColor(20, 110, 150, 200) : QColor(50, 130, 155, 160), 1));
    p.drawLine(c + QPointF(0, -9), c + QPointF(0, 9.5));
    p.drawLine(c + QPointF(-8.5, -2), c + QPointF(8.5, -2));
    return image;
}

bool generateGlyphPadArt(const datagen::Context& context) {
    const QString folder = QString::fromLatin1(ovs::GatePanelArt::KeypadFolder) + QLatin1Char('/');
    bool ok = true;
    for (int glyph = 0; glyph < datagen::gate::GlyphCount; ++glyph) {
        ok = savePng(glyphKey(glyph, false),
                     context.output(folder + QStringLiteral("Glyph%1.png").arg(glyph + 1))) &&
             ok;
        ok = savePng(glyphKey(glyph, true),
                     context.output(folder + QStringLiteral("Glyph%1Lit.png").arg(glyph + 1))) &&
             ok;
    }
    ok = savePng(engageKey(false), context.output(QString::fromLatin1(ovs::GatePanelArt::EngageOn))) && ok;
    ok = savePng(engageKey(true), context.output(QString::fromLatin1(ovs::GatePanelArt::EngageOff))) && ok;
    ok = savePng(shieldKey(false), context.output(QString::fromLatin1(ovs::GatePanelArt::ShieldOn))) && ok;
    return savePng(shieldKey(true), context.output(QString::fromLatin1(ovs::GatePanelArt::ShieldOff))) && ok;
}

const datagen::Registration registration("glyph pad art", generateGlyphPadArt);

} // namespace
