#pragma once

#include "media/Mixer.h"

#include <memory>

namespace ovs {

// The real master volume: the ALSA simple mixer of the default card. Installed by main.
std::unique_ptr<Mixer> MakeAlsaMixer();

} // namespace ovs
