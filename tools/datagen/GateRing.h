#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

// The ring of the gate as both gate views show it: a 281 x 281 picture of a stationary outer ring of
// stone and dark metal carrying nine chevrons, and an inner ring carrying the 36 glyphs that turns
// in steps of one glyph. Angles are degrees clockwise from the top.
//
// At rest, glyph g sits at g x 10 degrees and chevron n at n x 40 degrees, so chevron 9 is at the
// top. The view's glyph highlight k (ring position k - 2) lights the glyph at (k - 1) x 10 degrees:
// an outgoing spin ends under the chevron it locks, and an incoming activation lights each chevron
// as its highlight passes it. The turned ring of position p brings that same glyph under the top
// chevron, where the turning ring shows its lit glyph.
namespace datagen::gate {

inline constexpr int ViewSize = 281;
inline const QPointF Centre(140.5, 140.5);
// The open gate's water fills the aperture up to this radius.
inline constexpr qreal ApertureRadius = 88;

QPointF onRing(qreal radius, qreal degrees);

// The angle of highlight k (1 to 37) and the glyph it lights.
qreal highlightAngle(int k);
int highlightGlyph(int k);

// The ring at rest, nothing lit. Made once.
const QImage& restRing();
// The ring at ring position p (0 to 35): the inner ring turned so that the glyph of highlight
// p + 2 is at the top, nothing lit.
QImage turnedRing(int position);

// A lit glyph cell: the cell at `degrees` glows and its glyph shines. `glow` adds a soft halo,
// only for pictures without a colour key; `level` (0 to 1) dims the whole light.
void paintHighlight(QPainter& p, qreal degrees, int glyph, bool glow, qreal level = 1);
// The lamp of chevron n (1 to 9), lit or dark; it covers the lamp drawn in the ring exactly.
void paintChevronLamp(QPainter& p, int n, bool lit, bool glow, qreal level = 1);

} // namespace datagen::gate
