/*
 * Paints the energy bar at its fixed twip size: the glass picture, one slanted line per EnergyBar
 * line in that line's colour, then the label fitted right-aligned into LabelArea. Any Changed from
 * the EnergyBar repaints the widget.
 */
#include "energy/Energi.h"

#include "energy/EnergyStandIns.h"
#include "runtime/Twips.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"
#include "widgets/TextFit.h"

#include <QPainter>

namespace ovs {

namespace {

constexpr int FirstLineX = 8;
constexpr int LineBottom = 28;
constexpr int LineTop = 7;
constexpr int Slant = 7;
constexpr QRect LabelArea(252, 4, 104, 27);

} // namespace

Energi::Energi(QWidget* parent) : QWidget(parent) {
    setFixedSize(Px(WidthTwips), Px(HeightTwips));
    setFont(GameFont(QStringLiteral("Neuropol X Free"), 15, true));
    connect(&bar_, &EnergyBar::Changed, this, qOverload<>(&QWidget::update));
}

QPixmap Energi::Glass() {
    return GamePicture(QStringLiteral("Interface\\Energie\\Power.png"), GlassSize,
                       [] { return DrawnPlate(GlassSize, QColor(40, 150, 185), QColor(4, 12, 20), 5); });
}

QPoint Energi::LineFoot(int line) {
    return {FirstLineX + Px(45 * line), LineBottom};
}

void Energi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawShown(p, QPointF(0, 0), glass_.get());
    // Each line two pixels thick, with a one-pixel gap to the next.
    for (int line = 0; line < EnergyBar::Lines; ++line) {
        const Rgb24 c = bar_.LineColour(line);
        p.setPen(QColor(c.r, c.g, c.b));
        const QPoint foot = LineFoot(line);
        // Two strokes a pixel apart, each rising Slant pixels to the right from the foot to
        // LineTop.
        for (int x = foot.x(); x <= foot.x() + 1; ++x)
            p.drawLine(x, foot.y(), x + Slant, LineTop);
    }
    p.setRenderHint(QPainter::TextAntialiasing);
    const Rgb24 c = bar_.LabelColour();
    p.setPen(QColor(c.r, c.g, c.b));
    DrawFittedText(p, LabelArea, Qt::AlignRight | Qt::AlignVCenter, bar_.LabelText());
}

} // namespace ovs
