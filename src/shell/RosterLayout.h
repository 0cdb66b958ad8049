#pragma once

#include <QRect>
#include <QSize>

// Where things sit on the roster screen's panel, in pixels; the panel's art is drawn to match.
namespace ovs::RosterLayout {

inline constexpr QSize Panel{480, 307}; // 7200 x 4605 twips
inline constexpr QRect Title{16, 8, 448, 34};
inline constexpr QRect List{16, 52, 232, 214};
inline constexpr int ListTitleHeight = 20;
inline constexpr QRect Options{268, 52, 196, 148};
// Two boxes side by side in the options, this far apart.
inline constexpr int OptionPairStep = 92;
inline constexpr QRect PlayArea{268, 212, 96, 56};
inline constexpr QRect QuitArea{372, 212, 92, 56};
inline constexpr QRect Notice{130, 128, 220, 44};

} // namespace ovs::RosterLayout
