/*
 * Paints the sweeping bar: a strip picture, read or drawn, placed at an offset that a SweepStrip
 * moves on each 15 ms timer tick. The constructor sets the orientation and fixes the thickness.
 * The upright bar is given the strip turned a quarter. setTEnabled puts the strip back and starts
 * or stops the timer. Each tick advances the strip against the frame's length in twips, and each
 * paint fills black and then draws the strip at its position.
 */
#include "widgets/Barre.h"

#include "runtime/Twips.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace ovs {

namespace {

constexpr int StripPixels = Px(SweepStrip::StripLength);
constexpr int StripThickness = Px(SweepStrip::Thickness);

// Cyan pulses on dark metal, when the strip picture is missing.
QPixmap drawnStrip() {
    QPixmap pixmap(StripPixels, StripThickness);
    pixmap.fill(QColor(8, 20, 30));
    QPainter p(&pixmap);
    // One gradient per 40-pixel step, clear at both ends and bright in the middle; the top and
    // bottom pixel rows keep the dark fill.
    for (int x = 0; x < StripPixels; x += 40) {
        QLinearGradient pulse(x, 0, x + 40, 0);
        pulse.setColorAt(0, QColor(20, 120, 160, 0));
        pulse.setColorAt(0.5, QColor(90, 230, 255));
        pulse.setColorAt(1, QColor(20, 120, 160, 0));
        p.fillRect(x, 1, 40, StripThickness - 2, pulse);
    }
    return pixmap;
}

} // namespace

QPixmap Barre::StripPicture() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\Barre.png"), QSize(StripPixels, StripThickness),
                       drawnStrip);
}

Barre::Barre(Qt::Orientation orientation, int thickness, QWidget* parent)
    : QWidget(parent), orientation_(orientation), picture_([orientation] {
          // BarreV shows the same strip turned upright.
          const QPixmap strip = StripPicture();
          // rotate(90) turns the lying strip so that its length runs down the widget's height.
          return orientation == Qt::Horizontal ? strip : strip.transformed(QTransform().rotate(90));
      }) {
    if (orientation == Qt::Horizontal)
        setFixedHeight(Px(thickness));
    else
        setFixedWidth(Px(thickness));
    timer_.setInterval(15);
    connect(&timer_, &Timer::tick, this, &Barre::tick);
}

BarreH::BarreH(QWidget* parent) : Barre(Qt::Horizontal, 105, parent) {}

BarreV::BarreV(QWidget* parent) : Barre(Qt::Vertical, 120, parent) {}

// Read on every tick, so a resize of the widget applies from the next step.
int Barre::frameLength() const {
    return Twips(orientation_ == Qt::Horizontal ? width() : height());
}

void Barre::setTEnabled(bool enabled) {
    // Reset comes first, so a restarted sweep begins at the start; update redraws it there even
    // when stopped.
    strip_.reset();
    timer_.setEnabled(enabled);
    update();
}

void Barre::tick() {
    strip_.tick(frameLength());
    update();
}

void Barre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The position is in twips and converted to pixels; negative values slide the strip left or
    // up, showing a later part.
    const int offset = Px(strip_.position());
    if (orientation_ == Qt::Horizontal)
        DrawShown(p, QPointF(offset, 0), picture_.get());
    else
        DrawShown(p, QPointF(0, offset), picture_.get());
}

} // namespace ovs
