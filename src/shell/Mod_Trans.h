#pragma once

#include <QtGlobal>

class QWidget;

namespace ovs::Mod_Trans {

// Magenta, the colour that the original made see-through; no picture of the game uses it.
inline constexpr quint32 TransparentKey = 0xFF00FF;

// Makes the window `alpha` / 255 opaque (0 to 255). Where the desktop cannot blend windows it
// stays opaque and nothing fails. The colour key is kept for the callers' sake: no picture of the
// game has that colour, so nothing would turn see-through. True when the window took the opacity.
bool SetWindowAlpha(QWidget* form, int alpha, quint32 key);

} // namespace ovs::Mod_Trans
