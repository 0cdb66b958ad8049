/*
 * Drives the player roster screen against a temporary game folder. Each fixture test copies the
 * built research tree into Save, loads the form, creates players by queuing answers for the
 * new-player prompt, and launches one by selecting its row. The checks cover the byte layout of
 * the three per-player saves and the globals a launch fills: CityStock, JumperFleet, AmelioTable
 * and CurrentPlayer. They also cover the messages shown when a player's folder is gone, when a
 * name cannot be played, or when a save belongs to another player. The last test builds its own
 * folder, so that a roster name can reach outside Save.
 */
#include "research/Mod_Amelio.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameState.h"
#include "shell/PlayerLaunch.h"
#include "shell/frmDemo.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "support/GameFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QtEndian>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// A game folder with the shipped research tree, and a roster screen on it.
class LaunchTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    test::RecordingDialogs dialogs;
    FrmLoadPlayer form;

    // The catalogue is in place before Form_Load and every creation. A fatal ASSERT here means the
    // test body does not run when the build has not produced the file.
    void SetUp() override {
        folder.makeDir("Config");
        QFile shipped(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the build generates the research tree";
        folder.write("Save/amelio.ovss", shipped.readAll());
        form.Form_Load();
    }

    // NewPlayer_Click opens the input prompt, and that prompt takes the queued answer, so one call
    // asks for one player with this name.
    void create(const QString& name) {
        dialogs.inputAnswers = {name};
        form.NewPlayer_Click();
    }

    void launch(int row) {
        form.LstPlayer->setCurrentRow(row);
        form.OVSLunch_Click();
    }

    // Builds the owner prefix that starts a save record: a 16-bit little-endian length, then the
    // bytes. For example, "Alpha" gives 05 00 followed by the five letters.
    static QByteArray owner(const QByteArray& name) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(static_cast<quint16>(name.size()), bytes.data());
        return bytes + name;
    }
};

TEST_F(LaunchTest, ANewPlayerGetsTheRosterKeysAndTheThreeDefaultSaves) {
    create("Alpha");
    EXPECT_EQ(folder.read("Save/ListPlayer.ovspl"), "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");

    const QByteArray amelio = folder.read("Save/Alpha/amelio.ovssp");
    const QByteArray jumpers = folder.read("Save/Alpha/Jumper.ovssp");
    const QByteArray city = folder.read("Save/Alpha/City.ovssp");
    ASSERT_TRUE(LoadAmelioCatalogue());
    const int entries = AmelioTable.size();
    // The research save holds entries + 2 records of 2375 bytes. Record 1 starts with the owner,
    // and record 2 starts with a 32-bit count of entries − 1.
    EXPECT_EQ(amelio.size(), (entries + 2) * 2375);
    EXPECT_TRUE(amelio.startsWith(owner("Alpha")));
    EXPECT_EQ(qFromLittleEndian<qint32>(amelio.constData() + 2375), entries - 1) << "N, 32-bit, in record 2";
    // The jumper save is nine 142-byte records, with the owner at offset 8 × 142 = 1136. The city
    // save is two 138-byte records, with the owner at offset 138.
    EXPECT_EQ(jumpers.size(), 9 * 142);
    EXPECT_TRUE(jumpers.mid(8 * 142).startsWith(owner("Alpha"))) << "the owner in record 9";
    EXPECT_EQ(city.size(), 2 * 138);
    EXPECT_TRUE(city.mid(138).startsWith(owner("Alpha"))) << "the owner in record 2";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LaunchTest, LaunchingLoadsTheFourStatesWithoutAMessage) {
    create("Alpha");
    create("Beta");
    // The globals are emptied first, so the equality checks below pass only if the launch itself
    // reloads them.
    CityStock = {};
    JumperFleet(3) = {};
    AmelioTable.assign({});

    launch(0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(CurrentPlayer, "Alpha");
    EXPECT_EQ(CityStock, DefaultCityStock());
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(JumperFleet(n), DefaultJumper()) << n;
    EXPECT_GT(AmelioTable.size(), 1);
    EXPECT_FALSE(form.isVisible()) << "the roster closes once the loading has shown the game";
    ASSERT_TRUE(form.Game());
    EXPECT_TRUE(form.Game()->isVisible());
}

TEST_F(LaunchTest, APlayerWithoutASaveFolderCannotBeLaunched) {
    create("Alpha");
    // Alpha stays on the roster while its saves are gone, so the launch reaches the load and fails
    // there.
    ASSERT_TRUE(QDir(folder.path("Save/Alpha")).removeRecursively());
    launch(0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Chargement Echoué"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error : Module Load"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(folder.exists("Save/Alpha")) << "loading makes no folder";

    // NUM=2 with only slot 1 named gives a second row with no name. The roster shows that row as
    // the missing-name mark, and launching it gives the same load failure.
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=2\r\n1=Alpha\r\n");
    form.Form_Load();
    launch(1); // listed as "Error load player"
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Chargement Echoué"));
}

// A roster holding Alpha and alpha (a hand edit, a save pack from Windows): alpha is dimmed, and
// launching it reads and writes nothing of Alpha's saves.
TEST_F(LaunchTest, ANameThatDiffersOnlyByCaseFromOneAboveItCannotBeLaunched) {
    create("Alpha");
    // Writing the roster directly puts in a name that creation would refuse as a duplicate.
    IniSetStrings("PLAYER", {{"NUM", "2"}, {"2", "alpha"}}, folder.path("Save/ListPlayer.ovspl"));
    // This snapshot of Alpha's saves proves that the refused launch leaves them byte for byte.
    const QByteArray saves = folder.read("Save/Alpha/amelio.ovssp") + folder.read("Save/Alpha/City.ovssp");
    form.Form_Load();
    ASSERT_EQ(form.LstPlayer->count(), 2);
    EXPECT_TRUE(form.LstPlayer->item(0)->toolTip().isEmpty());
    EXPECT_FALSE(form.LstPlayer->item(1)->toolTip().isEmpty()) << "dimmed, with the reason";

    launch(1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Joueur non valide"));
    EXPECT_TRUE(CurrentPlayer.isEmpty());
    EXPECT_EQ(form.Game(), nullptr);
    EXPECT_FALSE(SaveCurrentPlayer());
    EXPECT_EQ(folder.read("Save/Alpha/amelio.ovssp") + folder.read("Save/Alpha/City.ovssp"), saves);
    EXPECT_FALSE(folder.exists("Save/alpha"));
}

TEST_F(LaunchTest, AForeignCityStockIsReportedOnceAndGivesTheDefaults) {
    create("Alpha");
    create("Beta");
    QByteArray foreign = folder.read("Save/Beta/City.ovssp");
    // The file still carries Beta as owner in record 2. Loaded under Alpha, it gives one "Erreur
    // Load City" message and the default stock, while the launch continues.
    foreign[2] = 77; // Beta's stores, with a changed first amount
    folder.write("Save/Alpha/City.ovssp", foreign);

    launch(0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Erreur Load City"));
    EXPECT_EQ(CityStock, DefaultCityStock());
    EXPECT_EQ(CurrentPlayer, "Alpha") << "the launch goes on";
}

} // namespace
} // namespace ovs

namespace ovs {
namespace {

// A roster from elsewhere (a save pack, a hand edit) whose name leads out of the Save folder, to a
// player's saves made there: the name shows, but its launch reads nothing, writes nothing and says
// why. The game folder sits two floors down, so that the name's target stays in the test's folder.
TEST(RosterNames, ANameLeadingOutOfTheSaveFolderShowsButLaunchesNothing) {
    test::GameFolder root;
    test::RecordingDialogs dialogs;
    const QString outside = QStringLiteral("..\\..\\outside");
    // Save is city/game/Save, so going two levels up from it reaches city, and the name targets
    // city/outside, which is inside root.
    SetProgramFolder(root.path("city/game"));
    root.makeDir("city/game/Config");
    root.write("city/game/Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=1\r\n1=..\\..\\outside\r\n");
    for (const char* file : {"amelio.ovssp", "City.ovssp", "Jumper.ovssp"})
        root.write(QStringLiteral("city/outside/") + file, "a player's save");
    // The snapshot is taken after this call, so the comparison at the end also proves that
    // SaveCityStock wrote nothing for this name.
    EXPECT_FALSE(SaveCityStock(DefaultCityStock(), outside)) << "the game never writes there";
    const QMap<QString, QByteArray> before = test::FilesUnder(root.path());

    FrmLoadPlayer form;
    form.Form_Load();
    ASSERT_EQ(form.LstPlayer->count(), 1);
    EXPECT_EQ(form.LstPlayer->item(0)->text(), outside);
    EXPECT_FALSE(form.LstPlayer->item(0)->toolTip().isEmpty()) << "the list says why it cannot play";
    form.LstPlayer->setCurrentRow(0);
    form.OVSLunch_Click();

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Joueur non valide"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral(
        "Le joueur « ..\\..\\outside » de la liste (Save\\ListPlayer.ovspl) ne peut pas être lancé.")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(form.Game(), nullptr);
    EXPECT_TRUE(CurrentPlayer.isEmpty());
    EXPECT_TRUE(AmelioTable.records().empty()) << "nothing was read";
    EXPECT_FALSE(SaveCurrentPlayer()) << "and nothing can be saved for it";
    QMap<QString, QByteArray> after = test::FilesUnder(root.path());
    after.remove(QStringLiteral("city/game/Config/OVS.ovss")); // the roster's own settings
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace ovs
