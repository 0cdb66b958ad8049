#pragma once

#include <QString>
#include <optional>

// The display and loading settings of Config\OVS.ovss as the loading screen and the main screen use
// them. Values a player edits by hand (negative, huge, not numbers) never hang or break the game.
namespace ovs::GameSettings {

// Config\OVS.ovss under the program folder.
QString ConfigFile();

// The longest configurable pause of the loading; nine of them make the whole loading.
inline constexpr int MaxWaitLoadMs = 5000;
// GENERAL/WaitLoad (500 ms), read anew at each pause of the loading, kept within 0 to MaxWaitLoadMs.
int WaitLoad();

inline constexpr int StartPictureCount = 6;
// GENERAL/STARTPIC, the loading screen's picture; missing or outside 0 to 5, the picture drawn by
// `r` in [0, 1).
int StartPicture(double r);

inline constexpr int DefaultAutoSaveMinutes = 5;
inline constexpr int MaxAutoSaveMinutes = 24 * 60;
// GENERAL/AUTOSAVE (5): minutes of play between two automatic saves, 0 for never, at most a day. A
// value that is not a whole number, or a negative one, gives the default: a slip of the hand never
// turns the saves off.
int AutoSaveMinutes();

// GENERAL/RES (1): 1 puts the game on the whole screen.
bool GameDisplay();
// GENERAL/SCALE: the size of a scene pixel on the screen; nothing (0, missing or not a usable
// number) fits the scene to the screen.
std::optional<double> Scale();
// GENERAL/FONDU (0): 1 fades the loading screen in.
bool FadeIn();
// GATE/RENDULOGICEL (0): 1 draws the gate with the software renderer.
bool SoftwareGate();
// GATE/FORCERENDU (0): 1 makes the accelerated view render twice.
bool ForceRender();

} // namespace ovs::GameSettings
