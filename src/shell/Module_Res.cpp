/*
 * Keeps the game's display state in three file-level variables. EnterGameDisplay records the
 * desktop size that the DisplaySettings seam reports and asks for 1024 x 768, RestoreDisplay asks
 * for the recorded size back, and Reset clears everything. Each mode request goes through
 * SetDisplayMode, which skips asking for the mode already current. makeDefault gives a display
 * that reports the game's size at 32 bits and ignores changes.
 */
#include "shell/Module_Res.h"

#include "runtime/Seam.h"

namespace ovs {

namespace {
// Without a window system: a desktop of the game's own size, which nothing needs to change.
class GameSizedDisplay final : public DisplaySettings {
public:
    DisplayMode Current() override { return {Module_Res::GameWidth, Module_Res::GameHeight, 32}; }
    void Change(const DisplayMode&) override {}
};
} // namespace

std::unique_ptr<DisplaySettings> DisplaySettings::makeDefault() {
    return std::make_unique<GameSizedDisplay>();
}

} // namespace ovs

namespace ovs::Module_Res {

namespace {
qint16 rememberedWidth = 0;
qint16 rememberedHeight = 0;
bool inGameDisplay = false;

DisplaySettings& display() {
    return Seam<DisplaySettings>::get();
}
} // namespace

void EnterGameDisplay() {
    const DisplayMode current = display().Current();
    rememberedWidth = static_cast<qint16>(current.width);
    rememberedHeight = static_cast<qint16>(current.height);
    SetDisplayMode(GameWidth, GameHeight, current.depth);
    inGameDisplay = true;
}

void RestoreDisplay() {
    inGameDisplay = false;
    if (rememberedWidth <= 0 || rememberedHeight <= 0) return;
    // The colour depth asked for is the one current now, not the one in use when the size was
    // recorded.
    SetDisplayMode(rememberedWidth, rememberedHeight, display().Current().depth);
}

void SetDisplayMode(int width, int height, int depth) {
    const DisplayMode wanted{width, height, depth};
    if (display().Current() == wanted) return;
    display().Change(wanted);
}

bool InGameDisplay() {
    return inGameDisplay;
}

qint16 RememberedWidth() {
    return rememberedWidth;
}

qint16 RememberedHeight() {
    return rememberedHeight;
}

void Reset() {
    rememberedWidth = rememberedHeight = 0;
    inGameDisplay = false;
}

} // namespace ovs::Module_Res
