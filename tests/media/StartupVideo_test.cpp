#include "media/FrmVideo.h"
#include "media/Mod_Video.h"
#include "runtime/mod_dodo.h"
#include "shell/FrmLoadPlayer.h"
#include "support/GameFolder.h"
#include "support/ScriptedVideo.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(StartupVideoTest, PlaysTheLogoAtTheFirstLoadOnly) {
    test::GameFolder folder;
    test::RecordingDialogs dialogs;
    test::ScriptedVideos videos; // the logo never reports its end: the 13 s limit ends the wait
    folder.writeCatalogue();
    FrmLoadPlayer roster;

    roster.Form_Load();
    EXPECT_EQ(videos.log, (QStringList{"prepare", "stretch 1", "play " + folder.path("Movies/logo.avi")}));
    EXPECT_EQ(GetTickCount(), 13000);

    dialogs.inputAnswers.push_back(QStringLiteral("Alpha"));
    roster.NewPlayer_Click(); // creates the player and loads the screen again
    roster.Form_Load();
    EXPECT_EQ(roster.LstPlayer->count(), 1);
    EXPECT_EQ(videos.log.count("play " + folder.path("Movies/logo.avi")), 1);
    EXPECT_EQ(GetTickCount(), 13000) << "no more waiting on a video";

    delete Mod_Video::VideoForm();
}

} // namespace
} // namespace ovs
