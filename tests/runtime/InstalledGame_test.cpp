/*
 * Tests how an installed game keeps its read-only data apart from the player's writable folder.
 * GamePath looks for pictures and other data in the player's folder first and then in the
 * installation. Settings, saves, planets and unknown names always resolve into the player's
 * folder. PrepareGameFolder copies the installation's writable files into a new or older player
 * folder without overwriting the player's own files, and on failure returns one French message.
 * The other tests choose the layout from the program's location and the XDG variables, report
 * folder names that are not UTF-8, and move library caches when HOME is unset, restoring every
 * variable they change.
 */
#include "runtime/HomelessCaches.h"
#include "runtime/InstalledGame.h"
#include "runtime/Paths.h"
#include "support/GameFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ovs {
namespace {

// The player's game folder (the program folder) and an installed game's data beside it.
class InstalledGameTest : public ::testing::Test {
protected:
    test::GameFolder player;
    QTemporaryDir root;
    // Installed data sits under share/ovs in a temporary root, so root.path() + "/bin" can act as
    // a program folder lying beside it.
    QString installed = root.path() + "/share/ovs";

    // Two files exist only in the installation (a picture and a chevron). The other four form the
    // writable part that PrepareGameFolder is expected to copy.
    void SetUp() override {
        ship("Interface/Widgets/Barre.png", "installed bar");
        ship("OrbaLune/Chevron/Ch1.tga", "installed chevron");
        ship("Config/Sound.ovss", "[Gate]\r\n");
        ship("Save/amelio.ovss", "catalogue v2");
        ship("Planet/PJW-OQI.ovsp", "home v2");
        ship("Planet/P10-YK3.ovsp", "new world");
    }

    void ship(const QString& relative, const QByteArray& bytes) const {
        const QString path = installed + '/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An ASSERT inside this void helper returns only from the helper, so a failed open is
        // reported but the calling test keeps running.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString installedPath(const QString& relative) const { return installed + '/' + relative; }

    // Every file under `folder`, relative to it.
    static QStringList filesUnder(const QString& folder) {
        QStringList files;
        // Only files are listed, hidden ones included, so empty folders left by a failed
        // preparation do not show up in the comparisons.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

TEST_F(InstalledGameTest, ReadOnlyDataIsFoundWhereInstalledAndEverythingWrittenStaysInThePlayersFolder) {
    // The player's Config/OVS.ovss is written so that it must win over the installation's file of
    // the same name.
    SetInstalledDataFolder(installed);
    player.write("Config/OVS.ovss", "settings");
    const struct {
        const char* windowsPath;
        QString expected;
    } cases[] = {
        // Pictures, fonts, sounds: from the installation, whatever the letter case and separators.
        {"Interface\\Widgets\\Barre.png", installedPath("Interface/Widgets/Barre.png")},
        {"orbalune\\CHEVRON\\ch1.TGA", installedPath("OrbaLune/Chevron/Ch1.tga")},
        {"OrbaLune", installedPath("OrbaLune")},
        // What the game writes, even when the installation has a file of that name.
        {"Config\\OVS.ovss", player.path("Config/OVS.ovss")},
        {"config\\sound.ovss", player.path("Config/sound.ovss")},
        {"Save\\amelio.ovss", player.path("Save/amelio.ovss")},
        {"Planet\\P10-YK3.ovsp", player.path("Planet/P10-YK3.ovsp")},
        {"tmp.tmp", player.path("tmp.tmp")},
        // A name that is nowhere is a file about to be made in the player's folder.
        {"Interface\\Missing.png", player.path("Interface/Missing.png")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GamePath(c.windowsPath), c.expected) << c.windowsPath;

    // A picture the player puts in their folder replaces the installed one.
    player.write("Interface/Widgets/Barre.png", "player's bar");
    // A file the player adds takes priority over the installed one, and it is found whatever the
    // letter case.
    EXPECT_EQ(GamePath("INTERFACE\\widgets\\barre.png"), player.path("Interface/Widgets/Barre.png"));
    // Paths outside the program folder are left alone.
    EXPECT_EQ(NativePath(installedPath("Save\\amelio.ovss")), installedPath("Save/amelio.ovss"));

    // An empty installed folder turns the fallback off. OrbaLune then resolves into the player's
    // folder even though only the installation has it.
    SetInstalledDataFolder({});
    EXPECT_EQ(GamePath("OrbaLune"), player.path("OrbaLune")) << "a game folder of its own reads only itself";
}

TEST_F(InstalledGameTest, AFirstStartMakesTheWritablePartsWithTheInstalledFilesOnly) {
    const QString folder = player.path("home/.local/share/ovs");
    // nullopt means success. The folder did not exist, so its parents are made, and only the four
    // writable files are copied; Interface and OrbaLune are not.
    ASSERT_EQ(PrepareGameFolder(folder, installed), std::nullopt);
    EXPECT_EQ(filesUnder(folder), QStringList({"Config/Sound.ovss", "Planet/P10-YK3.ovsp",
                                               "Planet/PJW-OQI.ovsp", "Save/amelio.ovss"}));
    EXPECT_EQ(player.read("home/.local/share/ovs/Planet/PJW-OQI.ovsp"), "home v2");
    // A second start finds it ready and changes nothing.
    ASSERT_EQ(PrepareGameFolder(folder, installed), std::nullopt);
    // The count alone shows that the second run added no file.
    EXPECT_EQ(filesUnder(folder).size(), 4);
}

TEST_F(InstalledGameTest, AnOlderFolderKeepsThePlayersFilesAndGetsWhatItLacks) {
    player.write("Config/Sound.ovss", "[Gate]\r\nmine\r\n");
    player.write("Config/OVS.ovss", "settings");
    player.write("Save/ListPlayer.ovspl", "roster");
    player.write("Save/Alpha/City.ovssp", "city");
    player.write("Save/amelio.ovss", "catalogue v1");
    // The lower-case planet file matches the installed PJW-OQI despite its case, so it is neither
    // overwritten nor duplicated under the installed spelling.
    player.write("planet/pjw-oqi.ovsp", "home as the gate wrote it back"); // another letter case
    ASSERT_EQ(PrepareGameFolder(player.path(), installed), std::nullopt);

    EXPECT_EQ(player.read("Config/Sound.ovss"), "[Gate]\r\nmine\r\n");
    EXPECT_EQ(player.read("Config/OVS.ovss"), "settings");
    EXPECT_EQ(player.read("Save/ListPlayer.ovspl"), "roster");
    EXPECT_EQ(player.read("Save/Alpha/City.ovssp"), "city");
    EXPECT_EQ(player.read("planet/pjw-oqi.ovsp"), "home as the gate wrote it back");
    EXPECT_FALSE(player.exists("planet/PJW-OQI.ovsp"));
    // The missing planet goes into the existing lower-case planet folder, not into a new Planet
    // folder.
    EXPECT_EQ(player.read("planet/P10-YK3.ovsp"), "new world") << "a new planet of the update";
    // Unlike the player's other files, the catalogue is replaced by the installed version.
    EXPECT_EQ(player.read("Save/amelio.ovss"), "catalogue v2") << "new players start from the installed tree";
}

TEST_F(InstalledGameTest, AFolderThatCannotBeMadeOrWrittenGivesOneFrenchMessageAndWritesNothingElse) {
    // Each case puts an obstacle at a different point: a file where the game folder goes, a file
    // where its Config folder goes, a file standing as a parent, and a folder without write
    // permission.
    player.write("blocked", "a file");
    player.write("home/.local/share/ovs", "a file where the game folder goes");
    player.write("parts/ovs/Config", "a file where the settings go");
    player.makeDir("readonly/ovs");
    QFile::setPermissions(player.path("readonly/ovs"), QFile::ReadOwner | QFile::ExeOwner);
    // Both trees are listed now so the end of the test can show that failed preparations left no
    // partial copies anywhere.
    const QStringList before = filesUnder(player.path());
    const QStringList installedBefore = filesUnder(installed);

    const struct {
        const char* folder;
        const char* named; // the path the message names
        const char* reason;
        bool skipForRoot;
    } cases[] = {
        {"home/.local/share/ovs", "home/.local/share/ovs", "un fichier porte déjà ce nom", false},
        {"parts/ovs", "parts/ovs/Config", "un fichier porte déjà ce nom", false},
        {"blocked/share/ovs", "blocked/share/ovs", "ne peut pas être créé", false},
        {"readonly/ovs", "readonly/ovs", "ne peut pas écrire", true}, // root writes anywhere
    };
    for (const auto& c : cases) {
        // Root is not held back by permission bits, so under root the read-only case would succeed
        // and is skipped.
        if (c.skipForRoot && geteuid() == 0) continue;
        const std::optional<QString> message = PrepareGameFolder(player.path(c.folder), installed);
        ASSERT_TRUE(message.has_value()) << c.folder;
        // The message quotes the blocking path in guillemets; for parts/ovs that is the Config
        // file, not the game folder.
        EXPECT_TRUE(message->contains(QStringLiteral("« %1 »").arg(player.path(c.named))))
            << message->toStdString();
        EXPECT_TRUE(message->contains(QString::fromUtf8(c.reason))) << message->toStdString();
        EXPECT_TRUE(message->contains(QStringLiteral("relancez le jeu"))) << message->toStdString();
    }
    // Write permission is given back before the listing, so the folder can be read and removed
    // afterwards.
    QFile::setPermissions(player.path("readonly/ovs"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(filesUnder(player.path()), before);
    EXPECT_EQ(filesUnder(installed), installedBefore);
}

TEST_F(InstalledGameTest, TheGameIsInstalledWhenItsDataLiesBesideItsFolderOfPrograms) {
    player.makeDir("build/game");
    // No share/ovs lies beside build/game, so the result is empty. For root/bin, the data lies at
    // root/share/ovs.
    EXPECT_EQ(InstalledDataBeside(player.path("build/game")), QString()) << "a build's game folder";
    EXPECT_EQ(InstalledDataBeside(root.path() + "/bin"), installed);

    // isNull tells an unset variable apart from an empty one, so the restore at the end can unset
    // it instead of setting it empty.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/joueur");
    // An absolute XDG_DATA_HOME is used with ovs added to it. An empty or relative one falls back
    // to HOME/.local/share/ovs.
    const struct {
        const char* xdg;
        const char* expected;
    } folders[] = {
        {"/data/joueur", "/data/joueur/ovs"},
        {"", "/home/joueur/.local/share/ovs"},
        {"relative/ignored", "/home/joueur/.local/share/ovs"},
    };
    for (const auto& f : folders) {
        qputenv("XDG_DATA_HOME", f.xdg);
        EXPECT_EQ(PlayerGameFolder(), f.expected) << f.xdg;
    }

    qputenv("XDG_DATA_HOME", player.path("xdg").toUtf8());
    // Succeeds and sets the player folder under XDG_DATA_HOME as the program folder, with the data
    // beside bin as the installed folder. The copied catalogue shows the player folder was
    // prepared as well.
    EXPECT_EQ(UseInstalledLayout(root.path() + "/bin"), std::nullopt);
    EXPECT_EQ(ProgramFolder(), player.path("xdg/ovs"));
    EXPECT_EQ(InstalledDataFolder(), installed);
    EXPECT_EQ(GamePath("Interface\\Widgets\\Barre.png"), installedPath("Interface/Widgets/Barre.png"));
    EXPECT_TRUE(player.exists("xdg/ovs/Save/amelio.ovss"));

    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", saved}, std::pair{"HOME", savedHome}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

// A folder whose name holds a byte of another code page: Qt, and so the game, cannot name the files
// in it, and the player is told so, not that a file is damaged.
TEST(GameFolderName, ANameThatIsNotUtf8IsReportedForWhatItIs) {
    // The first name is accepted. The second ends in a lone byte above 0x7F, and the message
    // quotes the start of the path that can still be shown.
    EXPECT_EQ(FolderNameProblem("/home/joueur/Jeux/OVS \xC3\xA9t\xC3\xA9"), std::nullopt);
    const std::optional<QString> problem = FolderNameProblem("/home/joueur/Jeux/caf\xE9");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->startsWith(QStringLiteral("Le nom du dossier « /home/joueur/Jeux/caf")))
        << problem->toStdString();
    EXPECT_TRUE(problem->contains(QStringLiteral("n'est pas écrit en UTF-8")));
}

// Without HOME, the caches of the libraries under the game go to the system's temporary folder,
// never to the root of the file system nor to the account's home.
TEST(HomelessCaches, WithoutAHomeTheCachesGoToTheTemporaryFolder) {
    QTemporaryDir temporary;
    const char* names[] = {"HOME", "TMPDIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};
    // Each variable is saved together with whether it was set, so absent ones are unset again
    // rather than restored as empty.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
    for (const char* name : names)
        saved.emplace_back(name,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // TMPDIR points to a fresh temporary folder, so the folder made below can be checked and is
    // removed along with it.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    qputenv("XDG_CONFIG_HOME", "/the/players/own");
    qunsetenv("XDG_CACHE_HOME");
    qputenv("HOME", "/home/joueur");
    // With a home present, an empty string comes back and XDG_CACHE_HOME stays unset.
    EXPECT_EQ(KeepCachesInTemporaryFolder(), QString()) << "a home: nothing to do";
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CACHE_HOME"));

    qunsetenv("HOME");
    // Without HOME, a folder starting with ovs- is made under TMPDIR, with a cache subfolder that
    // XDG_CACHE_HOME is pointed at. Group and others get no read access, and XDG_CONFIG_HOME is
    // left as it was.
    const QString folder = KeepCachesInTemporaryFolder();
    EXPECT_TRUE(folder.startsWith(temporary.path() + "/ovs-")) << folder.toStdString();
    EXPECT_EQ(qEnvironmentVariable("XDG_CACHE_HOME"), folder + "/cache");
    EXPECT_TRUE(QFileInfo(folder + "/cache").isDir());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
        << "the account's only";
    EXPECT_EQ(qEnvironmentVariable("XDG_CONFIG_HOME"), "/the/players/own") << "kept";
    // A second call finds the same folder and reuses it instead of making a new one.
    EXPECT_EQ(KeepCachesInTemporaryFolder(), folder) << "the same folder at the next start";

    for (const auto& [name, value] : saved)
        value ? qputenv(name, *value) : qunsetenv(name);
}

} // namespace
} // namespace ovs
