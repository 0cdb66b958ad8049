#include "GateRing.h"
#include "GateShield.h"
#include "GateWater.h"
#include "Generator.h"
#include "KeyedImage.h"
#include "TgaWriter.h"
#include "WidgetArtTools.h"

#include <QtMath>

// The accelerated gate view's textures under OrbaLune: the ring, the vortex sheet, the shield, the
// chevron lights and the glyph highlights, drawn from the same ring as the software view's frames.
namespace {

using namespace datagen::art;
using namespace datagen::gate;

// The sheet's frames, 7 columns by 2 rows. The view plays row 1 frames 1 to 5 once, then cycles
// row 2 frames 1 to 6 and back to 2, then row 1 frame 7: the water swells and settles along that
// cycle, easing at both ends.
qreal eased(qreal step) {
    return (1 - qCos(M_PI * step / 5)) / 2;
}

qreal sheetSwell(int column, int row) {
    if (row == 2) return eased(column - 1);
    if (column == 7) return eased(0.5);
    // The lead-in settles towards the first frame of the cycle.
    const qreal leadIn[] = {0.8, 0.6, 0.38, 0.18, 0.05, eased(0.25)};
    return leadIn[column - 1];
}

QImage vortexSheet() {
    QImage sheet(7 * ViewSize, 2 * ViewSize, QImage::Format_ARGB32);
    QPainter p(&sheet);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 7; ++column)
            p.drawImage((column - 1) * ViewSize, (row - 1) * ViewSize,
                        flattenOnKey(swellingWater(sheetSwell(column, row)), KeyMagenta));
    return sheet;
}

QImage onKey(const std::function<void(QPainter&)>& draw, QRgb key) {
    QImage layer = canvas(ViewSize, ViewSize);
    QPainter p(&layer);
    draw(p);
    p.end();
    return flattenOnKey(layer, key);
}

bool generateGateTextures(const datagen::Context& context) {
    const auto out = [&context](const QString& name) {
        return context.output(QStringLiteral("OrbaLune/") + name);
    };
    bool ok = saveTga(restRing(), out(QStringLiteral("Orbalune.tga")));
    ok = saveTga(vortexSheet(), out(QStringLiteral("Vortex.tga"))) && ok;
    ok = saveTga(flattenOnKey(shieldStipple(), KeyMagenta), out(QStringLiteral("Shield.tga"))) && ok;
    for (int n = 1; n <= 9; ++n)
        ok = saveTga(onKey([n](QPainter& p) { paintChevronLamp(p, n, true, false); }, KeyMagenta),
                     out(QStringLiteral("Chevron/Ch%1.tga").arg(n))) &&
             ok;
    for (int k = 1; k <= 37; ++k)
        ok = saveTga(
                 onKey([k](QPainter& p) { paintHighlight(p, highlightAngle(k), highlightGlyph(k), false); },
                       KeyBlack),
                 out(QStringLiteral("Glyph/(%1).tga").arg(k))) &&
             ok;
    return ok;
}

const datagen::Registration registration("gate textures", generateGateTextures);

} // namespace
