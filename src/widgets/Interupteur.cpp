/*
 * A two-state switch shown through SpriteWindow: its sheet holds an off face and an on face side
 * by side, and the window shows one by shifting the sheet. setSwitch stores the value and ReInit
 * picks the shift. A click completed through ClickTracker while the switch is enabled flips the
 * value and emits Click with the new state.
 */
#include "widgets/Interupteur.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ovs {

namespace {

// Off face at the left (lever down, dark), on face 17 pixels further (lever up, cyan), when the
// sheet picture is missing.
QPixmap drawnSheet() {
    return DrawnPicture(Interupteur::SheetSize.width(), Interupteur::SheetSize.height(), [&](QPainter& p) {
        for (const bool on : {false, true}) {
            // Faces 16 pixels wide at x 0 and x 17, leaving a one-pixel gap in the 33-pixel sheet.
            const QRectF face(on ? 17 : 0, 0, 16, 48);
            p.setPen(QPen(QColor(70, 100, 120), 1));
            p.setBrush(QColor(14, 24, 32));
            p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            const QRectF lever(face.x() + 3, on ? 5 : 25, 10, 18);
            p.setBrush(on ? QColor(70, 220, 250) : QColor(60, 70, 80));
            p.drawRoundedRect(lever, 2, 2);
        }
    });
}

} // namespace

Interupteur::Interupteur(QWidget* parent) : SpriteWindow(240, 720, Sheet, parent) {
    setCursor(Qt::PointingHandCursor);
}

QPixmap Interupteur::Sheet() {
    return GamePicture(QStringLiteral("Interface\\Widgets\\Interupteur.png"), SheetSize, drawnSheet);
}

void Interupteur::setSwitch(int value) {
    switch_ = value;
    ReInit();
}

void Interupteur::ReInit() {
    // Any nonzero value shows the on face by moving the sheet OnShift twips to the left.
    showCell(QPoint(switch_ == 0 ? 0 : OnShift, 0));
}

void Interupteur::ReadProperties(const QVariantMap& bag) {
    setSwitch(bag.value(QStringLiteral("Switch"), 0).toInt());
}

QVariantMap Interupteur::WriteProperties() const {
    return {{QStringLiteral("Switch"), switch_}};
}

void Interupteur::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void Interupteur::mouseReleaseEvent(QMouseEvent* event) {
    if (!click_.release(this, event) || !Enabled()) return;
    setSwitch(switch_ == 0 ? 1 : 0);
    // Emitted after the flip and the redraw, so handlers see the new state.
    emit Click(switch_);
}

} // namespace ovs
