/*
 * Checks the ending that the self-destruct brings about. The fixture builds a game folder,
 * scripted videos, a main screen and a program that records each end, and GetTickCount and
 * Scheduler::instance() mark the times. Each test calls FIN_AVEC_AUTODESTRUCTION and then reads
 * the video log and the recorded ends. Together the tests pin down four things: the screen is
 * hidden before the end, the video lasts at most 16 seconds, the program ends once, and a repeated
 * request starts nothing.
 */
#include "selfdestruct/SelfDestructEnding.h"

#include "media/FrmVideo.h"
#include "media/Mod_Video.h"
#include "runtime/Program.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/ScriptedVideo.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Counts the ends of the program, and what the main screen looked like then.
class RecordingProgram : public Program {
public:
    // screen_ is declared before scope_, so the screen is bound before the scope takes this
    // object. The tests expect ends to be recorded here, so the scope is what makes this the
    // Program the ending ends.
    explicit RecordingProgram(const QWidget& screen) : screen_(screen), scope_(*this) {}
    // Records the tick count and whether the main screen still shows at that moment, so a test can
    // check both the time of the end and that the screen was hidden first.
    void End() override {
        ends << QStringLiteral("end @%1, screen %2")
                    .arg(GetTickCount())
                    .arg(screen_.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    QStringList ends;

private:
    const QWidget& screen_;
    Seam<Program>::Scoped scope_;
};

class SelfDestructEndingTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed. It deletes whatever form Mod_Video::VideoForm()
    // returns, so a video form made during a test does not outlive it.
    ~SelfDestructEndingTest() override { delete Mod_Video::VideoForm(); }

    test::GameFolder folder;
    test::ScriptedVideos videos;
    QWidget mainScreen;
    // Declared after mainScreen, so the reference is to a constructed widget, and the program is
    // destroyed before that widget.
    RecordingProgram program{mainScreen};
    SelfDestructEnding ending;
};

TEST_F(SelfDestructEndingTest, HidesTheScreenPlaysTheEndingForAtMost16SecondsAndEndsOnce) {
    mainScreen.show();
    ending.FIN_AVEC_AUTODESTRUCTION(&mainScreen);
    EXPECT_TRUE(videos.log.contains(QStringLiteral("play ") + folder.path("Movies/auto.avi")));
    // The scripted video never ends by itself here, so the end at 16000 ms shows the ending's own
    // limit.
    EXPECT_EQ(program.ends, QStringList{QStringLiteral("end @16000, screen hidden")})
        << "a video that does not end is cut at its limit";

    // The power logic asks again while the ending runs: nothing starts twice.
    videos.log.clear();
    ending.FIN_AVEC_AUTODESTRUCTION(&mainScreen);
    EXPECT_TRUE(videos.log.isEmpty());
    EXPECT_EQ(program.ends.size(), 1);
}

TEST_F(SelfDestructEndingTest, AVideoThatEndsSoonerEndsTheProgramThen) {
    // With the video ending at 9000 ms, the end follows at once, before the 16-second limit.
    videos.endAfterMs = 9000;
    ending.FIN_AVEC_AUTODESTRUCTION(&mainScreen);
    EXPECT_EQ(program.ends, QStringList{QStringLiteral("end @9000, screen hidden")});
}

TEST_F(SelfDestructEndingTest, ARequestDuringTheVideoIsRefused) {
    // The scheduled call lands 4 s into the video, while the ending is still running. Only one
    // play and one end at 16000 may follow.
    Scheduler::instance().at(4000, [this] { ending.FIN_AVEC_AUTODESTRUCTION(&mainScreen); });
    ending.FIN_AVEC_AUTODESTRUCTION(&mainScreen);
    EXPECT_EQ(videos.log.filter(QStringLiteral("play")).size(), 1);
    EXPECT_EQ(program.ends, QStringList{QStringLiteral("end @16000, screen hidden")});
}

} // namespace
} // namespace ovs
