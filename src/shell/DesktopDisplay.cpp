#include "shell/Module_Res.h"

#include <QGuiApplication>
#include <QScreen>

namespace ovs {

namespace {

// The desktop as it is. A change of mode is not applied: the game covers the screen instead.
class DesktopDisplay final : public DisplaySettings {
public:
    DisplayMode Current() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        const QSize size = screen->size();
        return {size.width(), size.height(), screen->depth()};
    }
    void Change(const DisplayMode&) override {}
};

} // namespace

std::unique_ptr<DisplaySettings> DisplaySettings::makeDefault() {
    return std::make_unique<DesktopDisplay>();
}

} // namespace ovs
