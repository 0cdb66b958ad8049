#include "shell/QtSceneScaling.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

// Qt sets a screen's factor from the environment at start only; changing it while the game runs
// (the roster screen may switch full screen on or off) needs its private interface. It stays in
// this file.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>

namespace ovs {

namespace {

class QtSceneScaling final : public SceneScaling {
public:
    QtSceneScaling() : screen_(QGuiApplication::primaryScreen()) {
        // What the desktop itself asks for (QT_SCALE_FACTOR, its DPI), before the game changes it.
        if (screen_) desktopFactor_ = QHighDpiScaling::factor(screen_.data());
    }

    QSize ScreenSize() override { return inDesktopPixels(nativeScreen(false)); }
    QSize AvailableSize() override { return inDesktopPixels(nativeScreen(true)); }
    double Factor() const override { return factor_; }

    double SetFactor(double factor) override {
        if (!screen_ || !screen_->handle() || !(factor > 0) || factor == factor_) return factor_;
        // The screen's factor is multiplied by the global one (QT_SCALE_FACTOR), which only Qt
        // knows: a known factor tells it.
        constexpr qreal Probe = 2;
        QHighDpiScaling::setScreenFactor(screen_.data(), Probe);
        const qreal global = QHighDpiScaling::factor(screen_.data()) / Probe;
        const qreal wanted = desktopFactor_ * factor;
        if (global > 0) QHighDpiScaling::setScreenFactor(screen_.data(), wanted / global);
        if (global > 0 && std::abs(QHighDpiScaling::factor(screen_.data()) - wanted) < 1e-6 * wanted) {
            factor_ = factor;
        } else {
            // Not as asked: back to the desktop's own scale.
            QHighDpiScaling::setScreenFactor(screen_.data(), global > 0 ? desktopFactor_ / global : 1);
            factor_ = 1;
        }
        tellWindows();
        return factor_;
    }

private:
    QSize nativeScreen(bool available) const {
        if (!screen_ || !screen_->handle()) return SceneScale::Scene;
        return (available ? screen_->handle()->availableGeometry() : screen_->handle()->geometry()).size();
    }
    QSize inDesktopPixels(QSize native) const {
        return QSize(int(std::floor(native.width() / desktopFactor_ + 1e-6)),
                     int(std::floor(native.height() / desktopFactor_ + 1e-6)));
    }

    // The windows learn of their new pixel ratio as when moved to another screen; those that cover
    // the screen cover it again, the others keep their place and size in the game's pixels.
    void tellWindows() {
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent changed(QEvent::ScreenChangeInternal);
            QCoreApplication::sendEvent(widget, &changed);
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->windowHandle()) continue;
            if (window->isFullScreen())
                window->setGeometry(screen_->geometry());
            else if (window->isMaximized())
                window->setGeometry(screen_->availableGeometry());
            else
                window->windowHandle()->setGeometry(window->geometry());
            window->update();
        }
    }

    QPointer<QScreen> screen_;
    qreal desktopFactor_ = 1;
    double factor_ = 1;
};

} // namespace

std::unique_ptr<SceneScaling> MakeQtSceneScaling() {
    return std::make_unique<QtSceneScaling>();
}

} // namespace ovs
