#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedVideo.h"
#include "support/StrictSeams.h"
#include "support/SystemLanguage.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs on the virtual clock inside a QApplication, with sounds that only log,
// videos that end at once, a graphics device that starts and draws nothing, and message boxes, prompts and
// program ends that fail the test unless it scripts them, on a system set to French whatever the
// machine's language. Listing the tests needs no display, so the application is only made when
// tests run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    ovs::Scheduler::instance().useVirtualClock();
    ovs::test::RecordingSounds quietSounds;
    ovs::test::ScriptedVideos quietVideos;
    quietVideos.endAfterMs = 0;
    // The accelerated gate view then runs as on a player's machine.
    ovs::test::RecordingGraphics quietGraphics;
    quietGraphics.record = false;
    ovs::Seam<ovs::BromGraphics>::Scoped graphics(quietGraphics);
    ovs::test::StrictDialogs strictDialogs;
    ovs::test::StrictProgram strictProgram;
    ovs::test::FixedSystemLanguages french({QStringLiteral("fr-FR")});
    return RUN_ALL_TESTS();
}
