/*
 * Draws the transfer arrow from a vertical strip of four frames: a picture file, or arrows drawn
 * in code when the file is missing. TransfertFrame picks the frame from the enabled state and the
 * direction set by setSens. chooseFrame must run after either changes, so that the repaint shows
 * the new frame. A press followed by a release becomes TransfertClick only while the button is
 * enabled.
 */
#include "stock/TransfertButton.h"

#include "runtime/Twips.h"
#include "widgets/KitArt.h"
#include "widgets/ShownPicture.h"
#include "widgets/StockListLogic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ovs {

using namespace StockListLogic;

namespace {

// The four arrows drawn plainly, when the strip picture is missing.
QPixmap drawnStrip() {
    return DrawnPicture(TransfertButton::StripSize().width(), TransfertButton::StripSize().height(),
                        [&](QPainter& p) {
                            for (int frame = 1; frame <= 4; ++frame) {
                                // Frames 1 and 2 point right, frames 3 and 4 point left. Frames 1
                                // and 3 are the bright enabled ones; 2 and 4 are the grey disabled
                                // ones.
                                const bool enabled = frame == 1 || frame == 3;
                                const bool right = frame <= 2;
                                const qreal top = Px(-TransfertOffset(frame));
                                const qreal mid = top + TransfertButton::ButtonHeight / 2.0;
                                // Pointing right, the head runs from x 22 to the tip at 36 and the
                                // shaft goes back to 4; pointing left, this mirrors to 4, 18 and
                                // 36. The head is 22 pixels tall and the shaft 10.
                                const qreal tip = right ? 36 : 4;
                                const qreal base = right ? 22 : 18;
                                const qreal tail = right ? 4 : 36;
                                QPainterPath arrow;
                                arrow.moveTo(tip, mid);
                                arrow.lineTo(base, mid - 11);
                                arrow.lineTo(base, mid - 5);
                                arrow.lineTo(tail, mid - 5);
                                arrow.lineTo(tail, mid + 5);
                                arrow.lineTo(base, mid + 5);
                                arrow.lineTo(base, mid + 11);
                                arrow.closeSubpath();
                                p.fillPath(arrow, enabled ? QColor(70, 220, 250) : QColor(70, 80, 88));
                            }
                        });
}

} // namespace

QSize TransfertButton::StripSize() {
    // The strip ends one button height below the top of frame 4, so it holds all four frames.
    return QSize(ButtonWidth, Px(-TransfertOffset(4)) + ButtonHeight);
}

QPixmap TransfertButton::Strip() {
    return GamePicture(QStringLiteral("Interface\\Stock\\Transfert.png"), StripSize(), drawnStrip);
}

TransfertButton::TransfertButton(QWidget* parent) : OwnEnabled(parent) {
    setFixedSize(ButtonWidth, ButtonHeight);
    setCursor(Qt::PointingHandCursor);
}

int TransfertButton::StripOffset() const {
    return TransfertOffset(frame_);
}

void TransfertButton::setSens(int sens) {
    sens_ = sens;
    chooseFrame();
}

void TransfertButton::chooseFrame() {
    frame_ = TransfertFrame(Enabled(), sens_);
    update();
}

void TransfertButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawing the strip at Px(StripOffset()) brings the current frame, whose top sits at
    // Px(-offset) in the strip, to y 0 of the button.
    DrawShown(p, QPointF(0, Px(StripOffset())), strip_.get());
}

void TransfertButton::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void TransfertButton::mouseReleaseEvent(QMouseEvent* event) {
    // Emits only when click_ reports a completed click on this button and the button is still
    // enabled at release.
    if (click_.release(this, event) && Enabled()) emit TransfertClick();
}

} // namespace ovs
