// The real player (QMediaPlayer over GStreamer), on a display.
#include "media/MediaBackend.h"
#include "media/QtVideoPlayer.h"
#include "support/GameFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QSet>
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

// A machine without a sound card or a sound server (many virtual machines and containers): the
// start-up video plays to its end, silently, its frames changing all along (9 s of real playback).
TEST(RealVideoPlayerTest, WithoutSoundTheStartupVideoPlaysWhole) {
    qputenv("GST_PLUGIN_FEATURE_RANK", RuledOutOutputs(false, false, false).join(',').toLatin1());
    QWidget screen;
    screen.resize(480, 352);
    std::unique_ptr<VideoPlayers> players = MakeQtVideoPlayers();
    VideoPlayer* player = players->Create(&screen);
    player->View()->setGeometry(screen.rect());
    screen.show();
    bool ended = false;
    QObject::connect(player, &VideoPlayer::Ended, [&] { ended = true; });
    player->Prepare();
    player->setStretch(true);
    QElapsedTimer clock;
    clock.start();
    player->Play(QStringLiteral(OVS_GAME_DIR "/Movies/logo.avi"));

    // The pictures shown, and when the last new one came.
    QSet<QByteArray> pictures;
    qint64 lastNewPicture = 0;
    QDeadlineTimer deadline(30000);
    while (!ended && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        const QImage shown = player->View()->grab().toImage();
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(shown.constBits(), shown.sizeInBytes()), QCryptographicHash::Md5);
        if (!pictures.contains(digest)) {
            pictures.insert(digest);
            lastNewPicture = clock.elapsed();
        }
    }
    const qint64 played = clock.elapsed();
    EXPECT_TRUE(ended) << "the video reports its end";
    EXPECT_GE(played, 8000) << "9 s of video, not a black frame ended early";
    EXPECT_GE(lastNewPicture, 7000) << "still moving near its end";
    EXPECT_GE(pictures.size(), 40) << "a new picture at nearly every look";
}

} // namespace
} // namespace ovs
