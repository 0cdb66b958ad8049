/*
 * Builds a black, captioned window holding a fixed 1024 x 768 picture box for the scene, which
 * resizeEvent keeps centred whatever the window's size. showScene applies the scale before it
 * reads the screen's geometry, then takes the whole screen or a centred window.
 */
#include "shell/SceneForm.h"

#include "shell/SceneScale.h"
#include "shell/WindowMover.h"
#include "widgets/BlackForm.h"
#include "widgets/PictureBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ovs {

SceneForm::SceneForm(const QString& caption, QWidget* parent) : QWidget(parent) {
    SetUpBlackForm(this, caption);
    scene_ = new PictureBox(this);
    scene_->setObjectName(QStringLiteral("Scene"));
    scene_->setFixedSize(SceneSize);
    resize(SceneSize);
}

void SceneForm::showScene(bool fullScreen) {
    SceneScale::Apply(fullScreen);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (fullScreen) {
        if (screen) setGeometry(screen->geometry());
        showFullScreen();
    } else {
        QRect window(QPoint(0, 0), SceneSize);
        if (screen) {
            const QRect desktop = screen->availableGeometry();
            window.moveCenter(desktop.center());
            // Centring a window larger than the free area pushes it off the desktop: on a 720-high
            // area at 0,0 the top is -24, held to 0, so the top strip stays reachable.
            window.moveTopLeft(
                QPoint(std::max(window.left(), desktop.left()), std::max(window.top(), desktop.top())));
        }
        setGeometry(window);
        showNormal();
        if (!mover_) mover_ = new WindowMover(this);
    }
    raise();
    activateWindow();
}

void SceneForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scene_->move((width() - scene_->width()) / 2, (height() - scene_->height()) / 2);
}

} // namespace ovs
