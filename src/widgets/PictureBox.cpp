/*
 * Draws one picture at its own size through the scaled-picture helper and turns pointer moves and
 * completed left clicks into signals.
 */
#include "widgets/PictureBox.h"
#include "widgets/ShownPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace ovs {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // With tracking on, MouseMove is sent even when no button is held.
    setMouseTracking(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    DrawShown(painter, QPointF(0, 0), picture_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) emit Click();
}

} // namespace ovs
