#pragma once

#include "shell/Module_Res.h"

#include <memory>

namespace ovs {

// The desktop as the window system reports it. A change of mode is not applied: the game covers
// the screen instead. Installed by main.
std::unique_ptr<DisplaySettings> MakeDesktopDisplay();

} // namespace ovs
