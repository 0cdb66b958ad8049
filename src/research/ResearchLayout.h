#pragma once

#include <QRect>
#include <QSize>

// Where the research panel's controls sit on its 800 x 600 panel, in pixels; the panel's picture
// (the research halls) is drawn around them.
namespace ovs::ResearchLayout {

inline constexpr char Background[] = "Interface\\Panels\\PicD3D.png";

inline constexpr QSize Panel{800, 600};
inline constexpr QRect Label1{24, 14, 752, 44};
// Eleven tiles show at once (a tile and its gap are 46 pixels).
inline constexpr QRect LstAmelio{24, 78, 300, 504};
inline constexpr QRect AmelioTitle{348, 78, 428, 40};
inline constexpr QRect AmelioDesc{348, 128, 428, 236};
// A window on the research halls, in the picture only.
inline constexpr QRect HallView{348, 380, 428, 96};
// The rounded frame of the digital clock, and the clock inside it.
inline constexpr QRect Shape2{348, 494, 216, 72};
inline constexpr QRect TmpAmel{356, 502, 200, 56};
inline constexpr QRect BntAmelio{576, 511, 200, 37};

} // namespace ovs::ResearchLayout
