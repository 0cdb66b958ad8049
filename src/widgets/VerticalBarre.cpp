/*
 * Draws and drives the themed scrollbar. Sizes are kept in twips and turned into pixels with Px.
 * ScrollbarGeometry, built from the height, places the down arrow and maps between the value and
 * the thumb's top. Every change of range or size goes through Redraw, which recomputes thumbTop_,
 * emits ValueChange with a reference to the value and schedules a repaint. A press on an arrow
 * steps the value; a press elsewhere starts a drag that sets the value from the pointer's y.
 */
#include "widgets/VerticalBarre.h"

#include "runtime/Twips.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace ovs {

namespace {

using G = ScrollbarGeometry;

// Cyan arrows and thumb, when their pictures are missing.
QPixmap drawnArrow(int widthTwips, int heightTwips, bool up) {
    // A triangle with its apex at the middle of the top (up) or the bottom (down) and its base
    // across the full width. The half-pixel inset keeps the apex inside the picture.
    return DrawnPicture(Px(widthTwips), Px(heightTwips), [&](QPainter& p) {
        const qreal w = Px(widthTwips);
        const qreal h = Px(heightTwips);
        QPainterPath arrow;
        arrow.moveTo(w / 2, up ? 0.5 : h - 0.5);
        arrow.lineTo(w, up ? h - 1 : 1);
        arrow.lineTo(0, up ? h - 1 : 1);
        arrow.closeSubpath();
        p.fillPath(arrow, QColor(80, 220, 250));
    });
}

QPixmap drawnThumb() {
    return DrawnPicture(Px(G::CurseurWidth), Px(G::CurseurHeight), [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 190, 225));
        p.drawRoundedRect(QRectF(0, 0, Px(G::CurseurWidth), Px(G::CurseurHeight)), 1.5, 1.5);
    });
}

QPixmap haut() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\Haut.png"),
                       QSize(Px(G::HautWidth), Px(G::HautHeight)),
                       [] { return drawnArrow(G::HautWidth, G::HautHeight, true); });
}
QPixmap bas() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\Bas.png"),
                       QSize(Px(G::BasWidth), Px(G::BasHeight)),
                       [] { return drawnArrow(G::BasWidth, G::BasHeight, false); });
}
QPixmap curseur() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\Curseur.png"),
                       QSize(Px(G::CurseurWidth), Px(G::CurseurHeight)), drawnThumb);
}

} // namespace

// Each KeptPicture receives its loader function.
VerticalBarre::VerticalBarre(QWidget* parent) : QWidget(parent), haut_(haut), bas_(bas), curseur_(curseur) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // A height of 200 until a parent sizes the bar.
    resize(DefaultWidth, 200);
}

ScrollbarGeometry VerticalBarre::Geometry() const {
    return ScrollbarGeometry{Twips(height())};
}

void VerticalBarre::setMin(qint16 min) {
    min_ = min;
    Redraw();
}

void VerticalBarre::setMax(qint16 max) {
    max_ = max;
    Redraw();
}

void VerticalBarre::Redraw() {
    // thumbTop_ is computed before the signal. If a handler changes the value through the
    // reference, the thumb follows only at the next Redraw.
    thumbTop_ = Geometry().thumbTop(Fraction());
    emit ValueChange(value_);
    update();
}

void VerticalBarre::resizeEvent(QResizeEvent*) {
    Redraw();
}

VerticalBarre::Part VerticalBarre::partAt(QPoint at) const {
    // The arrows answer across the bar's whole width: they are narrow targets.
    if (at.y() >= 0 && at.y() < Px(G::HautHeight)) return Part::Haut;
    // The down arrow runs from basTop to the bottom edge. Everything between the arrows, thumb
    // included, is Surface.
    if (at.y() >= Px(Geometry().basTop()) && at.y() < height()) return Part::Bas;
    return Part::Surface;
}

void VerticalBarre::step(int delta) {
    // The arrows keep the value within Min and Max, also when the program had put it outside.
    value_ = qint16(qMax<int>(min_, qMin<int>(max_, value_ + delta)));
    Redraw();
}

void VerticalBarre::moveThumbTo(int yPixels) {
    value_ = Geometry().valueAt(Twips(yPixels), min_, max_);
    Redraw();
}

void VerticalBarre::mousePressEvent(QMouseEvent* event) {
    // Only the left button acts.
    if (event->button() != Qt::LeftButton || IsSecondPressOfDoubleClick(event)) return;
    const QPoint at = event->position().toPoint();
    pressed_ = partAt(at);
    // An arrow steps once on the press and once more when the click completes.
    if (pressed_ == Part::Haut) return step(-1);
    if (pressed_ == Part::Bas) return step(+1);
    dragging_ = true;
    // The drag's screen column, to which mouseMoveEvent pulls the pointer back.
    dragColumn_ = event->globalPosition().toPoint().x();
    moveThumbTo(at.y());
}

void VerticalBarre::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The bounds are strict: on the control's edge rows and columns, or outside it, a move does
    // nothing, and it does nothing unless the left button is held.
    const bool inside = at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height();
    if (!inside || !dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    moveThumbTo(at.y());
    // The pointer stays on the column where the drag began.
    const QPoint global = event->globalPosition().toPoint();
    if (global.x() != dragColumn_) QCursor::setPos(dragColumn_, global.y());
}

void VerticalBarre::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The pressed part is reset on every release. An arrow steps a second time only if the release
    // lands on the same arrow inside the control, so a full click moves the value by 2, while
    // sliding off before the release leaves only the step from the press.
    const Part pressed = std::exchange(pressed_, Part::Surface);
    dragging_ = false;
    if (pressed != Part::Surface && partAt(event->position().toPoint()) == pressed &&
        rect().contains(event->position().toPoint()))
        step(pressed == Part::Haut ? -1 : +1);
}

void VerticalBarre::paintEvent(QPaintEvent*) {
    // The black fill covers the track and the margins, since the pictures do not fill the width.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const G geometry = Geometry();
    const auto centred = [this](int widthTwips) { return (width() - Px(widthTwips)) / 2; };
    DrawShown(p, QPointF(centred(G::HautWidth), 0), haut_.get());
    DrawShown(p, QPointF(centred(G::BasWidth), Px(geometry.basTop())), bas_.get());
    DrawShown(p, QPointF(centred(G::CurseurWidth), Px(thumbTop_)), curseur_.get());
}

} // namespace ovs
