#include "shell/QtSceneScaling.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <dlfcn.h>

namespace ovs {

namespace {

// Qt sets a screen's factor from the environment at start only; changing it while the game runs (the
// roster screen may switch full screen on or off) takes `QHighDpiScaling::setScreenFactor`, which is
// not part of Qt's public interface. It is looked up when the game starts rather than linked: a Qt
// update that changes it then leaves the game at one desktop pixel a scene pixel instead of stopping
// it from starting, and the game's package needs no one version of Qt. Every change is checked
// against the screen's public pixel ratio.
using SetScreenFactorCall = void (*)(QScreen*, qreal);

SetScreenFactorCall setScreenFactorCall() {
    static const auto call = reinterpret_cast<SetScreenFactorCall>(
        dlsym(RTLD_DEFAULT, "_ZN15QHighDpiScaling15setScreenFactorEP7QScreend"));
    return call;
}

class QtSceneScaling final : public SceneScaling {
public:
    QtSceneScaling() : screen_(QGuiApplication::primaryScreen()), setScreenFactor_(setScreenFactorCall()) {
        // What the desktop itself asks for (its scale, QT_SCALE_FACTOR), before the game changes it.
        if (screen_) desktopRatio_ = screen_->devicePixelRatio();
    }

    QSize ScreenSize() override {
        return screen_ ? inDesktopPixels(screen_->geometry().size()) : SceneScale::Scene;
    }
    QSize AvailableSize() override {
        return screen_ ? inDesktopPixels(screen_->availableGeometry().size()) : SceneScale::Scene;
    }
    double Factor() const override { return factor_; }

    double SetFactor(double factor) override {
        if (!screen_ || !setScreenFactor_ || !(factor > 0) || factor == factor_) return factor_;
        // The screen's factor is multiplied by what Qt adds to it (QT_SCALE_FACTOR, the platform's
        // own ratio): a known factor tells how much.
        constexpr qreal Probe = 2;
        setScreenFactor_(screen_.data(), Probe);
        const qreal added = screen_->devicePixelRatio() / Probe;
        const qreal wanted = desktopRatio_ * factor;
        if (added > 0) setScreenFactor_(screen_.data(), wanted / added);
        if (added > 0 && std::abs(screen_->devicePixelRatio() - wanted) < 1e-6 * wanted) {
            factor_ = factor;
        } else {
            // Not as asked: back to the desktop's own scale.
            setScreenFactor_(screen_.data(), added > 0 ? desktopRatio_ / added : 1);
            factor_ = 1;
        }
        tellWindows();
        return factor_;
    }

private:
    // A size in Qt's pixels of the moment, in the desktop's own: the game's factor taken out.
    QSize inDesktopPixels(QSize size) const {
        const qreal toDesktop = screen_->devicePixelRatio() / desktopRatio_;
        return QSize(int(std::floor(size.width() * toDesktop + 1e-6)),
                     int(std::floor(size.height() * toDesktop + 1e-6)));
    }

    // The windows learn of their new pixel ratio as when moved to another screen; those that cover
    // the screen cover it again, the others keep their place and size in the game's pixels.
    // A Wayland compositor gives a maximised window its size and holds it to it exactly, in its own
    // pixels: a size the window asks for in the game's pixels may round a pixel off, and the
    // compositor then ends the connection. The window asks to be maximised again instead, and takes
    // the size it is given.
    static void remaximize(QWidget* window) {
        window->showNormal();
        window->showMaximized();
    }

    void tellWindows() {
        const bool compositorSizesMaximized =
            QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent changed(QEvent::ScreenChangeInternal);
            QCoreApplication::sendEvent(widget, &changed);
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->windowHandle()) continue;
            if (window->isFullScreen())
                window->setGeometry(screen_->geometry());
            else if (window->isMaximized() && compositorSizesMaximized)
                remaximize(window);
            else if (window->isMaximized())
                window->setGeometry(screen_->availableGeometry());
            else
                window->windowHandle()->setGeometry(window->geometry());
            window->update();
        }
    }

    QPointer<QScreen> screen_;
    SetScreenFactorCall setScreenFactor_;
    qreal desktopRatio_ = 1;
    double factor_ = 1;
};

} // namespace

std::unique_ptr<SceneScaling> MakeQtSceneScaling() {
    return std::make_unique<QtSceneScaling>();
}

} // namespace ovs
