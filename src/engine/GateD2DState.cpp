/*
 * Holds the gate's lit slots, the shield's wanted and current opacity, and the water's frame, with
 * the two time origins Advance measures from. Start resets both origins. Advance catches up from
 * them, and look copies the result for comparison, hiding the water's frame while closed so that
 * it turns unseen.
 */
#include "engine/GateD2DState.h"

#include <algorithm>

namespace ovs {

namespace {

// From any frame, five moves reach the water's cycle of eleven frames.
constexpr qint64 LeadIn = 5;
constexpr qint64 Cycle = 11;

} // namespace

void GateD2DState::Start(qint64 now) {
    vortexColumn_ = 1;
    vortexStep_ = 1;
    lastVortexStep_ = now;
    stepOrigin_ = now;
    stepsDone_ = 0;
}

void GateD2DState::SetGlyph(int n, bool lit) {
    if (n >= 1 && n <= Glyphs) glyphs_[n] = lit;
}

void GateD2DState::SetChevron(int n, bool lit) {
    if (n >= 1 && n <= Chevrons) chevrons_[n] = lit;
}

// Slot 0 is unused and kept off, so looks compare equal whatever set() did to it.
void GateD2DState::LightAll() {
    glyphs_.set();
    glyphs_[0] = false;
    chevrons_.set();
    chevrons_[0] = false;
}

void GateD2DState::Clear() {
    glyphs_.reset();
    chevrons_.reset();
}

void GateD2DState::SetShield(bool up, qint64 now) {
    Advance(now);
    shield_ = up;
}

void GateD2DState::Advance(qint64 now) {
    if (now < stepOrigin_ || now < lastVortexStep_) Start(now); // the clock was set back
    // Counting from the origin keeps the fraction of a step. At 500 ms, 500 * 64 / 1000 = 32 steps
    // are due, and only the difference from stepsDone_ is applied.
    const qint64 due = (now - stepOrigin_) * StepsPerSecond / 1000;
    stepShield(due - stepsDone_);
    stepsDone_ = due;

    qint64 moves = (now - lastVortexStep_) / VortexFrameMs;
    lastVortexStep_ += moves * VortexFrameMs;
    // After five lead-in moves the water repeats every eleven, so whole cycles are skipped.
    // Example: 100 moves become 16 + 84 % 11 = 23 and end on the same frame.
    if (moves > LeadIn + Cycle) moves = LeadIn + Cycle + (moves - LeadIn - Cycle) % Cycle;
    for (; moves > 0; --moves)
        moveVortex();
}

void GateD2DState::stepShield(qint64 steps) {
    if (steps <= 0) return;
    const qint64 alpha =
        shield_ ? std::min<qint64>(100, shieldAlpha_ + steps) : std::max<qint64>(0, shieldAlpha_ - steps);
    shieldAlpha_ = int(alpha);
}

// Row 1 frames 1 to 5 once, then row 2 frames 1 to 6 and back to 2, row 1 frame 7, and again.
void GateD2DState::moveVortex() {
    vortexColumn_ += vortexStep_ < 0 ? -1 : 1;
    if (vortexColumn_ == 6) {
        if (VortexRow() == 2) {
            vortexStep_ = -2;
        } else {
            vortexColumn_ = 1;
            vortexStep_ = 2;
        }
    } else if (vortexColumn_ == 1) {
        vortexStep_ = -1;
        vortexColumn_ = 7;
    }
}

GateD2DState::Look GateD2DState::look() const {
    Look look;
    look.open = open_;
    if (open_) {
        look.vortexColumn = vortexColumn_;
        look.vortexRow = VortexRow();
    }
    look.shieldAlpha = shieldAlpha_;
    look.chevrons = chevrons_;
    look.glyphs = glyphs_;
    return look;
}

} // namespace ovs
