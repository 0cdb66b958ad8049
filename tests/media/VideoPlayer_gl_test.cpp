// The real player (QMediaPlayer over GStreamer): what it reports without waiting on a video's length.
#include "media/QtVideoPlayer.h"
#include "support/GameFolder.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(RealVideoPlayerTest, AFileThatCannotPlayEndsAtOnce) {
    test::GameFolder folder;
    folder.write("Movies/broken.avi", "RIFF\x04\0\0\0AVI ");
    QWidget screen;
    std::unique_ptr<VideoPlayers> players = MakeQtVideoPlayers();
    VideoPlayer* player = players->Create(&screen);
    ASSERT_NE(player->View(), nullptr);
    EXPECT_EQ(player->View()->parentWidget(), &screen);

    for (const QString& file : {folder.path("Movies/missing.avi"), folder.path("Movies/broken.avi")}) {
        int ends = 0;
        const QMetaObject::Connection counting =
            QObject::connect(player, &VideoPlayer::Ended, [&] { ++ends; });
        player->Prepare();
        player->setStretch(true);
        player->Play(file);
        // The report comes from GStreamer's thread: let it in, within a bound.
        QDeadlineTimer deadline(10000);
        while (ends == 0 && !deadline.hasExpired()) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_EQ(ends, 1) << file.toStdString();
        QObject::disconnect(counting);
    }

    player->setSound(false);
    EXPECT_FALSE(player->Sound());
}

} // namespace
} // namespace ovs
