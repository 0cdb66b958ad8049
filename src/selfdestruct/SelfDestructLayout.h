#pragma once

#include "runtime/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where things sit on the self-destruct console, in pixels of its 800 x 600 panel (the sub-panel's
// controls in pixels of the sub-panel); the console's art is drawn to match.
namespace ovs::SelfDestructLayout {

inline constexpr QSize Panel{800, 600}; // 12000 x 9000 twips
inline constexpr char Background[] = "Interface\\Panels\\SelfDestruction.png";
inline constexpr char CountdownPicture[] = "Interface\\SelfDestruct\\PicSelfCount.png";
inline constexpr char CursorPicture[] = "Interface\\SelfDestruct\\Curseur.png";
inline constexpr char SquarePicture[] = "Interface\\SelfDestruct\\Carre.png";
inline constexpr int CodeLength = 14;
inline constexpr int Lines = 2;

// The code display: two lines of 14 cells, 330 twips apart, on the panel's black code area.
inline constexpr int CellTwips = 330;
inline constexpr int CursorLeftTwips = 5340;
inline constexpr int EraseLeftTwips = 5341;
inline constexpr int CharacterCentreTwips = 5460;
inline constexpr int LineTopTwips[Lines] = {4170, 4725};
inline constexpr int LineCentreTwips[Lines] = {4335, 4890};
// A cell is cleared by black lines every 15 twips from its left to 225 twips further.
inline constexpr int EraseWidthTwips = 225;
inline constexpr QSize Cursor{Px(240), Px(330)};
inline constexpr QPoint CursorStart{Px(CursorLeftTwips), Px(4170)};

// The cursor's place in front of cell `column` of `line`.
constexpr QPoint CursorAt(int line, int column) {
    return {Px(CursorLeftTwips + CellTwips * column), Px(LineTopTwips[line])};
}
// The centre of the character typed in cell `column` of `line`.
constexpr QPoint CharacterCentre(int line, int column) {
    return {Px(CharacterCentreTwips + CellTwips * column), Px(LineCentreTwips[line])};
}
// What clearing cell `column` of `line` paints black; a character never reaches beyond it.
constexpr QRect Cell(int line, int column) {
    return {Px(EraseLeftTwips + CellTwips * column), Px(LineTopTwips[line]), Px(EraseWidthTwips) + 1,
            Px(CellTwips) + 1};
}

inline constexpr QRect CodeArea{338, 262, 344, 92};
inline constexpr QSize Square{10, 10};
// The indicator of cell `column`: above the top line, below the bottom one.
constexpr QRect Indicator(int line, int column) {
    return {Px(EraseLeftTwips + CellTwips * column) + 3, line == 0 ? 246 : 360, Square.width(),
            Square.height()};
}

inline constexpr QRect Title{24, 16, 752, 44};
inline constexpr QRect Engage{430, 394, 160, 34};
inline constexpr QRect Message{30, 446, 740, 40};
inline constexpr QRect Hint{40, 540, 720, 34};

// The countdown sub-panel and what it holds.
inline constexpr QRect Countdown{Px(1785), Px(2670), 562, 250};
inline constexpr QRect CountdownDigits{12, 38, 538, 108};
inline constexpr QRect CountdownStatus{12, 150, 538, 26};
inline constexpr QRect CountdownButton{191, 190, 180, 42};

} // namespace ovs::SelfDestructLayout
