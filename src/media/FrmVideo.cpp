/*
 * Shows a video inside a decorated frame window. The frame is one PictureBox that holds one of
 * three whole-frame pictures: sound on, sound off, or pointer over the switch. The player's view
 * sits in its Screen rectangle, and a HotArea over the switch toggles the sound. Enter, Escape or
 * the end of the video closes the window, which then deletes itself.
 */
#include "media/FrmVideo.h"

#include "engine/KeyBoardControl.h"
#include "media/Mod_Video.h"
#include "media/VideoLayout.h"
#include "media/VideoPlayer.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"
#include "widgets/BlackForm.h"
#include "widgets/KitArt.h"
#include "widgets/PictureBox.h"
#include "widgets/TextFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

namespace ovs {

namespace {

// Without its pictures the frame is a plain dark plate with the switch marked.
QPixmap plainFrame(const QColor& switchColour) {
    // Drawn to the frame's own size so that the Screen and SoundSwitch rectangles line up as they
    // do on the real pictures.
    QPixmap frame(VideoLayout::Frame);
    frame.fill(QColor(10, 22, 32));
    QPainter painter(&frame);
    painter.fillRect(VideoLayout::Screen, Qt::black);
    painter.setPen(QPen(switchColour, 2));
    painter.drawRect(VideoLayout::SoundSwitch.adjusted(1, 1, -1, -1));
    DrawFittedText(painter, VideoLayout::SoundSwitch, Qt::AlignCenter,
                   QCoreApplication::translate("ovs::FrmVideo", "SON"));
    return frame;
}

QString framePath(const char* name) {
    return QStringLiteral("Interface\\Video\\") + QLatin1String(name);
}

QPixmap loadFrame(const char* name, const QColor& switchColour) {
    // When the picture cannot be used, the plain plate is drawn with the colour that marks that
    // face's switch state.
    return GamePicture(framePath(name), VideoLayout::Frame,
                       [&switchColour] { return plainFrame(switchColour); });
}

} // namespace

FrmVideo::FrmVideo(QWidget* parent) : QWidget(parent) {
    SetUpBlackForm(this, tr("OVS : Video"));
    // Closing destroys the window, and with it the player, pictures and child widgets it parents.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);

    // The frame's pictures are read while the player starts.
    ReadPicturesAhead({framePath("PicOn.png"), framePath("PicOff.png"), framePath("PicSur.png")});

    setObjectName(QStringLiteral("FrmVideo"));
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(VideoLayout::Frame);
    nVideo1 = Seam<VideoPlayers>::get().Create(Picture1);
    PicOn = loadFrame("PicOn.png", QColor(70, 210, 235));
    PicOff = loadFrame("PicOff.png", QColor(200, 60, 50));
    PicSur = loadFrame("PicSur.png", Qt::white);
    Picture1->setPicture(PicOn);
    // The video is shown only through the frame's dark screen area; a player without a view leaves
    // the frame alone.
    if (QWidget* view = nVideo1->View()) view->setGeometry(VideoLayout::Screen);
    Son = new HotArea(Picture1);
    Son->setObjectName(QStringLiteral("Son"));
    Son->setGeometry(VideoLayout::SoundSwitch);
    Son->setCursor(Qt::PointingHandCursor);
    KBC = new KeyBoardControl(this);
    KBC->setObjectName(QStringLiteral("KBC"));

    connect(KBC, &KeyBoardControl::KeyPress, this, &FrmVideo::KBC_KeyPress);
    connect(nVideo1, &VideoPlayer::Ended, this, &FrmVideo::nVideo1_Ended);
    connect(Picture1, &PictureBox::MouseMove, this, &FrmVideo::showSwitchState);
    // Hovering the switch shows the highlighted face, and moving back over the rest of the frame
    // restores the on or off face.
    connect(Son, &HotArea::MouseMove, this, [this] { showFace(PicSur); });
    // The face is not redrawn on click; it follows the new state at the next mouse move off the
    // switch.
    connect(Son, &HotArea::Click, this, [this] { nVideo1->setSound(!nVideo1->Sound()); });
}

void FrmVideo::centreFrame() {
    // When the window is smaller than the frame, the offsets go negative and the frame overhangs
    // both sides equally.
    Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
}

void FrmVideo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centreFrame();
}

void FrmVideo::KBC_KeyPress(const QString& keys) {
    const QString key = keys.trimmed();
    // Any other key is ignored, and surrounding spaces in the key text do not matter.
    if (key == QLatin1String("[Touche_Entrer]") || key == QLatin1String("[Touche_Echap]")) close();
}

void FrmVideo::nVideo1_Ended() {
    VideoEnded = true;
    repaint();
    close();
}

void FrmVideo::closeEvent(QCloseEvent* event) {
    // Every way of closing marks the video as ended, stops keyboard watching and stops the player
    // before the widget closes.
    VideoEnded = true;
    KBC->setSurveillance(false);
    nVideo1->Stop();
    QWidget::closeEvent(event);
}

void FrmVideo::mouseMoveEvent(QMouseEvent* event) {
    showSwitchState();
    QWidget::mouseMoveEvent(event);
}

void FrmVideo::showSwitchState() {
    showFace(nVideo1->Sound() ? PicOn : PicOff);
}

void FrmVideo::showFace(const QPixmap& face) {
    // Comparing cache keys skips resetting the same picture on every mouse move.
    if (Picture1->Picture().cacheKey() != face.cacheKey()) Picture1->setPicture(face);
}

} // namespace ovs
