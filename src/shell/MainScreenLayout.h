#pragma once

#include <QRect>
#include <QSize>

// Where things sit on the main screen's 1024 x 768 scene, in pixels; the scene's art
// (Interface\Main\Scene.png) is drawn to match.
namespace ovs::MainScreenLayout {

inline constexpr char ScenePicture[] = "Interface\\Main\\Scene.png";
inline constexpr QSize Scene{1024, 768};

// The six panels, one over the other.
inline constexpr QRect Panels{0, 0, 800, 600};

// The column on the right: the city's emblem, then the seven buttons top to bottom (the blue ones,
// then a gap, then the two red ones).
inline constexpr QRect Column{800, 0, 224, 600};
inline constexpr QRect Emblem{812, 10, 200, 80};
inline constexpr int ButtonLeft = 812;
inline constexpr int ButtonTop = 104;
inline constexpr int ButtonPitch = 46;
inline constexpr int RedGap = 14;
inline constexpr int ButtonCount = 7;
inline constexpr int BlueButtons = 5;
constexpr int ButtonY(int row) {
    return ButtonTop + row * ButtonPitch + (row >= BlueButtons ? RedGap : 0);
}

// "Configuration Son", at the foot of the column.
inline constexpr QRect SoundFrame{808, 446, 208, 146};
inline constexpr QRect SoundTitle{818, 452, 188, 18};
inline constexpr QRect IntSound{830, 482, 16, 48};
inline constexpr QRect LightSound{858, 496, 20, 21};
inline constexpr QRect SonLabel{888, 494, 100, 24};
inline constexpr QRect Volume1{824, 548, 176, 26};

// The strip under the panels: the event log on the left ...
inline constexpr QRect LogFrame{8, 606, 640, 156};
inline constexpr QRect LogTitle{20, 610, 300, 16};
inline constexpr QRect TxtLog{18, 630, 620, 98}; // 1470 twips high
inline constexpr int TxtLogWithConsole = 85;     // 1275 twips, once the command line shows
inline constexpr QRect Cheet{18, 717, 620, 20};

// ... and on the right the message line above "Générateur Information".
inline constexpr QRect MessageLine{662, 614, 350, 34};
inline constexpr QRect InfoFrame{656, 654, 360, 108};
inline constexpr QRect InfoTitle{668, 660, 336, 18};
inline constexpr QRect EnrDispo{676, 690, 320, 26};
inline constexpr QRect EnrUsing{676, 722, 320, 26};

} // namespace ovs::MainScreenLayout
