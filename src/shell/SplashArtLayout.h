#pragma once

#include <QRect>
#include <QSize>

// The loading screen's pictures (Interface\Loading\PicStart0.png to PicStart5.png, 1024 x 768) keep
// a dark band along their bottom for the screen's own controls, each with its place drawn in.
namespace ovs::SplashArtLayout {

inline constexpr char PicturePattern[] = "Interface\\Loading\\PicStart%1.png"; // %1: 0 to 5
inline constexpr int PictureCount = 6;
inline constexpr QSize Picture{1024, 768};

// The band the scenes leave plain.
inline constexpr QRect Band{0, 640, 1024, 128};
// Label2 ("Chargement en cours : ") and Label3 (the step text), on one line above the bar.
inline constexpr QRect Label2{112, 664, 236, 24};
inline constexpr QRect Label3{348, 664, 564, 24};
// ProgressBar1 sits in the groove drawn for it.
inline constexpr QRect ProgressBar1{112, 698, 800, 18};
// revisionlbl, bottom right, under the bar's end.
inline constexpr QRect Revisionlbl{832, 734, 80, 20};

} // namespace ovs::SplashArtLayout
