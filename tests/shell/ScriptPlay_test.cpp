/*
 * Checks the script reader. Parse turns text into Script.actions, one Action per command line,
 * holding its command, its line number and the fields that command uses (ms, scanCodes, control,
 * at, from, to, text). On the first bad line it returns an error with a line and a message. Load
 * checks the file itself before parsing it, and Phases cuts a text into named groups of lines at
 * "## " headings. Error texts follow the system language; a test::EnglishTexts object held for a
 * test's scope makes them English.
 */
#include "shell/ScriptPlay.h"
#include "support/GameFolder.h"
#include "support/MemoryRise.h"
#include "support/QtPrinters.h"
#include "support/SystemLanguage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ovs::ScriptPlay {
namespace {

TEST(ScriptPlay, EveryCommandReadsWithItsArguments) {
    Script script;
    const auto error = Parse(QStringLiteral("# a bug report\r\n"
                                            "\n"
                                            "wait 250\n"
                                            "  key Touche_F1\n"
                                            "key Touche_CtrlG+Touche_A\n"
                                            "key #78+#44\n"
                                            "wait 259200000\n"
                                            "type intrus  venko tout rapid boosts \n"
                                            "click bouton2\n"
                                            "dblclick GlyphPad1.Glyph(9) 12 7\n"
                                            "drag VG(3) 5 90 5 10\n"
                                            "select LstAmelio   Salle de contrôle de l'Orbalune  \n"
                                            "answer OK\n"
                                            "answer Nouveau joueur 2\n"
                                            "shot out/main.png\n"
                                            "log journal.txt\n"
                                            "quit"),
                             script);
    // A null error means the whole text parsed; the message is streamed only when it did not.
    ASSERT_FALSE(error) << error->message.toStdString();
    std::vector<Action>& a = script.actions;
    // The 17 lines give 15 actions: the comment line and the empty line make none.
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a[0].command, Command::Wait);
    EXPECT_EQ(a[0].ms, 250);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].scanCodes, QList<int>{59});
    // Names joined by + give one scan code each, in order, and "#number" gives the scan code
    // directly.
    EXPECT_EQ(a[2].scanCodes, (QList<int>{29, 16}));
    EXPECT_EQ(a[3].scanCodes, (QList<int>{78, 44})) << "Touche_NUMPAD+ and the second Touche_Z";
    // 259200000 ms is 3 days, the largest wait accepted, and equals MaxWaitMs exactly.
    EXPECT_EQ(a[4].ms, MaxWaitMs);
    // Dropping the actions at indexes 3 and 4 shifts the rest down by two, so a[3] is the type
    // line and a[12] is the quit.
    a.erase(a.begin() + 3, a.begin() + 5);
    // type keeps its text as written, with the inner double blank and the trailing blank, while
    // select below trims both ends of its text.
    EXPECT_EQ(a[3].text, QStringLiteral("intrus  venko tout rapid boosts ")) << "typed as written";
    EXPECT_EQ(a[4].control, QStringLiteral("bouton2"));
    // at stays empty when click is given no X and Y.
    EXPECT_FALSE(a[4].at);
    EXPECT_EQ(a[5].command, Command::DblClick);
    EXPECT_EQ(a[5].control, QStringLiteral("GlyphPad1.Glyph(9)"));
    EXPECT_EQ(a[5].at, QPoint(12, 7));
    EXPECT_EQ(a[6].from, QPoint(5, 90));
    EXPECT_EQ(a[6].to, QPoint(5, 10));
    EXPECT_EQ(a[7].control, QStringLiteral("LstAmelio"));
    EXPECT_EQ(a[7].text, QStringLiteral("Salle de contrôle de l'Orbalune"));
    EXPECT_EQ(a[9].text, QStringLiteral("Nouveau joueur 2"));
    EXPECT_EQ(a[10].command, Command::Shot);
    EXPECT_EQ(a[10].text, QStringLiteral("out/main.png"));
    EXPECT_EQ(a[12].command, Command::Quit);
    EXPECT_EQ(a[12].line, 17);
}

// The messages as an English system shows them; a French one says the same in French.
TEST(ScriptPlay, ABadLineIsNamedWithWhatIsWrong) {
    Script script;
    // Parse runs here before EnglishTexts exists, so this message comes in French, with "ligne"
    // and a blank before the colon.
    EXPECT_EQ(Parse(QStringLiteral("jump 3"), script)->text(),
              QStringLiteral("script, ligne 1 : commande inconnue \"jump\""));
    const test::EnglishTexts english;
    // Each wait case gets this same message: a missing number, a negative one, a unit, one just
    // above the 3-day limit, and values too large for a 32-bit or a 64-bit integer. The last of
    // these is the largest signed 64-bit value.
    const char* const WaitError = "wait needs a number of milliseconds, at most 259200000 (3 days)";
    // A trailing + leaves an empty key name, quoted as "". #78 is read in the test above, but #89,
    // #256, a bare # and a hexadecimal form are all refused.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", WaitError},
        {"wait -5", WaitError},
        {"wait 1s", WaitError},
        {"wait 259200001", WaitError},
        {"wait 1000000000000", WaitError},
        {"wait 9223372036854775807", WaitError},
        {"key Touche_F20", "unknown key \"Touche_F20\""},
        {"key [Touche_F1]", "unknown key \"[Touche_F1]\""},
        {"key Touche_F1+", "unknown key \"\""},
        {"key none", "unknown key \"none\""},
        {"key #256", "unknown key \"#256\""},
        {"key #89", "unknown key \"#89\""}, // a scan code without a name
        {"key #", "unknown key \"#\""},
        {"key #0x2C", "unknown key \"#0x2C\""},
        {"key Touche_F1 Touche_F2", "key needs one key (a name or #scan code), or keys joined by +"},
        {"click", "click needs a control, and maybe X Y"},
        {"click bouton2 10", "click needs a control, and maybe X Y"},
        {"dblclick TxtLog x 3", "X and Y must be numbers"},
        {"drag VG(0) 1 2 3", "drag needs a control and X1 Y1 X2 Y2"},
        {"select LstPlayer", "select needs a control and the text of a line"},
        {"answer", "answer needs OK, Cancel or a text"},
        {"shot", "shot needs a file"},
        {"quit now", "quit takes nothing more"},
    };
    for (const auto& c : cases) {
        Script script;
        const auto error = Parse(QStringLiteral("wait 1\n# fine so far\n") + QLatin1String(c.line), script);
        ASSERT_TRUE(error) << c.line;
        EXPECT_EQ(error->line, 3) << c.line;
        EXPECT_EQ(error->message, QString::fromUtf8(c.message)) << c.line;
    }
}

// An error line is one short line on a terminal, whatever the script holds.
TEST(ScriptPlay, AnErrorQuotesAShortPieceOfTheLineWithItsControlCharactersShown) {
    const test::EnglishTexts english;
    // The quote holds at most 60 characters of the line, then "...", so a million-character line
    // keeps "jump" and 56 p's. Control characters are written as \xNN, so a NUL and the ANSI
    // clear-screen sequence ESC [2J are shown instead of being sent to the terminal.
    const struct {
        QString line;
        QString message;
    } cases[] = {
        {QStringLiteral("jump") + QString(1 << 20, u'p'),
         QStringLiteral("unknown command \"jump") + QString(56, u'p') + QStringLiteral("...\"")},
        {QStringLiteral("ju") + QChar(0) + QStringLiteral("mp\x1b[2J"),
         QStringLiteral("unknown command \"ju\\x00mp\\x1b[2J\"")},
        {QStringLiteral("key ") + QString(59, u'a') + QString::fromUtf8("\U0001F680\U0001F680"),
         QStringLiteral("unknown key \"") + QString(59, u'a') + QStringLiteral("...\"")}, // no half character
    };
    // In the third case, 59 a's are followed by a character made of two UTF-16 units. Keeping 60
    // units would split that character, so only the 59 a's are quoted.
    for (const auto& c : cases) {
        Script script;
        const auto error = Parse(c.line, script);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->text(), QStringLiteral("script line 1: ") + c.message);
    }
}

// The script file is anyone's file: only a regular file of a sensible size is read, and anything
// else is refused at once, with one line.
TEST(ScriptPlay, OnlyARegularFileOfSensibleSizeIsRead) {
    // GameFolder gives the test its own folder, where a script, a folder, a FIFO and a 1 GiB
    // sparse file are made; /dev/zero is added from the system.
    test::GameFolder folder;
    const test::EnglishTexts english;
    folder.write(QStringLiteral("bug.script"), "wait 5\nquit\n");
    folder.makeDir(QStringLiteral("folder"));
    const QString pipe = folder.path(QStringLiteral("pipe"));
    // mkfifo from sys/stat.h makes a named pipe. Reading one waits for a writer, so Load must turn
    // it away without reading it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = folder.path(QStringLiteral("huge.script"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing to 2^30 bytes writes no data, so the file is large only in its size.
        ASSERT_TRUE(file.resize(qint64(1) << 30)); // sparse: a gigabyte that takes no disk
    }

    Script script;
    ASSERT_FALSE(Load(folder.path(QStringLiteral("bug.script")), script));
    // The two lines, wait and quit, give two actions. The same Script is reused below, so its
    // empty actions after each refusal show that a failed Load clears what an earlier Load read.
    EXPECT_EQ(script.actions.size(), 2u);

    const struct {
        QString path;
        QString message;
    } refused[] = {
        {folder.path(QStringLiteral("missing")), QStringLiteral("cannot read ")},
        {folder.path(QStringLiteral("folder")), QStringLiteral(" is not a regular file")},
        {pipe, QStringLiteral(" is not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral(" is not a regular file")},
        {huge, QStringLiteral(" is larger than 1048576 bytes")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        // MemoryRise measures memory growth during the refusal. Staying under 16 MiB shows that
        // the 1 GiB file and the endless /dev/zero are refused before their contents are read.
        const test::MemoryRise rise;
        const auto error = Load(c.path, script);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, 0);
        EXPECT_TRUE(error->text().startsWith(QStringLiteral("script: "))) << error->text().toStdString();
        EXPECT_TRUE(error->message.contains(c.message)) << error->message.toStdString();
        EXPECT_TRUE(script.actions.empty());
        EXPECT_LT(rise.bytes(), 16 << 20);
    }
}

TEST(ScriptPlay, PhasesSplitALongScriptAtTheirNamedLines) {
    // Lines before the first "## " heading belong to no phase, and the \r before each \n is
    // removed.
    const QList<Phase> phases = Phases(QStringLiteral("# before any phase\r\n"
                                                      "wait 5\r\n"
                                                      "## First \r\n"
                                                      "type  two blanks \r\n"
                                                      "# ## not a phase\r\n"
                                                      "## Second\n"
                                                      "quit"));
    ASSERT_EQ(phases.size(), 2);
    // A phase name is trimmed, so "## First " gives "First".
    EXPECT_EQ(phases[0].name, QStringLiteral("First"));
    // Lines inside a phase are kept as written, with inner and trailing blanks, and a line
    // starting "# ##" stays an ordinary line.
    EXPECT_EQ(phases[0].lines, (QStringList{"type  two blanks ", "# ## not a phase"}));
    EXPECT_EQ(phases[1].name, QStringLiteral("Second"));
    EXPECT_EQ(phases[1].lines, QStringList{"quit"});
}

} // namespace
} // namespace ovs::ScriptPlay
