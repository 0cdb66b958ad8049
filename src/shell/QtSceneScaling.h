#pragma once

#include "shell/SceneScale.h"

#include <memory>

namespace ovs {

// The scene scaled by Qt's own high-DPI scaling of the game's screen: every window keeps its
// coordinates, text and lines are drawn at the screen's resolution and the pointer is mapped by
// Qt. Installed by main; where the scaling cannot be set, the game runs at one desktop pixel a
// scene pixel.
std::unique_ptr<SceneScaling> MakeQtSceneScaling();

} // namespace ovs
