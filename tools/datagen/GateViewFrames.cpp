#include "GateRing.h"
#include "GateShield.h"
#include "GateWater.h"
#include "Generator.h"
#include "KeyedImage.h"
#include "WidgetArtTools.h"

// The software gate view's pictures under OrbaLune/_ancien: the turning ring, the incoming
// activation, the chevron overlays and the open wormhole; and the shield picture.
namespace {

using namespace datagen::art;
using namespace datagen::gate;

// The ring at position p, its glyph under the top chevron lit.
QImage turningFrame(int position) {
    QImage image = turnedRing(position);
    QPainter p(&image);
    paintHighlight(p, 0, highlightGlyph(position + 2), true);
    return image;
}

// Incoming activation at ring position n (0 to 36): the light has run round to n, lighting the
// glyphs behind it and each chevron it has passed. After it (37 to 39) the lights fade; 40 is the
// ring at rest.
QImage incomingFrame(int n) {
    QImage image = restRing().copy();
    if (n >= 40) return image;
    const int reached = std::min(n, 36);
    const qreal level = n <= 36 ? 1.0 : 1.0 - (n - 36) / 4.0;
    QPainter p(&image);
    for (int k = 2; k <= std::min(reached + 2, 37); ++k)
        paintHighlight(p, highlightAngle(k), highlightGlyph(k), true, level);
    for (int chevron = 1; chevron <= reached / 4; ++chevron)
        paintChevronLamp(p, chevron, true, true, level);
    return image;
}

QImage chevronOverlay(int chevron) {
    QImage layer = canvas(ViewSize, ViewSize);
    QPainter p(&layer);
    paintChevronLamp(p, chevron, true, false);
    p.end();
    return flattenOnKey(layer, KeyWhite);
}

bool generateGateViewFrames(const datagen::Context& context) {
    const auto out = [&context](const QString& name) {
        return context.output(QStringLiteral("OrbaLune/_ancien/") + name);
    };
    bool ok = true;
    for (int position = 0; position <= 35; ++position)
        ok = saveBmp(turningFrame(position), out(QStringLiteral("ring/gate (%1).bmp").arg(position))) && ok;
    for (int n = 0; n <= 40; ++n)
        ok = saveBmp(incomingFrame(n), out(QStringLiteral("Ext_Act/gate (%1).bmp").arg(n))) && ok;
    for (const int chevron : {1, 2, 3, 6, 7, 8, 9})
        ok = saveBmp(chevronOverlay(chevron), out(QStringLiteral("Calque%1.bmp").arg(chevron))) && ok;
    for (int n = 1; n <= 40; ++n)
        ok = saveBmp(flattenOnKey(flowingWater((n - 1) / 40.0), KeyWhite),
                     out(QStringLiteral("noshield/open/vortex ouvert (%1).bmp").arg(n))) &&
             ok;
    return savePng(shieldPicture(), context.output(QStringLiteral("Bouclier.png"))) && ok;
}

const datagen::Registration registration("gate view frames", generateGateViewFrames);

} // namespace
