/*
 * Emits Click when the ClickTracker, given the press and then the release, answers true for the
 * release.
 */
#include "selfdestruct/ClickLabel.h"

namespace ovs {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(this, event)) emit Click();
}

} // namespace ovs
