#pragma once

#include <QImage>

// The water of an open wormhole, filling the ring's aperture on a transparent 281 x 281 layer.
namespace datagen::gate {

// Flowing water at `loop` (0 to 1) of a loop that joins up seamlessly: ripples run outwards and
// the surface turns.
QImage flowingWater(qreal loop);

// Water that swells and settles in place at `swell` (0 to 1): looks as natural played backwards,
// for animations that go back and forth.
QImage swellingWater(qreal swell);

} // namespace datagen::gate
