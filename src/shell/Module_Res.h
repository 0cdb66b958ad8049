#pragma once

#include <QtGlobal>
#include <memory>

namespace ovs {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;
    bool operator==(const DisplayMode&) const = default;
};

// The desktop's display settings, behind a seam. The game never changes the desktop's resolution:
// the real settings report the screen and leave a change asked of them at that.
class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;
    virtual DisplayMode Current() = 0;
    virtual void Change(const DisplayMode& mode) = 0;

    // Without a window system: a desktop of the game's size.
    static std::unique_ptr<DisplaySettings> makeDefault();
};

// The game's display: 1024 x 768 when the player asked for it (GENERAL/RES 1). Instead of switching
// the desktop to that mode, the game's screens then cover the whole screen with their 1024 x 768
// scene scaled to fill it (SceneScale), centred on black.
namespace Module_Res {

inline constexpr int GameWidth = 1024;
inline constexpr int GameHeight = 768;

// Remembers the desktop's size, then asks for the game's mode in the current colour depth.
void EnterGameDisplay();
// Asks for the remembered size again; nothing when nothing was remembered.
void RestoreDisplay();
// Asks the display for that mode unless it is the current one already.
void SetDisplayMode(int width, int height, int depth);

// True from EnterGameDisplay to RestoreDisplay: the game's screens cover the whole desktop.
bool InGameDisplay();
// The desktop size EnterGameDisplay remembered (0 x 0 before).
qint16 RememberedWidth();
qint16 RememberedHeight();
// Forgets the remembered size and leaves the game's display (a test starts afresh).
void Reset();

} // namespace Module_Res

} // namespace ovs
