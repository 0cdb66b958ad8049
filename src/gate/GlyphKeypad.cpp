/*
 * Keeps the keypad's state and emits Changed only when a key's look changes. A glyph press marks
 * the key down, counts it, then reports glyph and count.
 */
#include "gate/GlyphKeypad.h"

namespace ovs {

GlyphKeypad::GlyphKeypad(QObject* parent) : QObject(parent) {
    keyUp_.fill(true);
}

void GlyphKeypad::setEng(bool engage) {
    if (engage == eng_) return;
    eng_ = engage;
    emit Changed();
}

void GlyphKeypad::setShi(bool raise) {
    if (raise == shi_) return;
    shi_ = raise;
    emit Changed();
}

void GlyphKeypad::InitGlyph() {
    count_ = 0;
    keyUp_.fill(true);
    emit Changed();
}

void GlyphKeypad::pressGlyph(int g) {
    if (!ena_ || !KeyEnabled(g)) return;
    keyUp_[g] = false;
    ++count_;
    emit Changed();
    // The count reported includes this press: the first press reports 1.
    emit ClickGlyph(qint16(g), qint16(count_));
}

} // namespace ovs
