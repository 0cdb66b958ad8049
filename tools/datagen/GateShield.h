#pragma once

#include <QImage>
#include <QSize>

// The gate's shield: a dome of light over the aperture and the inner ring.
namespace datagen::gate {

// The size the software view draws the shield at, centred on the ring.
inline constexpr QSize ShieldSize{198, 196};

// The shield with its own translucency, ShieldSize.
QImage shieldPicture();

// The same shield on a full 281 x 281 layer where every pixel is opaque or empty: the lattice and
// the rim stand solid, the film between them is a fine stipple.
QImage shieldStipple();

} // namespace datagen::gate
