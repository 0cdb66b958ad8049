#include "shell/SceneScale.h"

#include "runtime/Seam.h"
#include "shell/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace ovs {

namespace {
class UnscaledDesktop final : public SceneScaling {
public:
    QSize ScreenSize() override { return SceneScale::Scene; }
    QSize AvailableSize() override { return SceneScale::Scene; }
    double SetFactor(double) override { return 1; }
    double Factor() const override { return 1; }
};
} // namespace

std::unique_ptr<SceneScaling> SceneScaling::makeDefault() {
    return std::make_unique<UnscaledDesktop>();
}

namespace SceneScale {

double Fit(QSize area) {
    if (area.width() <= 0 || area.height() <= 0) return 1;
    // The scene is 4 x 3 squares of 256 pixels: the largest whole square that fits, on the steps.
    const int square = std::min(area.width() / 4, area.height() / 3);
    return std::max(1, square) / double(Steps);
}

QSize WindowArea(QSize screen, QSize available) {
    if (available.isEmpty() || available == screen)
        return QSize(screen.width(), screen.height() - 2 * PanelRoom);
    return available;
}

std::optional<double> ParseSetting(const QString& text) {
    QString written = text.trimmed();
    written.replace(QLatin1Char(','), QLatin1Char('.')); // 1,5 as a French player writes it
    bool ok = false;
    const double factor = written.toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < Smallest || factor > Largest) return std::nullopt;
    return factor;
}

double Choose(std::optional<double> asked, double fit) {
    if (!asked) return fit;
    // On the same steps as a fitted factor, so that the scene stays whole pixels.
    const double stepped = std::floor(*asked * Steps + 1e-9) / Steps;
    return std::min(std::max(stepped, 1.0 / Steps), fit);
}

double Apply(bool fullScreen) {
    SceneScaling& desktop = Seam<SceneScaling>::get();
    const double fit =
        Fit(fullScreen ? desktop.ScreenSize() : WindowArea(desktop.ScreenSize(), desktop.AvailableSize()));
    return desktop.SetFactor(Choose(GameSettings::Scale(), fit));
}

} // namespace SceneScale

} // namespace ovs
