/*
 * Reports the primary screen's size and colour depth as the current mode and leaves any request
 * for a new mode without effect.
 */
#include "shell/DesktopDisplay.h"

#include <QGuiApplication>
#include <QScreen>

namespace ovs {

namespace {

class DesktopDisplay final : public DisplaySettings {
public:
    DisplayMode Current() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the mode is value-initialised.
        if (!screen) return {};
        const QSize size = screen->size();
        return {size.width(), size.height(), screen->depth()};
    }
    void Change(const DisplayMode&) override {}
};

} // namespace

std::unique_ptr<DisplaySettings> MakeDesktopDisplay() {
    return std::make_unique<DesktopDisplay>();
}

} // namespace ovs
