#pragma once

#include <QRect>
#include <QSize>

// The stock-regulation panel's picture (the stores, 800 x 600) and the two texts the main screen
// places on it.
namespace ovs::ReguleArtLayout {

inline constexpr char Background[] = "Interface\\Panels\\PictureReguleEnergie.png";

inline constexpr QSize Panel{800, 600};
// "Régulation des stocks", on the title plate.
inline constexpr QRect Title{24, 14, 752, 44};
// "Bientot ...", large, on the notice plate in the middle of the stores.
inline constexpr QRect Notice{170, 236, 460, 128};

} // namespace ovs::ReguleArtLayout
