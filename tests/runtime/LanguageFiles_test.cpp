// Where the game finds a file of its data in the player's language.
#include "runtime/Paths.h"
#include "runtime/WholeFile.h"
#include "support/GameFolder.h"
#include "support/SystemLanguage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Encodes a 4×3 cyan picture in the given format, giving real complete image bytes whose shortened
// copies can be recognised as cut.
QByteArray picture(const char* format) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Writes a 12-byte RIFF header whose size field holds declared, then actual − 4 filler bytes, for
// 8 + actual bytes in all. riff(12, 12) is exactly whole, while riff(4000, 1000) has 1008 of the
// 4008 bytes its header promises.
QByteArray riff(quint32 declared, int actual) {
    QByteArray bytes("RIFF\0\0\0\0AVI ", 12);
    qToLittleEndian(declared, bytes.data() + 4);
    return bytes + QByteArray(actual - 4, 'x');
}

// Both pictures are made once and shared by every test here.
const QByteArray Png = picture("PNG");
const QByteArray Bmp = picture("BMP");

TEST(WholeFileTest, AFileCutShortIsNotWhole) {
    // Only a file cut short of what its format declares is refused. The three-byte .tga counts as
    // whole, and so do bytes after the RIFF form.
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"whole.png", Png, true},
        {"cut.png", Png.chopped(1), false},
        {"half.png", Png.left(Png.size() / 2), false},
        {"whole.bmp", Bmp, true},
        {"cut.bmp", Bmp.chopped(3), false},
        {"whole.avi", riff(12, 12), true},
        {"longer.avi", riff(12, 20), true}, // what follows the RIFF form is not read
        {"cut.avi", riff(4000, 1000), false},
        {"empty.png", {}, false},
        {"other.tga", QByteArray("\0\0\2", 3), true},
    };
    test::GameFolder folder;
    for (const auto& c : cases) {
        folder.write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(FileLooksWhole(folder.path(QString::fromLatin1(c.name))), c.whole) << c.name;
    }
    // A folder or a missing path is never whole, whatever its extension.
    folder.makeDir(QStringLiteral("folder.png"));
    EXPECT_FALSE(FileLooksWhole(folder.path(QStringLiteral("folder.png"))));
    EXPECT_FALSE(FileLooksWhole(folder.path(QStringLiteral("missing.png"))));
}

class LanguageFilesTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    // The system reports fr-FR for the fixture's lifetime, so a GamePath call with no language
    // resolves as French.
    test::FixedSystemLanguages french{{QStringLiteral("fr-FR")}};
};

TEST_F(LanguageFilesTest, AnEnglishFileStandsForTheFrenchOneOnlyWhereItIsWholeAndTheGameReadsData) {
    // Every French file is whole. Of the English copies, Jouer is whole, pMain lacks 4 bytes,
    // Quitter has an upper-case name, and the movie declares 4000 bytes but holds far fewer.
    for (const char* french :
         {"Interface/Roster/Jouer.png", "Interface/Roster/pMain.png", "Interface/Roster/Quitter.png",
          "Interface/Stock/EnaYes.png", "Movies/logo.avi"})
        folder.write(QString::fromLatin1(french),
                     QByteArray(french) == "Movies/logo.avi" ? riff(12, 12) : Png);
    folder.write(QStringLiteral("Lang/en/Interface/Roster/Jouer.png"), Png);
    folder.write(QStringLiteral("Lang/en/Interface/Roster/pMain.png"), Png.chopped(4));
    folder.write(QStringLiteral("Lang/en/Interface/Roster/QUITTER.PNG"), Png);
    folder.write(QStringLiteral("Lang/en/Movies/logo.avi"), riff(4000, 100));
    folder.write(QStringLiteral("Lang/en/Config/OVS.ovss"), "[GENERAL]\r\n");
    folder.write(QStringLiteral("Lang/en/Save/ListPlayer.ovspl"), "[PLAYER]\r\n");
    folder.write(QStringLiteral("Lang/en/planets.ovss"), "[NAME]\r\n");

    const struct {
        const char* asked;
        const char* english; // what the English game reads
    } cases[] = {
        {"Interface\\Roster\\Jouer.png", "Lang/en/Interface/Roster/Jouer.png"},
        {"INTERFACE\\roster\\quitter.png", "Lang/en/Interface/Roster/QUITTER.PNG"},
        {"Interface\\Roster\\pMain.png", "Interface/Roster/pMain.png"}, // cut short
        {"Movies\\logo.avi", "Movies/logo.avi"},                        // cut short
        {"Interface\\Stock\\EnaYes.png", "Interface/Stock/EnaYes.png"}, // no English one
        {"Config\\OVS.ovss", "Config/OVS.ovss"},                        // the game writes there
        {"Save\\ListPlayer.ovspl", "Save/ListPlayer.ovspl"},
        {"Lang\\en\\planets.ovss", "Lang/en/planets.ovss"},
    };
    for (const auto& c : cases) {
        const QString asked = QString::fromLatin1(c.asked);
        // English uses the Lang/en copy only when it exists and looks whole. Config and Save keep
        // their French path even though English copies exist, and a path already inside Lang\en
        // resolves to itself.
        EXPECT_EQ(GamePath(asked, Language::English), folder.path(QString::fromLatin1(c.english))) << c.asked;
        EXPECT_EQ(GamePath(asked), GamePath(asked, Language::French))
            << c.asked << ": the system speaks French";
    }
    EXPECT_EQ(GamePath(QStringLiteral("Interface\\Roster\\Jouer.png"), Language::French),
              folder.path(QStringLiteral("Interface/Roster/Jouer.png")));

    // LANGUE=en in the player's settings overrides the system's French, so a lookup with no
    // language now returns the English picture.
    folder.write(QStringLiteral("Config/OVS.ovss"), "[GENERAL]\r\nLANGUE=en\r\n");
    EXPECT_EQ(GamePath(QStringLiteral("Interface\\Roster\\Jouer.png")),
              folder.path(QStringLiteral("Lang/en/Interface/Roster/Jouer.png")));
    // NativePath only turns the separators; it applies no language lookup, so the movie keeps its
    // French path.
    EXPECT_EQ(NativePath(folder.path(QStringLiteral("Movies\\logo.avi"))),
              folder.path(QStringLiteral("Movies/logo.avi")));
}

// The player's own files come before the installed ones, in each language: a French picture the
// player replaced is theirs in French, and in English the English one stands for it.
TEST_F(LanguageFilesTest, AnInstalledGameLooksInThePlayersFolderThenInTheInstalledDataForEachLanguage) {
    const QTemporaryDir root;
    const QString installed = root.path() + QStringLiteral("/share/ovs");
    const auto ship = [&installed](const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(installed + '/' + relative).path());
        QFile file(installed + '/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    SetInstalledDataFolder(installed);
    for (const char* name : {"A.png", "B.png", "C.png", "D.png"})
        ship(QStringLiteral("Interface/") + QLatin1String(name), Png);
    ship(QStringLiteral("Lang/en/Interface/A.png"), Png);
    ship(QStringLiteral("Lang/en/Interface/B.png"), Png);
    ship(QStringLiteral("Lang/en/Interface/D.png"), Png.chopped(1));
    // The player's folder holds its own French A and English B, which must come before the
    // installed copies in their own language only.
    folder.write(QStringLiteral("Interface/A.png"), Png);         // the player's own French picture
    folder.write(QStringLiteral("Lang/en/Interface/B.png"), Png); // and English one

    // A takes French from the player and English from the installation, and B the reverse. C has
    // no English copy and D's is cut, so both resolve to the installed French file in either
    // language.
    const struct {
        const char* name;
        QString french;
        QString english;
    } cases[] = {
        {"A.png", folder.path("Interface/A.png"), installed + "/Lang/en/Interface/A.png"},
        {"B.png", installed + "/Interface/B.png", folder.path("Lang/en/Interface/B.png")},
        {"C.png", installed + "/Interface/C.png", installed + "/Interface/C.png"},
        {"D.png", installed + "/Interface/D.png", installed + "/Interface/D.png"},
    };
    for (const auto& c : cases) {
        const QString asked = QStringLiteral("Interface\\") + QLatin1String(c.name);
        EXPECT_EQ(GamePath(asked, Language::French), c.french) << c.name;
        EXPECT_EQ(GamePath(asked, Language::English), c.english) << c.name;
        // A reader that cannot decode the English file reads the French one.
        const QString fallback = FrenchFileOf(GamePath(asked, Language::English));
        EXPECT_EQ(fallback, c.english == c.french ? QString() : c.french) << c.name;
    }
}

} // namespace
} // namespace ovs
