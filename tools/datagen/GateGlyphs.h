#pragma once

#include <QPainterPath>
#include <QRectF>

// The Velmoris script: the 36 glyphs of the gate. Every picture of a glyph (keypad, address book,
// dial device, ring) is drawn from here, so a glyph number shows the same glyph everywhere.
namespace datagen::gate {

inline constexpr int GlyphCount = 36;

// The filled outline of glyph g (0 to 35) centred in `box`, its strokes `width` pixels thick.
// Callers fill it with their own colours; a wider width gives the glyph's rim or glow.
QPainterPath glyphOutline(int glyph, const QRectF& box, qreal width);

// The stroke width that suits a glyph drawn in a box of that size.
qreal glyphStroke(const QRectF& box);

} // namespace datagen::gate
