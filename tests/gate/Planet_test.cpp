/*
 * Tests planet records: an additive cipher keyed per planet code, the mapping from a chevron
 * address to a code, and the load, edit and write-back cycle of an OvsPlanet in a temporary game
 * folder. CreatPlanet or ChargePlanet binds a record and keeps its plain text in a working copy
 * Planet/<code>.tmp, which the setters change. Releasing the record, or binding it to another
 * code, enciphers that copy into Planet/<code>.ovsp and removes it. A file that is missing,
 * foreign, damaged or too large does not load, leaves the defaults "Inconnu" and is never
 * rewritten.
 */
#include "gate/Mod_Crypt.h"
#include "gate/OvsPlanet.h"
#include "runtime/Cp1252.h"
#include "support/GameFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using namespace ovs;
using ovs::test::GameFolder;

namespace {

const QString Code = QStringLiteral("PAB-CDE");
const QString PlanetPath = QStringLiteral("Planet/PAB-CDE.ovsp");
const QString WorkingCopy = QStringLiteral("Planet/PAB-CDE.tmp");

// Each int is cast to char, so values 128 to 255 become the matching raw byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A planet file as the game writes it: the enciphered text, then CR LF.
QByteArray planetFile(const QString& code, const QByteArray& plain) {
    // Only the text is enciphered; the CR LF after it stays plain, which is why the tests below
    // drop it with chopped(2).
    return Crypt(plain, Mod_Crypt::PlanetKey(code)) + "\r\n";
}

// The text of a record, without the line break after its last key.
QByteArray planetText(const QString& code, const QByteArray& name) {
    // The code is encoded as CP1252 bytes, while the name is passed as raw bytes, so an accented
    // letter comes in as its CP1252 byte, such as \xE9.
    return "[PLANETE]\r\nCODE=" + Cp1252::encode(code) + "\r\nNAME=" + name;
}

} // namespace

TEST(Planet, CipherAddsTheKeyCyclicallyAndWrapsAt255) {
    struct Case {
        const char* what;
        QByteArray plain;
        QByteArray key;
        QByteArray enciphered;
    };
    // Crypt adds key byte i modulo the key length to each plain byte and wraps modulo 255: 'A'+'A'
    // is 130 and 'A'+'B' is 131; CR 13 + 'P' 80 is 93; 190 + 65 is 255, which gives 0; 250 + 90 =
    // 340 gives 85 and 255 + 90 = 345 gives 90.
    const std::vector<Case> cases = {
        {"key restarts after its last character", "AAAAA", "AB", bytes({130, 131, 130, 131, 130})},
        {"line breaks are text like any other", "\r\n", "PA", bytes({93, 75})},
        {"a sum of 255 gives 0", bytes({190}), "A", bytes({0})},
        {"a larger sum wraps", bytes({250, 255}), "ZZ", bytes({85, 90})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Crypt(c.plain, c.key), c.enciphered);
        EXPECT_EQ(Decrypt(c.enciphered, c.key), c.plain);
    }
    QByteArray all;
    for (int b = 1; b <= 255; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(Decrypt(Crypt(all, Mod_Crypt::PlanetKey(Code)), Mod_Crypt::PlanetKey(Code)), all);
    // The key derived from a seven-character code is 21 bytes long.
    EXPECT_EQ(Mod_Crypt::PlanetKey(Code).size(), 21);
}

TEST(Planet, AddressesBecomeCodesFromPositionsTwoToSix) {
    struct Case {
        ChevronAddress address;
        const char* code;
    };
    // Only the five glyphs at positions 2 to 6 feed the code, so the second and third cases, which
    // differ only at the ends, give the same code.
    const std::vector<Case> cases = {
        {{9, 6, 33, 25, 27, 19, 18}, "PJW-OQI"}, // the home address
        {{0, 27, 1, 1, 1, 1, 0}, "PY0-000"},
        {{35, 27, 1, 1, 1, 1, 34}, "PY0-000"}, // positions 1 and 7 do not count
        {{3, 26, 10, 11, 36, 2, 4}, "PZ9-AZ1"},
        {{3, 25, 2, 0, 4, 5, 6}, "P01--134"}, // glyph 0 makes "-1": a longer code
    };
    for (const Case& c : cases)
        EXPECT_EQ(OvsPlanet::TranslateChevrToCode(c.address), QString::fromLatin1(c.code));
    // A negative glyph gives text with a minus sign, -3 giving "-4", which is how glyph 0
    // lengthens a code.
    EXPECT_EQ(ChevrToSymbol(-3), QStringLiteral("-4"));
}

TEST(Planet, ARecordWritesItsFileWhenReleasedAndLoadsBack) {
    GameFolder folder;
    folder.makeDir(QStringLiteral("Planet"));
    {
        OvsPlanet planet;
        // CreatPlanet only makes the working copy; the .ovsp file appears once the record is
        // released at the closing brace.
        ASSERT_TRUE(planet.CreatPlanet(Code));
        planet.setNameOfPlanete(QStringLiteral("Sélunar"));
        planet.setOBSitu(3);
        planet.setDiplomatie(-40);
        EXPECT_TRUE(folder.exists(WorkingCopy));
        EXPECT_FALSE(folder.exists(PlanetPath));
    }
    EXPECT_FALSE(folder.exists(WorkingCopy));
    // Release enciphered the working copy into the planet file and removed the copy; each key
    // follows a CR LF, and é is stored as the CP1252 byte 0xE9.
    EXPECT_EQ(folder.read(PlanetPath),
              planetFile(Code, planetText(Code, "S\xE9lunar") + "\r\nTYPE=3\r\nDIPLOMATIE=-40"));

    auto planet = std::make_unique<OvsPlanet>();
    ASSERT_TRUE(planet->ChargePlanet(Code));
    EXPECT_EQ(planet->Code(), Code);
    EXPECT_EQ(planet->NameOfPlanete(), QStringLiteral("Sélunar"));
    EXPECT_EQ(planet->TypeP(), 3); // one key for both
    EXPECT_EQ(planet->Diplomatie(), -40);
    EXPECT_EQ(planet->Verouillage(), QString());
    // Leading and trailing spaces are trimmed before the value is stored.
    planet->setVerouillage(QStringLiteral("  QUARANTAINE "));
    EXPECT_EQ(planet->Verouillage(), QStringLiteral("QUARANTAINE"));
    // Releasing through reset writes the lock back, so a second record can load it.
    planet.reset();

    OvsPlanet again;
    ASSERT_TRUE(again.ChargePlanet(Code));
    EXPECT_EQ(again.Verouillage(), QStringLiteral("QUARANTAINE"));
}

// A capital accented letter can encipher to a CR or an LF byte: the file is bytes, not lines.
TEST(Planet, EncipheredLineBreakBytesSurviveALoadAndRelease) {
    GameFolder folder;
    const QByteArray key = Mod_Crypt::PlanetKey(Code);
    // Offset of the name's first byte in the plain text, which is also its offset in the file,
    // since the cipher keeps every byte in place.
    const qsizetype nameAt = planetText(Code, "").size();
    QByteArray name;
    // Enciphers to CR LF, a lone LF and a lone CR.
    for (int target : {13, 10, 10, 13, 13}) {
        // Each name byte is chosen so that with the key byte at its position the sum is target +
        // 255, which wraps to target: the enciphered name is then CR LF LF CR CR.
        const int k = static_cast<unsigned char>(key[(nameAt + name.size()) % key.size()]);
        name.append(static_cast<char>(target + 255 - k));
    }
    const QByteArray file = planetFile(Code, planetText(Code, name));
    // chopped(2) drops the file's own trailing CR LF, so a match can only come from the enciphered
    // name.
    ASSERT_TRUE(file.chopped(2).contains("\r\n\n\r\r"));
    folder.write(PlanetPath, file);
    {
        OvsPlanet planet;
        ASSERT_TRUE(planet.ChargePlanet(Code));
        EXPECT_EQ(planet.NameOfPlanete(), Cp1252::decode(name));
    }
    // Loading and releasing without a change leaves the same bytes on disk.
    EXPECT_EQ(folder.read(PlanetPath), file);
    EXPECT_FALSE(folder.exists(WorkingCopy));
}

TEST(Planet, FilesThatAreMissingForeignOrDamagedDoNotLoad) {
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
    };
    const std::vector<Case> cases = {
        {"no file", std::nullopt},
        {"another planet's file under this name", planetFile("PJW-OQI", planetText("PJW-OQI", "Varirav"))},
        {"this code enciphered with another key", planetFile("PJW-OQI", planetText(Code, "Varirav"))},
        {"code in another case", planetFile(Code, planetText("pab-cde", "Varirav"))},
        {"junk", QByteArray(3000, '\xFF')},
        {"a whole record padded past any planet file's size",
         planetFile(Code, planetText(Code, "Varirav") + "\r\n;" + QByteArray(1024 * 1024, 'x'))},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        folder.makeDir(QStringLiteral("Planet"));
        if (c.file) folder.write(PlanetPath, *c.file);
        {
            OvsPlanet planet;
            EXPECT_FALSE(planet.ChargePlanet(Code));
            EXPECT_FALSE(folder.exists(WorkingCopy));
            // A failed load leaves every field at its default: "Inconnu" for name and code, an
            // empty lock and zero diplomacy.
            EXPECT_EQ(planet.NameOfPlanete(), QStringLiteral("Inconnu"));
            EXPECT_EQ(planet.Code(), QStringLiteral("Inconnu"));
            EXPECT_EQ(planet.Verouillage(), QString());
            EXPECT_EQ(planet.Diplomatie(), 0);
            planet.setNameOfPlanete(QStringLiteral("ignored")); // an unbound record has nowhere to write
        }
        // The folder ends with exactly what was put in: no new file, no working copy and, when a
        // file was written, its same bytes.
        EXPECT_EQ(folder.exists(PlanetPath), c.file.has_value());
        if (c.file) {
            EXPECT_EQ(folder.read(PlanetPath), *c.file);
        }
        EXPECT_EQ(QDir(folder.path(QStringLiteral("Planet"))).entryList(QDir::Files).size(), c.file ? 1 : 0);
    }
}

TEST(Planet, AFailedWriteBackKeepsTheWorkingCopy) {
    GameFolder folder;
    folder.makeDir(QStringLiteral("Planet"));
    {
        OvsPlanet planet;
        ASSERT_TRUE(planet.CreatPlanet(Code));
        planet.setNameOfPlanete(QStringLiteral("Ondalis"));
        // A folder at the planet file's path makes the write-back fail when the record is
        // released.
        folder.makeDir(PlanetPath); // nothing can replace a folder
    }
    EXPECT_TRUE(QFileInfo(folder.path(PlanetPath)).isDir());
    // The working copy holds the plain text, unenciphered, with CR LF after every key, the last
    // one included.
    EXPECT_EQ(folder.read(WorkingCopy), planetText(Code, "Ondalis") + "\r\n");
}

TEST(Planet, CreatingARecordWritesItsCodeIntoTheWorkingCopyAndKeepsTheRest) {
    GameFolder folder;
    OvsPlanet orphan;
    // CreatPlanet fails when the Planet folder is missing and when the code is not a bare file
    // name inside it.
    EXPECT_FALSE(orphan.CreatPlanet(Code)) << "no Planet folder";
    EXPECT_FALSE(orphan.CreatPlanet(QStringLiteral("P/../X"))) << "a code names a file of Planet only";
    // A working copy left behind by an earlier run, under another code.
    folder.write(WorkingCopy, "[PLANETE]\r\nCODE=PZZ-ZZZ\r\nNAME=Left over\r\nVEROU=OLD\r\n");
    {
        OvsPlanet planet;
        // The leftover copy has this code's file name, so it is reused: its CODE line is rewritten
        // to this code and its other keys are kept.
        ASSERT_TRUE(planet.CreatPlanet(Code));
        EXPECT_EQ(planet.Code(), Code);
        EXPECT_EQ(planet.NameOfPlanete(), QStringLiteral("Left over"));
        EXPECT_EQ(planet.Verouillage(), QStringLiteral("OLD"));
        // Binding the record elsewhere writes this one back first.
        ASSERT_FALSE(planet.ChargePlanet(QStringLiteral("PZZ-ZZZ")));
    }
    // When ChargePlanet rebound the record, it first wrote it back under PAB-CDE, with the
    // leftover name and lock, even though the load itself failed for want of a PZZ-ZZZ file.
    EXPECT_EQ(folder.read(PlanetPath), planetFile(Code, planetText(Code, "Left over") + "\r\nVEROU=OLD"));
    EXPECT_FALSE(folder.exists(WorkingCopy));

    OvsPlanet fresh;
    ASSERT_TRUE(fresh.CreatPlanet(QStringLiteral("PNE-WWW")));
    EXPECT_EQ(fresh.NameOfPlanete(), QStringLiteral("Inconnu"));
    // With no earlier working copy, creation writes only the header and the CODE key.
    EXPECT_EQ(folder.read(QStringLiteral("Planet/PNE-WWW.tmp")), "[PLANETE]\r\nCODE=PNE-WWW\r\n");
}

// Every planet the game ships deciphers under its own name, and reading it changes no byte.
TEST(Planet, ShippedPlanetsLoadUnderTheirCodes) {
    GameFolder folder;
    // OVS_GAME_DIR is a string macro joined to the literal at compile time.
    const QDir shipped(QStringLiteral(OVS_GAME_DIR "/Planet"));
    const QStringList files = shipped.entryList({QStringLiteral("*.ovsp")}, QDir::Files);
    ASSERT_GE(files.size(), 12);
    folder.makeDir(QStringLiteral("Planet"));
    int locked = 0;
    bool lineBreakBytes = false;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile source(shipped.filePath(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray file = source.readAll();
        // Only the enciphered text is searched, without its trailing CR LF, to show that some
        // shipped file holds line-break bytes inside it.
        lineBreakBytes = lineBreakBytes || file.chopped(2).contains('\r') || file.chopped(2).contains('\n');
        folder.write(QStringLiteral("Planet/") + name, file);
        // Drops the five characters of ".ovsp" to get the code.
        const QString code = name.chopped(5);
        {
            OvsPlanet planet;
            ASSERT_TRUE(planet.ChargePlanet(code));
            EXPECT_EQ(planet.Code(), code);
            EXPECT_NE(planet.NameOfPlanete(), QStringLiteral("Inconnu"));
            if (!planet.Verouillage().isEmpty()) ++locked;
        }
        EXPECT_EQ(folder.read(QStringLiteral("Planet/") + name), file);
    }
    EXPECT_GE(locked, 2);
    EXPECT_LT(locked, 4);
    EXPECT_TRUE(lineBreakBytes) << "no shipped name enciphers to a line-break byte";

    OvsPlanet home;
    const QString code = home.TranslateChevrToCode({9, 6, 33, 25, 27, 19, 18});
    EXPECT_EQ(code, QStringLiteral("PJW-OQI"));
    ASSERT_TRUE(home.ChargePlanet(code));
    EXPECT_EQ(home.NameOfPlanete(), QStringLiteral("Varirav"));
    EXPECT_EQ(home.Verouillage(), QString());
}

// A locked world's file cut short or with one byte changed, anywhere: it either stays locked or is
// an unknown world, and is never rewritten.
TEST(Planet, ADamagedFileOfALockedWorldNeverOpensItNorIsRewritten) {
    GameFolder folder;
    folder.makeDir(QStringLiteral("Planet"));
    // Each damaged variant below is built from these bytes: every prefix, one bit flipped at each
    // position and, on the lock's line, a plain NUL or ';' enciphered in place.
    const QByteArray whole = planetFile(Code, planetText(Code, "Dr\xEBkhar") +
                                                  "\r\nTYPE=4\r\nDIPLOMATIE=-100\r\nVEROU=ZONE INTERDITE");
    std::vector<std::pair<QString, QByteArray>> damaged;
    for (qsizetype length = 0; length < whole.size(); ++length)
        damaged.emplace_back(QStringLiteral("cut to %1 bytes").arg(length), whole.left(length));
    const QByteArray key = Mod_Crypt::PlanetKey(Code);
    // Start of the enciphered "\r\nVEROU=ZONE INTERDITE": the file length, less the trailing CR
    // LF, less the literal's length (sizeof counts the NUL, hence the - 1).
    const qsizetype lockLine = whole.size() - 2 - qsizetype(sizeof("\r\nVEROU=ZONE INTERDITE") - 1);
    for (qsizetype at = 0; at < whole.size(); ++at) {
        // On the lock's line, plain bytes as a slip would leave them: a NUL (the end of a value) and a
        // comment mark.
        for (const char plain : {char(0), ';'}) {
            // Only positions on the lock's line get these bytes; the last two bytes are the plain
            // CR LF.
            if (at < lockLine || at >= whole.size() - 2) break;
            QByteArray file = whole;
            // Enciphers the chosen plain byte with this position's key byte, so deciphering the
            // file yields exactly that byte here and every other byte unchanged.
            file[at] = Crypt(QByteArray(1, plain), QByteArray(1, key[at % key.size()]))[0];
            damaged.emplace_back(QStringLiteral("byte %1 made %2").arg(at).arg(int(plain)), file);
        }
        QByteArray flipped = whole;
        flipped[at] = char(flipped[at] ^ 0x01);
        damaged.emplace_back(QStringLiteral("byte %1 flipped").arg(at), flipped);
    }
    int opened = 0;
    for (const auto& [what, file] : damaged) {
        SCOPED_TRACE(what.toStdString());
        folder.write(PlanetPath, file);
        {
            OvsPlanet planet;
            // A load may succeed when the damage falls in the name or a number, but the lock must
            // then still be set.
            if (planet.ChargePlanet(Code)) {
                EXPECT_FALSE(planet.Verouillage().isEmpty()) << "the lock is gone";
                ++opened;
            }
        }
        // Whether the load succeeded or not, the damaged file is never rewritten and no working
        // copy is left.
        EXPECT_EQ(folder.read(PlanetPath), file);
        EXPECT_FALSE(folder.exists(WorkingCopy));
    }
    EXPECT_GT(opened, 0) << "a changed name or number still loads, locked";

    // The undamaged bytes still load, with the whole lock text.
    folder.write(PlanetPath, whole);
    OvsPlanet intact;
    ASSERT_TRUE(intact.ChargePlanet(Code));
    EXPECT_EQ(intact.Verouillage(), QStringLiteral("ZONE INTERDITE"));
}
