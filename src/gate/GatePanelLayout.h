#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where things sit on the gate control room, in pixels. The panel's art is drawn around these
// rectangles and the screen places its controls on them, so both always agree.
namespace ovs::GatePanelLayout {

// The gate panel PicGate, at the top left of the main screen.
inline constexpr QSize Panel{800, 600};
inline constexpr QRect Title{40, 12, 720, 34};

// The gate itself: the software view GATE and the accelerated view GateD2D share this place. Their
// pictures are 281 x 281 and drawn from the top left; the bottom rows are cut.
inline constexpr QRect GateView{44, 62, 281, 277};

// The dial device glyph_dhd and the wormhole clock horloge1 under it.
inline constexpr QRect DialDevice{355, 62, 405, 227};
inline constexpr QRect Clock{442, 299, 230, 44};

// The keypad GlyphPad1: four rows of 10, 9, 10 and 7 glyph keys, rows 2 and 4 shifted right by
// half a pitch, row 4 followed by the Shield key and then the Engage key. Every key is KeySize
// square; between the keys the panel shows through.
inline constexpr int KeySize = 42;
inline constexpr int KeyPitch = 46;
inline constexpr QRect GlyphPad{44, 358, 10 * KeyPitch - (KeyPitch - KeySize),
                                4 * KeyPitch - (KeyPitch - KeySize)};

// Row and column of a key slot in reading order (0 to 37: the 36 glyphs, then Shield, Engage).
constexpr QRect KeySlot(int slot) {
    const int row = slot < 10 ? 0 : slot < 19 ? 1 : slot < 29 ? 2 : 3;
    const int first = row == 0 ? 0 : row == 1 ? 10 : row == 2 ? 19 : 29;
    const int shift = row % 2 == 1 ? KeyPitch / 2 : 0;
    return QRect(shift + (slot - first) * KeyPitch, row * KeyPitch, KeySize, KeySize);
}
// Inside the keypad: the key of glyph number g (0 to 35).
constexpr QRect GlyphKey(int glyph) {
    return KeySlot(glyph);
}
inline constexpr QRect ShieldKey = KeySlot(36);
inline constexpr QRect EngageKey = KeySlot(37);

// The OffWorld button Btsg_test2 (a themed button, always 200 x 37) and the gate's message line
// CtrlMsgBoxGate (the line takes the height of its font, 32 pixels with the game's title font).
inline constexpr QRect OffWorldButton{540, 380, 200, 37};
inline constexpr QRect MessageLine{44, 554, 716, 32};

// The address book drawer gauche: 8220 twips wide, slid in from the left edge. Closed, its left
// edge is at -7905 twips and only the handle strip Image2 shows at the panel's edge.
inline constexpr int DrawerClosedLeft = -527;
inline constexpr int DrawerOpenLeft = 0;
inline constexpr QRect Drawer{DrawerClosedLeft, 60, 548, 360};
// Inside the drawer: the handle, and the five cartouches GFTK(0) to GFTK(4).
inline constexpr QRect DrawerHandle{527, 0, 21, 360};
inline constexpr QSize CartoucheSize{519, 56}; // 7785 x 840 twips
constexpr QRect CartoucheSlot(int index) {
    return QRect(4, 44 + index * 62, CartoucheSize.width(), CartoucheSize.height());
}
// Inside a cartouche: the cell of address position p (1 to 7), where its glyph picture is drawn
// at 59 x 54, and the place of the planet's name at the right end.
constexpr QRect CartoucheCell(int position) {
    return QRect(1 + 61 * (position - 1), 1, 59, 54);
}
inline constexpr QRect CartoucheName{428, 4, 88, 48};

// Inside the dial device: where a locked glyph slides out, and the centres of the six slots that
// the glyphs fly to (slot 1 to 6).
inline constexpr QPoint DialCentre{88, 71};
inline constexpr int DialSlideEnd = 171;
inline constexpr QPoint DialSlots[6] = {{320, 94}, {320, 146}, {266, 188}, {210, 146}, {210, 92}, {264, 49}};
constexpr QPoint DialSlot(int count) {
    return DialSlots[count - 1];
}

} // namespace ovs::GatePanelLayout

// The pictures of the gate panel's controls, under the program folder.
namespace ovs::GatePanelArt {

inline constexpr char PanelBackground[] = "Interface/Panels/PicGate.png";
inline constexpr char DialDeviceBackground[] = "Interface/Gate/glyph_dhd.png";
inline constexpr char DrawerBackground[] = "Interface/Gate/gauche.png";
inline constexpr char DrawerHandle[] = "Interface/Gate/Image2.png";
inline constexpr char CartoucheBackground[] = "Interface/Gate/CartoucheOBV.png";
// The keypad: "Glyph<N>.png" and its lit (pressed) face "Glyph<N>Lit.png", N = glyph number + 1,
// and the four faces of the Engage and Shield keys.
inline constexpr char KeypadFolder[] = "Interface/GlyphPad";
inline constexpr char EngageOn[] = "Interface/GlyphPad/Enga.png";
inline constexpr char EngageOff[] = "Interface/GlyphPad/UNEng.png";
inline constexpr char ShieldOn[] = "Interface/GlyphPad/ShieldOn.png";
inline constexpr char ShieldOff[] = "Interface/GlyphPad/ShieldOff.png";

} // namespace ovs::GatePanelArt
