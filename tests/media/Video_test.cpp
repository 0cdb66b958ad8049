/*
 * Runs PlayVideo against scripted players on a virtual clock and checks how long it waits, when
 * the video screen closes and what the player was told to do. videos.log records each call made on
 * the player. The fixture releases all keys before and after each test and deletes any screen left
 * open, because PlayVideo reuses one screen while it stays open.
 */
#include "support/ScriptedVideo.h"
#include "engine/BromKeyboard.h"
#include "engine/KeyBoardControl.h"
#include "media/FrmVideo.h"
#include "media/Mod_Video.h"
#include "media/VideoLayout.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace ovs {
namespace {

class VideoTest : public ::testing::Test {
protected:
    VideoTest() { BromEngine::ReleaseAllKeys(); }
    ~VideoTest() override {
        if (FrmVideo* open = Mod_Video::VideoForm()) delete open;
        BromEngine::ReleaseAllKeys();
    }

    QString movie() const { return folder.path("Movies/logo.avi"); }
    static bool screenOpen() { return Mod_Video::VideoForm() && Mod_Video::VideoForm()->isVisible(); }

    test::GameFolder folder;
    test::ScriptedVideos videos;
};

TEST_F(VideoTest, PlaysTheFileStretchedAndReturnsWhenItEnds) {
    videos.endAfterMs = 5000;
    // The path is given with backslashes, yet the log expects the folder's own path form, so
    // PlayVideo converts it before Play. The wait returns at 5000 ms, when the scripted video
    // ends, not at the 13000 ms limit.
    PlayVideo(folder.path() + "\\Movies\\logo.avi", 13000);
    EXPECT_EQ(GetTickCount(), 5000);
    EXPECT_TRUE(VideoEnded);
    EXPECT_FALSE(screenOpen()) << "the end of the video closes the screen";
    EXPECT_EQ(videos.log, (QStringList{"prepare", "stretch 1", "play " + movie(), "stop"}));
}

TEST_F(VideoTest, WaitsNoLongerThanTheLimitAndAtMostThirtySeconds) {
    // Each pair is a limit and the expected wait: the wait is capped at 30000 ms, and a zero or
    // negative limit returns at once.
    const std::pair<qint32, qint64> cases[] = {
        {45000, 30000}, {13000, 13000}, {30000, 30000}, {0, 0}, {-1, 0}};
    for (const auto& [limit, waited] : cases) {
        Scheduler::instance().useVirtualClock();
        PlayVideo(movie(), limit);
        EXPECT_EQ(GetTickCount(), waited) << limit;
        EXPECT_FALSE(VideoEnded);
        EXPECT_TRUE(screenOpen()) << "the screen plays on after the limit";
    }
    EXPECT_EQ(videos.log.count("prepare"), 5) << "one screen, reused while it stays open";
    EXPECT_EQ(videos.log.count("stop"), 0);
}

TEST_F(VideoTest, AScreenLeftOpenClosesItselfWhenItsVideoEnds) {
    videos.endAfterMs = 20000;
    // The call returns at 16000 ms with the screen still up. The video then ends at 20000 ms, four
    // seconds later, and the screen closes itself.
    PlayVideo(movie(), 16000);
    EXPECT_TRUE(screenOpen());
    Pause(4000);
    EXPECT_FALSE(screenOpen());
    EXPECT_TRUE(VideoEnded);
}

TEST_F(VideoTest, EscapeOrEnterClosesTheScreenAtOnce) {
    // These are native key codes, not Qt keys: the event carries Qt::Key_unknown, so the screen
    // must go by the code alone.
    const std::pair<quint32, bool> keys[] = {
        {9, true},    // Escape
        {36, true},   // Enter
        {104, false}, // keypad Enter: a key of its own
        {67, false},  // F1
    };
    for (const auto& [keycode, closes] : keys) {
        Scheduler::instance().useVirtualClock();
        BromEngine::ReleaseAllKeys();
        Scheduler::instance().at(2000, [keycode = keycode] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keycode, 0, 0);
            QApplication::sendEvent(Mod_Video::VideoForm(), &press);
        });
        PlayVideo(movie(), 13000);
        if (closes) {
            // A press at 2000 ms must end the wait within 40 ms of it.
            EXPECT_LE(GetTickCount(), 2000 + 30 + 10) << keycode;
            EXPECT_FALSE(screenOpen()) << keycode;
            EXPECT_TRUE(VideoEnded);
            EXPECT_EQ(videos.log.last(), "stop");
        } else {
            EXPECT_EQ(GetTickCount(), 13000) << keycode;
            EXPECT_TRUE(screenOpen()) << keycode;
        }
    }
}

TEST_F(VideoTest, ClosingTheScreenAnyWayEndsTheWait) {
    // Closing the screen from outside at 700 ms ends the wait within 10 ms and counts as the video
    // ending.
    Scheduler::instance().at(700, [] { Mod_Video::VideoForm()->close(); });
    PlayVideo(movie(), 13000);
    EXPECT_LE(GetTickCount(), 710);
    EXPECT_TRUE(VideoEnded);
}

TEST_F(VideoTest, SoundSwitchAndItsFramePictures) {
    PlayVideo(movie(), 0);
    FrmVideo* screen = Mod_Video::VideoForm();
    ASSERT_NE(screen, nullptr);
    auto move = [](QWidget* over) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &event);
    };
    auto click = [](QWidget* on) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(5, 5), on->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(on, &event);
        }
    };
    // Pictures are compared by cache key, so the check is for the same pixmap, not just equal
    // pixels.
    auto shows = [&](const QPixmap& face) {
        return screen->Picture1->Picture().cacheKey() == face.cacheKey();
    };

    // The switch shows PicOn at rest, PicSur under the pointer and PicOff when sound is off. After
    // a click it keeps PicSur until the pointer leaves.
    EXPECT_TRUE(shows(screen->PicOn));
    EXPECT_EQ(screen->Son->geometry(), VideoLayout::SoundSwitch);
    move(screen->Son);
    EXPECT_TRUE(shows(screen->PicSur));
    click(screen->Son);
    EXPECT_FALSE(screen->nVideo1->Sound());
    EXPECT_TRUE(shows(screen->PicSur)) << "the picture changes once the pointer leaves the switch";
    move(screen->Picture1);
    EXPECT_TRUE(shows(screen->PicOff));
    click(screen->Son);
    EXPECT_TRUE(screen->nVideo1->Sound());
    move(screen);
    EXPECT_TRUE(shows(screen->PicOn));
}

TEST_F(VideoTest, ScreenLooksAsItShould) {
    PlayVideo(movie(), 0);
    FrmVideo* screen = Mod_Video::VideoForm();
    EXPECT_EQ(screen->windowTitle(), "OVS : Video");
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(screen->Picture1->size(), VideoLayout::Frame);
    EXPECT_EQ(screen->nVideo1->View()->geometry(), VideoLayout::Screen);
    EXPECT_EQ(screen->Picture1->geometry().center(), screen->rect().center());
    EXPECT_TRUE(screen->KBC->Surveillance());
}

} // namespace
} // namespace ovs
