#pragma once

#include <QRect>
#include <QSize>

// Where the jumper panel's controls sit on its 800 x 600 panel, in pixels; the panel's picture
// (the hangar) is drawn around them.
namespace ovs::JumperLayout {

inline constexpr char Background[] = "Interface\\Panels\\PicJumper.png";

inline constexpr QSize Panel{800, 600};
inline constexpr QRect Label4{24, 14, 752, 44};
// The two lists under their headings; six tiles show at once (46 pixels each).
inline constexpr QRect SSJumpHeading{24, 70, 240, 22};
inline constexpr QRect SSJump{24, 96, 240, 276};
inline constexpr QRect SSCityHeading{536, 70, 240, 22};
inline constexpr QRect SSCity{536, 96, 240, 276};
// The centre: the jumper's name, the detail tile, the bay with the jumper, the progress bar.
inline constexpr QRect JumperTitle{284, 70, 232, 26};
inline constexpr QRect StokcSelect1{290, 104, 220, 44};
inline constexpr QRect Bay{284, 160, 232, 176};
inline constexpr QRect Transfertjumper{380, 300, 40, 29};
inline constexpr QRect PBjumper{296, 350, 208, 12};
inline constexpr QRect LargeDescriptioJumper{24, 390, 752, 84};
// JumperBut(0) to JumperBut(5): two rows of three.
inline constexpr QRect JumperButtons{24, 490, 752, 96};
inline constexpr QSize JumperBut{240, 44};
inline constexpr int JumperButGap = 16;
inline constexpr int JumperButRowGap = 8;
constexpr QRect JumperButRect(int k) {
    return QRect(JumperButtons.x() + (k % 3) * (JumperBut.width() + JumperButGap),
                 JumperButtons.y() + (k / 3) * (JumperBut.height() + JumperButRowGap), JumperBut.width(),
                 JumperBut.height());
}
// The hidden test button.
inline constexpr QRect Command1{656, 26, 112, 24};

} // namespace ovs::JumperLayout
