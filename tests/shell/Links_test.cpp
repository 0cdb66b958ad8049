// Links put in the game folder (by hand, by a save pack from elsewhere) in place of its files and
// folders: the game writes and removes nothing through them, outside its folder.
#include "gate/OvsPlanet.h"
#include "runtime/Paths.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameState.h"
#include "shell/NewPlayer.h"
#include "shell/PlayerLaunch.h"
#include "support/GameFolder.h"

#include <QDirIterator>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(Links, NothingOutsideTheGameFolderIsWrittenOrRemovedThroughThem) {
    test::GameFolder root;
    test::RecordingDialogs dialogs;
    // Each case works inside "game/" and links into "outside/"; outside is snapshotted to show
    // that nothing there changes.
    const auto game = [&root](const QString& relative) { return root.path("game/" + relative); };
    const auto outside = [&root](const QString& relative) { return root.path("outside/" + relative); };
    const auto link = [&](const QString& target, const QString& place) {
        ASSERT_TRUE(QFile::link(outside(target), game(place))) << place.toStdString();
    };
    root.write("outside/private.conf", "[SYSTEM]\r\nkey=1\r\n");
    root.write("outside/Docs/letter.txt", "a letter");
    root.write("outside/journal", "[CREATION]\r\nNAME=Docs\r\n");
    // Alpha's outside folder holds the three files a player's folder is checked for, so a link to
    // it looks like a real player.
    for (const char* file : {"amelio.ovssp", "City.ovssp", "Jumper.ovssp"})
        root.write(QStringLiteral("outside/Alpha/") + file, "someone's save");

    // Each case plants a link in the fresh game folder, then runs the code that would follow it.
    const struct {
        const char* what;
        std::function<void()> plant;
        std::function<void()> act;
    } cases[] = {
        {"the roster", [&] { link("private.conf", "Save/ListPlayer.ovspl"); },
         [&] { EXPECT_FALSE(CreatePlayer(QStringLiteral("Beta"))); }},
        {"a player's folder named by an unfinished creation",
         [&] {
             link("Docs", "Save/Docs");
             // The journal names Docs, which is a link to outside/Docs, so finishing the creation
             // must leave letter.txt there.
             root.write("game/Save/Creation.ovspl", "[CREATION]\r\nNAME=Docs\r\n");
         },
         [&] { FinishInterruptedCreation(); }},
        {"the creation journal", [&] { link("journal", "Save/Creation.ovspl"); },
         [&] {
             FinishInterruptedCreation();
             EXPECT_FALSE(QFileInfo(game("Save/Creation.ovspl")).isSymLink()) << "the link goes";
         }},
        {"a player's folder",
         [&] {
             link("Alpha", "Save/Alpha");
             // The roster lists Alpha, so the launch reaches the linked player folder.
             root.write("game/Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
         },
         [&] {
             EXPECT_FALSE(LaunchPlayer(QStringLiteral("Alpha")));
             EXPECT_TRUE(CurrentPlayer.isEmpty());
             // LaunchPlayer refused and left no current player, so one is set by hand to reach the
             // save path; it is cleared again so the next case starts with none.
             CurrentPlayer = QStringLiteral("Alpha");
             EXPECT_FALSE(SaveCurrentPlayer());
             CurrentPlayer.clear();
         }},
        {"a planet's working copy", [&] { link("private.conf", "Planet/PJW-OQI.tmp"); },
         [&] {
             OvsPlanet home;
             // The working copy PJW-OQI.tmp is a link to a settings file outside, and loading the
             // planet must fail rather than write through it.
             EXPECT_FALSE(home.ChargePlanet(QStringLiteral("PJW-OQI")));
         }},
        {"a temporary", [&] { link("private.conf", "Save/ListPlayer.ovspl.ovs-tmp-plants"); },
         [&] {
             FrmLoadPlayer roster; // the start's clean-up takes the link away, never what it leads to
             roster.Form_Load();
             EXPECT_FALSE(QFileInfo(game("Save/ListPlayer.ovspl.ovs-tmp-plants")).isSymLink());
             // After the clean-up, creating a player succeeds, so the link no longer blocks the
             // roster.
             EXPECT_TRUE(CreatePlayer(QStringLiteral("Beta")));
         }},
    };
    // The game folder is removed and rebuilt for every case, so a link planted by one case never
    // reaches the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.path("game")).removeRecursively();
        SetProgramFolder(root.path("game"));
        root.makeDir("game/Config");
        root.makeDir("game/Planet");
        root.makeDir("game/Save");
        ASSERT_TRUE(QFile::copy(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"), game("Save/amelio.ovss")));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(OVS_GAME_DIR "/Planet/PJW-OQI.ovsp"), game("Planet/PJW-OQI.ovsp")));
        // The snapshot is taken before planting, so it shows outside as the case found it.
        const QMap<QString, QByteArray> before = test::FilesUnder(root.path("outside"));
        c.plant();
        // Messages from the setup are dropped, so each case starts with none recorded.
        dialogs.messages.clear();
        c.act();
        EXPECT_EQ(test::FilesUnder(root.path("outside")), before);
    }
}

} // namespace
} // namespace ovs
