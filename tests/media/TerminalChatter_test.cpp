/*
 * Checks which Qt log messages TerminalChatter marks as chatter; each case gives a type, a
 * category and a text with the expected answer.
 */
#include "media/TerminalChatter.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(TerminalChatter, KeepsOffWhatThePlayerCannotActOnAndNeverAnError) {
    // The one critical message is not chatter, and neither are the two warnings about a file name
    // or a picture. The backend, display-server and missing-audio-device messages are chatter,
    // with or without a category.
    const struct {
        QtMsgType type;
        const char* category;
        const char* message;
        bool chatter;
    } cases[] = {
        {QtWarningMsg, "qt.multimedia.ffmpeg.hwaccel", "No HW decoder found", true},
        {QtInfoMsg, "qt.multimedia.ffmpeg", "Using Qt multimedia with FFmpeg version 7.1", true},
        {QtCriticalMsg, "qt.multimedia.ffmpeg", "Could not open the audio device", false},
        {QtWarningMsg, "default",
         "The cached device pixel ratio value was stale on window expose.  Please file a QTBUG which "
         "explains "
         "how to reproduce.",
         true},
        {QtWarningMsg, "qt.qpa.wayland", "Wayland does not support QWindow::requestActivate()", true},
        {QtWarningMsg, nullptr, "No audio device detected", true},
        {QtWarningMsg, "default", "QFile::open: No file name specified", false},
        {QtWarningMsg, nullptr, "Failed to load the picture Interface/Roster/pMain.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalChatter(c.type, c.category, QString::fromUtf8(c.message)), c.chatter) << c.message;
}

} // namespace
} // namespace ovs
