#include "media/Mod_Video.h"

#include "engine/KeyBoardControl.h"
#include "media/FrmVideo.h"
#include "media/VideoPlayer.h"
#include "runtime/Paths.h"
#include "runtime/Program.h"
#include "runtime/mod_dodo.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace ovs::Mod_Video {

bool VideoEnded = false;

namespace {
constexpr qint64 LongestWaitMs = 30000;
// The wait looks at the clock this often; the screen and its keys stay alive meanwhile.
constexpr qint64 PollMs = 10;

QPointer<FrmVideo>& form() {
    static QPointer<FrmVideo> open;
    return open;
}
} // namespace

FrmVideo* VideoForm() {
    return form();
}

void PlayVideo(const QString& path, qint32 limitMs) {
    // A screen closed earlier is on its way out (deleted on close): the video gets a new one.
    if (form() && form()->isHidden()) form() = nullptr;
    if (!form()) form() = new FrmVideo;
    FrmVideo* screen = form();
    if (QScreen* display = QGuiApplication::primaryScreen())
        screen->setGeometry(display->availableGeometry());
    screen->showMaximized();
    screen->raise();
    screen->activateWindow();
    screen->repaint();
    screen->KBC->setSurveillance(true);
    screen->centreFrame();

    screen->nVideo1->Prepare();
    screen->nVideo1->setStretch(true);
    VideoEnded = false;
    screen->nVideo1->Play(NativePath(path));

    const qint64 start = GetTickCount();
    const qint64 limit = std::min<qint64>(limitMs, LongestWaitMs);
    while (GetTickCount() - start < limit && !VideoEnded && !ProgramEnding())
        Pause(PollMs);
}

} // namespace ovs::Mod_Video
