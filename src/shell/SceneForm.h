#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace ovs {

class PictureBox;
class WindowMover;

// A screen of the game proper: its 1024 x 768 scene, centred on black. In the game's display it
// covers the whole screen, otherwise it opens as a borderless window of the scene's size. Either
// way the scene is scaled by the game's factor (SceneScale): its controls keep their coordinates.
class SceneForm : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize SceneSize{1024, 768};

    explicit SceneForm(const QString& caption, QWidget* parent = nullptr);

    // Everything the screen shows sits on the scene; its picture is the screen's background.
    PictureBox* Scene() const { return scene_; }

    // Sets the factor that fits the scene to the screen or to the desktop's free area, then shows
    // the screen over the whole screen or as a window centred on the desktop, in front; the player
    // moves the window by its top strip.
    void showScene(bool fullScreen);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureBox* scene_;
    WindowMover* mover_ = nullptr;
};

} // namespace ovs
