#pragma once

#include "media/SoundDevice.h"

#include <memory>

namespace ovs {

// The game's real sound effects (Qt Multimedia), installed by main.
std::unique_ptr<SoundDevice> MakeQtSoundDevice();

} // namespace ovs
