#pragma once

#include "media/VideoPlayer.h"

#include <memory>

namespace ovs {

// The real video players (Qt Multimedia over GStreamer), installed by main.
std::unique_ptr<VideoPlayers> MakeQtVideoPlayers();

} // namespace ovs
