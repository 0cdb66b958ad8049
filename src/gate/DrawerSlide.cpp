/*
 * Slides the address-book drawer between folded and open: Click stores a signed step in the
 * timer's Tag, and each tick adds it to the left edge until the drawer reaches an end. setLeft is
 * the one place the position changes and emits Moved.
 */
#include "gate/DrawerSlide.h"

namespace ovs {

DrawerSlide::DrawerSlide(QObject* parent) : QObject(parent) {
    TmrMoveGlyph.setInterval(TickMs);
    TmrMoveGlyph.setTag(QStringLiteral("0"));
    connect(&TmrMoveGlyph, &Timer::tick, this, &DrawerSlide::tick);
}

void DrawerSlide::setLeft(int twips) {
    if (twips == left_) return;
    left_ = twips;
    emit Moved(left_);
}

void DrawerSlide::Click() {
    // Only a drawer resting at an end starts a slide. One caught between the ends keeps its
    // current step.
    if (left_ == Open) {
        TmrMoveGlyph.setTag(QString::number(-Step));
        TmrMoveGlyph.setEnabled(true);
    }
    if (left_ == Folded) {
        TmrMoveGlyph.setTag(QString::number(Step));
        TmrMoveGlyph.setEnabled(true);
    }
}

void DrawerSlide::tick() {
    const int step = TmrMoveGlyph.Tag().toInt();
    int left = left_ + step;
    // Past an end, the edge is clamped and the step reset to "0". Opening from -7905 reaches -5
    // after 79 ticks and 95 on the 80th, which is clamped to 0.
    if (left >= Open && step > 0) {
        left = Open;
        TmrMoveGlyph.setTag(QStringLiteral("0"));
        TmrMoveGlyph.setEnabled(false);
    } else if (left <= Folded && step < 0) {
        left = Folded;
        TmrMoveGlyph.setTag(QStringLiteral("0"));
        TmrMoveGlyph.setEnabled(false);
    }
    setLeft(left);
}

} // namespace ovs
