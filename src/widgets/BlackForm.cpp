#include "widgets/BlackForm.h"

#include <QEvent>
#include <QEventLoop>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ovs {

namespace {

// Ends a wait once the window it watches has been put on the screen.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop& wait) : wait_(wait) {}

protected:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed())
            QMetaObject::invokeMethod(&wait_, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QEventLoop& wait_;
};

} // namespace

void SetUpBlackForm(QWidget* form, const QString& caption) {
    form->setWindowTitle(caption);
    form->setWindowFlag(Qt::FramelessWindowHint);
    form->setAutoFillBackground(true);
    QPalette black = form->palette();
    black.setColor(QPalette::Window, Qt::black);
    form->setPalette(black);
}

void ShowNow(QWidget* form) {
    if (!form->isVisible()) return;
    QWindow* window = form->windowHandle();
    if (!window || window->isExposed()) return;
    // The window is drawn when the window system says it is on the screen, in the handling of that
    // notice: the wait ends right after it.
    QEventLoop wait;
    ExposeWatch watch(wait);
    window->installEventFilter(&watch);
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Its picture is sent; one pixel read back from the screen is a round trip, after which the
    // window system has shown it, before the work that follows competes with it.
    if (QScreen* screen = form->screen()) screen->grabWindow(0, 0, 0, 1, 1);
}

} // namespace ovs
