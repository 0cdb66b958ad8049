// A disk that fills up while a player plays: every file the game had written before stays byte for
// byte as it was, and the player is told.
#include "research/Mod_Amelio.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "runtime/mod_dodo.h"
#include "shell/AutoSave.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/NewPlayer.h"
#include "shell/PlayerLaunch.h"
#include "shell/Roster.h"
#include "shell/frmDemo.h"
#include "stock/JumperFleet.h"
#include "support/EndingProgram.h"
#include "support/FullDisk.h"
#include "support/GameFolder.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace ovs {
namespace {

// The two ways to fill a disk: a real file system of a few pages (which needs the right to mount
// one), and a limit on the size of the files this process writes (which needs nothing).
enum class Full { SmallDisk, FileSizeLimit };

class FullDiskTest : public ::testing::TestWithParam<Full> {
protected:
    test::GameFolder folder;
    test::RecordingDialogs dialogs;
    test::EndingProgram program;
    test::FakeDisplay display;
    std::optional<test::SmallDisk> disk;
    std::optional<test::FileSizeLimit> limit;
    std::unique_ptr<frmDemo> game;
    QString root;

    // Alpha made and launched, playing, with research under way.
    void SetUp() override {
        root = folder.path();
        if (GetParam() == Full::SmallDisk) {
            disk.emplace(1024);
            if (!disk->mounted())
                GTEST_SKIP() << "no small file system to fill: " << disk->why().toStdString();
            root = disk->path(QStringLiteral("game"));
            SetProgramFolder(root);
        }
        QDir().mkpath(root + "/Config");
        QDir().mkpath(root + "/Save");
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"), root + "/Save/amelio.ovss"));
        IniSetString("GENERAL", "AUTOSAVE", "1", root + "/Config/OVS.ovss");
        ASSERT_TRUE(CreatePlayer(QStringLiteral("Alpha")));
        ASSERT_TRUE(LaunchPlayer(QStringLiteral("Alpha")));
        game = std::make_unique<frmDemo>();
        game->StartAutoSave();
        ASSERT_TRUE(StartAmelio(QStringLiteral("AC0111")));
        JumperFleet(6).Cargo[0] = {2, 7, 0};
        // The start will want to put the accelerated view back.
        IniSetString("GATE", "RENDULOGICEL", "1", root + "/Config/OVS.ovss");
        ASSERT_TRUE(dialogs.messages.empty());
    }

    void fill(qint64 spare = 0) {
        if (disk)
            disk->fill(spare);
        else
            limit.emplace(0);
    }
};

TEST_P(FullDiskTest, AutosaveQuitterANewPlayerAndTheStartKeepEveryFileAndSaySo) {
    const QMap<QString, QByteArray> before = test::FilesUnder(root);
    fill();

    Pause(60 * 1000);
    QStringList saved;
    for (const QString& line : game->Log().Lines())
        if (line.startsWith(QStringLiteral("[SAUVEGARDE]"))) saved << line;
    EXPECT_EQ(saved, QStringList{AutoSave::FailedLine});

    dialogs.msgAnswers = {MsgResult::Cancel};
    game->QuitGame();
    EXPECT_EQ(program.ends, 0) << "the player chose to go back to the game";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Échec de la sauvegarde"));

    EXPECT_FALSE(CreatePlayer(QStringLiteral("Beta")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.endsWith(QStringLiteral("Le joueur « Beta » n'a pas été créé.")));

    // The start cannot put the accelerated view back: it says so once, and the boxes show what the
    // file holds, as does a tick that could not be kept.
    FrmLoadPlayer roster;
    roster.Form_Load();
    EXPECT_EQ(roster.LstPlayer->count(), 1);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Réglages non enregistrés"));
    EXPECT_TRUE(roster.LOGGate->isChecked());
    EXPECT_FALSE(roster.DDXGate->isChecked());
    const bool fondu = roster.Fondu->isChecked();
    QTest::mouseClick(roster.Fondu, Qt::LeftButton, {}, QPoint(8, roster.Fondu->height() / 2));
    QTest::mouseClick(roster.DDXGate, Qt::LeftButton, {}, QPoint(8, roster.DDXGate->height() / 2));
    EXPECT_EQ(roster.Fondu->isChecked(), fondu);
    EXPECT_TRUE(roster.LOGGate->isChecked());
    EXPECT_FALSE(roster.DDXGate->isChecked());
    EXPECT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(test::FilesUnder(root), before);
}

// Some room left on a real disk, but not enough for a whole player: the new player is whole or not
// there at all, and the others stay as they were.
class NearlyFullDiskTest : public FullDiskTest {};

TEST_P(NearlyFullDiskTest, ANewPlayerIsWholeOrNotThere) {
    const QMap<QString, QByteArray> before = test::FilesUnder(root);
    for (const int pages : {2, 12, 24, 30}) {
        SCOPED_TRACE(pages);
        disk->fill(pages * 4096);
        const QString name = QStringLiteral("Beta%1").arg(pages);
        const bool made = CreatePlayer(name);
        QMap<QString, QByteArray> after = test::FilesUnder(root);
        const QStringList names = Roster::Names();
        EXPECT_EQ(names.contains(name), made);
        EXPECT_EQ(after.contains("Save/" + name + "/City.ovssp"), made);
        EXPECT_FALSE(after.contains("Save/Creation.ovspl"));
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key() != QStringLiteral("Save/ListPlayer.ovspl")) {
                EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
            }
        }
        EXPECT_EQ(names.value(0), QStringLiteral("Alpha"));
        QFile::remove(disk->path(QStringLiteral(".filler")));
    }
}

std::string wayName(const ::testing::TestParamInfo<Full>& info) {
    return info.param == Full::SmallDisk ? "SmallDisk" : "FileSizeLimit";
}
INSTANTIATE_TEST_SUITE_P(, FullDiskTest, ::testing::Values(Full::SmallDisk, Full::FileSizeLimit), wayName);
INSTANTIATE_TEST_SUITE_P(, NearlyFullDiskTest, ::testing::Values(Full::SmallDisk), wayName);

} // namespace
} // namespace ovs
