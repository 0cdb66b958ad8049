/*
 * Exercises the settings reader and writer on a real file in a scratch game folder. Lookups ignore
 * the case of section and key, trim blanks, and take the first occurrence within the first
 * matching section. Writes keep every other line, end lines with CRLF, delete a key given an empty
 * value, and refuse values that would add a line. Text is Windows-1252 on disk, and a file in
 * another encoding or over 1 MB is neither read nor rewritten.
 */
#include "runtime/Module_Ini.h"
#include "support/GameFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Each test gets its own folder with Config already made, because writes create the file but never
// its folder.
class IniTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    // This initializer depends on folder being declared first: members are built in declaration
    // order, so swapping the two lines would call path on an unbuilt folder.
    QString file = folder.path("Config/OVS.ovss");
    void SetUp() override { folder.makeDir("Config"); }
};

TEST_F(IniTest, MissingFileGivesEveryDefault) {
    EXPECT_EQ(IniGetInt("GENERAL", "RES", 1, file), 1);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 0);
    // The default text is trimmed like a read value: the blanks around "Error load player" are
    // gone.
    EXPECT_EQ(IniGetString("PLAYER", "1", "  Error load player ", file), "Error load player");
}

TEST_F(IniTest, ReadsFollowTheGameRules) {
    // QByteArrayLiteral keeps the byte zero inside Nul; a plain string literal would end there.
    folder.write("Config/OVS.ovss", QByteArrayLiteral("; settings\r\n"
                                                      "[General]\r\n"
                                                      "  res =  1  \r\n"
                                                      "WaitLoad=250ms\r\n"
                                                      "Empty=\r\n"
                                                      "Word=abc\r\n"
                                                      "Negative=-42\r\n"
                                                      "Huge=99999999999\r\n"
                                                      "Nul=ab\0cd\r\n"
                                                      "res=7\r\n"
                                                      "[GATE]\n"
                                                      "FPS=1\n"
                                                      "[general]\r\n"
                                                      "FONDU=1\r\n"
                                                      "no equals sign here\r\n"));
    // Each case is read both ways with -5 and "dflt" as defaults, so a default stands out. Empty
    // gives -5 but empty text, Word gives 0, Huge stops at 2147483647, and "250ms" reads as 250.
    struct Case {
        const char* section;
        const char* key;
        int number;
        const char* text;
    } cases[] = {
        {"GENERAL", "RES", 1, "1"}, // blanks around names and values; first occurrence wins
        {"general", "waitload", 250, "250ms"},
        {"GENERAL", "Empty", -5, ""},  // empty value: default number, empty text
        {"GENERAL", "Word", 0, "abc"}, // not a number: 0
        {"GENERAL", "Negative", -42, "-42"},
        {"GENERAL", "Huge", 2147483647, "99999999999"},
        {"GENERAL", "Nul", 0, "ab"},      // text cut at the NUL
        {"Gate", "fps", 1, "1"},          // LF-only lines
        {"GENERAL", "FONDU", -5, "dflt"}, // a repeated section is not read
    };
    for (const Case& c : cases) {
        // Names the key in any failure, since all cases share one loop.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IniGetInt(c.section, c.key, -5, file), c.number);
        EXPECT_EQ(IniGetString(c.section, c.key, "dflt", file), QString::fromLatin1(c.text));
    }
}

// The 1200 characters written come back as the first 999 only.
TEST_F(IniTest, LongValueReadsAsItsFirst999Characters) {
    const QString value(1200, QLatin1Char('x'));
    IniSetString("GATE", "LONG", value, file);
    EXPECT_EQ(IniGetString("GATE", "LONG", "", file), value.left(999));
}

TEST_F(IniTest, WritesReplaceInPlaceAppendToTheSectionOrAddTheSectionAndKeepOtherLines) {
    folder.write("Config/OVS.ovss", "; keep me\r\n[GENERAL]\r\nRES=1\r\nFONDU=0\r\n\r\n[GATE]\r\nFPS=0");
    IniSetString("general", "res", "0", file);
    IniSetString("GENERAL", "WaitLoad", "800", file);
    IniSetString("GATE", "RENDULOGICEL", "1", file);
    IniSetString("PLAYER", "NUM", "2", file);
    // res keeps its line and takes the spelling just written. WaitLoad goes after GENERAL's last
    // key, before the blank line. FPS=0 gains the CRLF it lacked before RENDULOGICEL follows it,
    // and PLAYER is added at the end.
    EXPECT_EQ(folder.read("Config/OVS.ovss"),
              "; keep me\r\n[GENERAL]\r\nres=0\r\nFONDU=0\r\nWaitLoad=800\r\n\r\n[GATE]\r\nFPS=0\r\n"
              "RENDULOGICEL=1\r\n[PLAYER]\r\nNUM=2\r\n");
    EXPECT_EQ(IniGetInt("GENERAL", "WAITLOAD", 500, file), 800);
}

// A file that ends in the middle of a line break (a lone CR, found by the fuzzer): the new key goes
// on a line of its own, and the line before it keeps its value.
TEST_F(IniTest, AWriteAfterAFileEndingInALoneCarriageReturnStartsALineOfItsOwn) {
    // Both a key added to the existing section and a new section must land after the stray CR
    // without merging into RES's line.
    for (const char* section : {"GATE", "PLAYER"}) {
        SCOPED_TRACE(section);
        folder.write("Config/OVS.ovss", "[GATE]\r\nRES=1\r");
        IniSetString(section, "FPS", "1", file);
        EXPECT_EQ(IniGetInt(section, "FPS", 7, file), 1);
        EXPECT_EQ(IniGetString("GATE", "RES", "", file), "1");
    }
}

TEST_F(IniTest, EmptyValueDeletesAnExistingKeyAndOtherwiseWritesNothing) {
    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=1\r\nFORCERENDU=0\r\n");
    // An empty value removes the line; the two calls after show it never creates a key or section.
    IniSetString("GATE", "FPS", "", file);
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[GATE]\r\nFORCERENDU=0\r\n");
    IniSetString("GATE", "MISSING", "", file);
    IniSetString("NOSECTION", "FPS", "", file);
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[GATE]\r\nFORCERENDU=0\r\n");
    // Deleting from a file that does not exist leaves it not existing.
    IniSetString("GATE", "FPS", "", folder.path("Config/none.ovss"));
    EXPECT_FALSE(folder.exists("Config/none.ovss"));
}

TEST_F(IniTest, ValueWithLeadingBlankReadsAsTheBareNumber) {
    // A leading blank in a written value is gone when it is read back, as text and as a number.
    IniSetString("GENERAL", "RES", " 1", file);
    EXPECT_EQ(IniGetInt("GENERAL", "RES", 0, file), 1);
    EXPECT_EQ(IniGetString("GENERAL", "RES", "", file), "1");
}

TEST_F(IniTest, MissingFileIsCreatedButNotItsFolder) {
    IniSetString("GATE", "FPS", "1", file);
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[GATE]\r\nFPS=1\r\n");
    // Nowhere does not exist, so nothing is written there, and no folder is made for it.
    IniSetString("GATE", "FPS", "1", folder.path("Nowhere/OVS.ovss"));
    EXPECT_FALSE(folder.exists("Nowhere"));
}

TEST_F(IniTest, AValueCannotForgeFurtherLinesNorDeleteItsKey) {
    // Only the text before the first line break is kept, so no [PLAYER] or NUM line can be forged.
    IniSetString("PLAYER", "1", "Bob\r\n[PLAYER]\r\nNUM=9999", file);
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\n1=Bob\r\n");
    // A value that starts with a line break is refused outright. It is not taken as empty, so
    // Bob's line survives.
    for (const char* value : {"\r\nNUM=9999", "\nAlice", "\r"}) {
        IniSetString("PLAYER", "1", value, file);
        EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\n1=Bob\r\n") << "refused, not a deletion";
    }
    // One refused value makes the whole set fail, and NUM=2 is not written either.
    EXPECT_FALSE(IniSetStrings("PLAYER", {{"NUM", "2"}, {"2", "\nEve"}}, file));
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\n1=Bob\r\n")
        << "nothing of a refused set is written";
}

TEST_F(IniTest, SeveralKeysAreWrittenInOneReplacementOrNotAtAll) {
    // Keys go in the order given. "Gone" has an empty value and no line to delete, so it adds
    // nothing.
    ASSERT_TRUE(IniSetStrings("PLAYER", {{"NUM", "1"}, {"1", "Alpha"}, {"Gone", ""}}, file));
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
    // A folder under the file's name cannot be replaced, so the set returns false.
    folder.makeDir("Config/Locked.ovss"); // a folder: nothing can replace it
    EXPECT_FALSE(IniSetStrings("PLAYER", {{"NUM", "1"}}, folder.path("Config/Locked.ovss")));
}

TEST_F(IniTest, ReadsSeeChangesMadeOnDiskAndByWrites) {
    // Each read sees the file as it is now: changes made on disk, the test's own write, and
    // finally the removal back to the default.
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 0);
    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=1\r\n");
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 1);
    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=22\r\n");
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 22);
    IniSetString("GATE", "FPS", "3", file);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 3);
    QFile::remove(file);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, file), 0);
}

TEST_F(IniTest, PathsUseBackslashesAndAnyLetterCase) {
    folder.write("Config/OVS.ovss", "[GATE]\r\nFPS=1\r\n");
    // The path uses backslashes and other letter cases yet finds Config/OVS.ovss.
    EXPECT_EQ(IniGetInt("GATE", "FPS", 0, folder.path() + "\\config\\ovs.OVSS"), 1);
    IniSetString("GATE", "FPS", "0", folder.path() + "\\CONFIG\\Ovs.ovss");
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[GATE]\r\nFPS=0\r\n");
}

TEST_F(IniTest, TextIsWindows1252OnDisk) {
    IniSetString("PLAYER", "1", QStringLiteral("Hélène"), file);
    // é and è are stored as the single bytes E9 and E8, and read back as the same characters.
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\n1=H\xe9l\xe8ne\r\n");
    EXPECT_EQ(IniGetString("player", "1", "", file), QStringLiteral("Hélène"));
}

// An editor may save a roster in UTF-8 with a byte-order mark: it reads as the game writes it, and
// the next write puts it back in the game's code page, in its one section.
TEST_F(IniTest, AFileWithAUtf8MarkReadsAsTheGameWritesIt) {
    // The UTF-8 mark and two-byte é are read as Zoé. The next write drops the mark and stores é as
    // E9 in one PLAYER section.
    folder.write("Config/OVS.ovss", "\xEF\xBB\xBF[PLAYER]\r\nNUM=1\r\n1=Zo\xC3\xA9\r\n");
    EXPECT_EQ(IniGetString("PLAYER", "1", "", file), QStringLiteral("Zoé"));
    EXPECT_FALSE(IniFileForeign(file));
    ASSERT_TRUE(IniSetStrings("PLAYER", {{"NUM", "2"}, {"2", "Beta"}}, file));
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[PLAYER]\r\nNUM=2\r\n1=Zo\xE9\r\n2=Beta\r\n");
}

// Text in another encoding is not read as settings, and never rewritten: its players would be lost.
TEST_F(IniTest, AFileInAnotherEncodingIsNeitherReadNorRewritten) {
    const QString text = QStringLiteral("[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // UTF-16 with and without a mark, and two files whose UTF-8 mark is followed by bytes the
    // reader rejects.
    const QByteArray files[] = {"\xFF\xFE" + utf16, utf16, "\xEF\xBB\xBF[PLAYER]\r\n1=\xE9t\xE9\r\n",
                                "\xEF\xBB\xBF[PLAYER]\r\n1=\xD0\x96\r\n"};
    for (const QByteArray& bytes : files) {
        // The first 8 bytes in hex tell the cases apart in a failure.
        SCOPED_TRACE(bytes.toHex().left(16).toStdString());
        folder.write("Config/OVS.ovss", bytes);
        EXPECT_TRUE(IniFileForeign(file));
        EXPECT_EQ(IniGetString("PLAYER", "1", "none", file), "none");
        EXPECT_FALSE(IniSetStrings("PLAYER", {{"NUM", "2"}}, file));
        // Besides the false return, the bytes must be untouched.
        EXPECT_EQ(folder.read("Config/OVS.ovss"), bytes);
    }
    folder.write("Config/OVS.ovss", QByteArrayLiteral("[PLAYER]\r\n1=Nul\0here\r\n"));
    EXPECT_FALSE(IniFileForeign(file)) << "a byte zero in a value is no other encoding";
    // Three bytes that could start wide text: what the game writes after them keeps it readable.
    folder.write("Config/OVS.ovss", QByteArrayLiteral("\0Y\0"));
    IniSetString("GATE", "FPS", "1", file);
    EXPECT_FALSE(IniFileForeign(file));
    EXPECT_EQ(IniGetInt("GATE", "FPS", 7, file), 1);
}

TEST_F(IniTest, JunkFilesReadWithoutHarm) {
    QByteArray junk;
    for (int i = 0; i < 200000; ++i)
        junk.append(static_cast<char>((i * 7919) % 256));
    // 200000 bytes plus 716800 make 916800, still under 1048576, so the file is read and the write
    // that follows succeeds.
    junk += QByteArray(700 * 1024, 'z'); // one huge line
    folder.write("Config/OVS.ovss", junk);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 4, file), 4);
    IniSetString("GATE", "FPS", "1", file);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 4, file), 1);
}

// No settings file of the game comes near 1 MB: a larger one is not one of them.
TEST_F(IniTest, AFileFarLargerThanAnySettingsIsNeitherReadNorRewritten) {
    // 15 bytes of settings plus 1048576 of padding pass 1 MB. The read gives the default 4, both
    // writes leave the file as it was, and IniSetStrings reports false.
    const QByteArray huge = "[GATE]\r\nFPS=1\r\n" + QByteArray(1024 * 1024, ';');
    folder.write("Config/OVS.ovss", huge);
    EXPECT_EQ(IniGetInt("GATE", "FPS", 4, file), 4);
    IniSetString("GATE", "FPS", "0", file);
    EXPECT_FALSE(IniSetStrings("GATE", {{"FPS", "0"}}, file));
    EXPECT_EQ(folder.read("Config/OVS.ovss"), huge);
}

} // namespace
} // namespace ovs
