#pragma once

#include "runtime/Twips.h"

#include <QRect>
#include <QSize>

// Where things sit on the video screen's frame picture; shared by the screen and the data generator
// that draws the frame.
namespace ovs::VideoLayout {

inline constexpr QSize Frame(Px(13500), Px(10500));
// The picture of the player, inside the frame's screen.
inline constexpr QRect Screen((Px(13500) - Px(11295)) / 2, 52, Px(11295), Px(8265));
// The sound switch at the bottom right of the frame.
inline constexpr QRect SoundSwitch(752, 618, 116, 64);

// The videos are drawn at this size, about the shape of the screen, and stretched to it.
inline constexpr QSize Movie(480, 352);
inline constexpr int MovieFramesPerSecond = 15;

} // namespace ovs::VideoLayout
