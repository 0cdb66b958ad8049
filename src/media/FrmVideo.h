#pragma once

#include <QPixmap>
#include <QWidget>

namespace ovs {

class HotArea;
class KeyBoardControl;
class PictureBox;
class VideoPlayer;

// The video screen: a video inside a decorated frame with a sound switch. Escape or Enter closes
// it, and so does the end of the video.
class FrmVideo : public QWidget {
    Q_OBJECT
public:
    explicit FrmVideo(QWidget* parent = nullptr);

    // Puts the frame in the middle of the screen.
    void centreFrame();

    PictureBox* Picture1 = nullptr;
    VideoPlayer* nVideo1 = nullptr;
    HotArea* Son = nullptr;
    KeyBoardControl* KBC = nullptr;
    // The whole frame with the sound on, with it off, and with the pointer on the switch.
    QPixmap PicOn;
    QPixmap PicOff;
    QPixmap PicSur;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void KBC_KeyPress(const QString& keys);
    void nVideo1_Ended();
    void showSwitchState();
    void showFace(const QPixmap& face);
};

} // namespace ovs
