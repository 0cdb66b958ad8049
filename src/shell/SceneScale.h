#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace ovs {

// The desktop the game's scenes are shown on, and how big one scene pixel is there. The real one
// (installed by main) scales the whole screen, so that every window, its text, its pictures and the
// pointer follow while the game keeps its 1024 x 768 coordinates; without it a scene pixel stays one
// desktop pixel.
class SceneScaling {
public:
    virtual ~SceneScaling() = default;
    // The game's screen, whole and the part windows may take, in the desktop's own pixels: its own
    // scale applied (a HiDPI desktop), the game's not.
    virtual QSize ScreenSize() = 0;
    virtual QSize AvailableSize() = 0;
    // Makes one scene pixel `factor` desktop pixels; the factor in force afterwards (1 where the
    // desktop cannot scale).
    virtual double SetFactor(double factor) = 0;
    virtual double Factor() const = 0;

    // Without a window system: a desktop of the scene's size, which never scales.
    static std::unique_ptr<SceneScaling> makeDefault();
};

namespace SceneScale {

inline constexpr QSize Scene{1024, 768};
// The factors a player may ask for in GENERAL/SCALE; anything else fits the scene to the screen.
inline constexpr double Smallest = 0.25;
inline constexpr double Largest = 16;
// Factors go in steps of 1/256, so that the scene is always a whole number of pixels (4n x 3n).
inline constexpr int Steps = 256;

// The largest factor at which the scene fits in `area`, keeping its shape.
double Fit(QSize area);
// Where a window may go: the desktop's free area, or, where the desktop tells none (a free area the
// whole screen, as on Wayland), the screen less room for a panel at the top and at the bottom.
inline constexpr int PanelRoom = 48;
QSize WindowArea(QSize screen, QSize available);
// GENERAL/SCALE as written: a factor, or nothing (0, missing, empty, not a number, out of range),
// which means fit.
std::optional<double> ParseSetting(const QString& text);
// The factor asked for, never larger than the one that fits; nothing asked: the one that fits.
double Choose(std::optional<double> asked, double fit);

// Sets the game's factor for a full-screen game (the whole screen) or a window (the desktop's free
// area), as GENERAL/SCALE asks; the factor in force.
double Apply(bool fullScreen);

} // namespace SceneScale

} // namespace ovs
