/*
 * Tests the roster's rules for names and slots, and the new-player flow. Roster::Names and
 * SlotCount read Save/ListPlayer.ovspl. NameProblem, PlayProblems and FormProblem return a message
 * when a name is refused, or nothing when it is accepted. AskNewPlayerName keeps prompting through
 * RecordingDialogs until an answer passes or the prompt is cancelled. CreatePlayer writes the
 * player's saves and roster entry, or leaves Save as it was; Save/Creation.ovspl names a creation
 * in progress, and FinishInterruptedCreation either removes that player or keeps it whole.
 */
#include "shell/NewPlayer.h"
#include "shell/Roster.h"
#include "support/GameFolder.h"

#include "runtime/Module_Ini.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(Roster, SlotsAreListedWithTheirNamesOrTheMissingNameMark) {
    test::GameFolder folder;
    // Slot 2 has no key, so it shows the missing-name mark, and " Gamma " is trimmed.
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=3\r\n1=Alpha\r\n3= Gamma \r\n");
    EXPECT_EQ(Roster::Names(), (QStringList{"Alpha", "Error load player", "Gamma"}));
}

TEST(Roster, HandEditedSlotCountsAreHeldToWhatTheRosterCanHold) {
    test::GameFolder folder;
    // NUM is held between 0 and 32767, the largest signed 16-bit value; a negative or non-numeric
    // count gives 0.
    const std::pair<const char*, int> cases[] = {{"99999", 32767}, {"-4", 0}, {"junk", 0}, {"12", 12}};
    for (const auto& [num, expected] : cases) {
        folder.write("Save/ListPlayer.ovspl", QByteArray("[PLAYER]\r\nNUM=") + num + "\r\n");
        EXPECT_EQ(Roster::SlotCount(), expected) << num;
    }
}

TEST(Roster, NamesThatWouldHarmTheSavesAreRefused) {
    test::GameFolder folder;
    const QStringList existing{"Alpha"};
    // The refused names cover blank names, case-insensitive duplicates after trimming, path
    // separators and "..", ".", the characters Windows forbids in file names, and a control
    // character.
    const char* refused[] = {"",    "   ", "alpha", " ALPHA ", "../evil", "a/b", "a\\b", "x..y",     ".",
                             "a<b", "a>b", "a:b",   "a\"b",    "a|b",     "a?b", "a*b",  "tab\there"};
    for (const char* name : refused)
        EXPECT_TRUE(Roster::NameProblem(QString::fromUtf8(name), existing)) << name;
    // With 41 characters refused and 40 accepted, the longest name allowed is 40 characters.
    EXPECT_TRUE(Roster::NameProblem(QString(41, QLatin1Char('n')), existing));
    EXPECT_TRUE(Roster::NameProblem(QStringLiteral("Жора"), existing))
        << "not storable in the roster's code page";

    const char* accepted[] = {"Beta", "Ovs Player", "Hélène d'Arc", "J.-P. Dupont", "Alpha 2"};
    for (const char* name : accepted)
        EXPECT_FALSE(Roster::NameProblem(QString::fromUtf8(name), existing)) << name;
    EXPECT_FALSE(Roster::NameProblem(QString(40, QLatin1Char('n')), existing));
}

// A player's folder is found whatever its letter case: a name that matches anything in Save would
// share its place with a file of the game or a folder that is not the player's.
TEST(Roster, NamesTakenInTheSaveFolderAreRefused) {
    test::GameFolder folder;
    folder.write("Save/amelio.ovss", "catalogue");
    folder.write("Save/notes.txt", "a file of the player's own");
    folder.makeDir("Save/Stray");
    // Names are matched against what is in Save without regard to case. This includes the roster
    // file and the creation journal name, which is refused even though no such file exists here.
    for (const char* name : {"amelio.ovss", "AMELIO.OVSS", "notes.TXT", "stray", "LISTPLAYER.OVSPL",
                             "listplayer.ovspl", "creation.ovspl"}) {
        const std::optional<QString> problem = Roster::NameProblem(QString::fromLatin1(name), {});
        ASSERT_TRUE(problem) << name;
        EXPECT_TRUE(problem->contains(QStringLiteral("dossier Save"))) << problem->toStdString();
    }
    // The whole name is matched, so a name that only starts like a folder in Save passes.
    EXPECT_FALSE(Roster::NameProblem(QStringLiteral("Stray 2"), {}));
}

// Names that differ only by letter case (a hand edit, a save pack from Windows) would share one
// folder of saves: the first in the list is the player, a later one is dimmed and never played.
TEST(Roster, NamesThatDifferOnlyByCaseAreOneName) {
    test::GameFolder folder;
    const QStringList names{"Alpha", "alpha", "Beta", " ALPHA ", "Alpha", "../x"};
    // Tracing the list: "alpha" and " ALPHA " repeat Alpha in another case and are flagged, as is
    // the path "../x". The exact repeat "Alpha" at index 4 is not flagged.
    const std::vector<std::optional<QString>> problems = Roster::PlayProblems(names);
    ASSERT_EQ(problems.size(), 6u);
    const bool expected[] = {false, true, false, true, false, true};
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(problems[i].has_value(), expected[i]) << names[static_cast<qsizetype>(i)].toStdString();
    EXPECT_TRUE(problems[1]->contains(QStringLiteral("« Alpha »"))) << "names the player it would share with";
    // FoldedName folds case and the form of accents: "Zoe" plus a combining acute gives the same
    // key as "ZOÉ".
    EXPECT_EQ(Roster::FoldedName(QStringLiteral("Zoe\u0301")), Roster::FoldedName(QStringLiteral("ZOÉ")));
}

// Characters that cannot be seen would make two players look alike in the list.
TEST(Roster, NewNamesHoldNoInvisibleCharacterAndTakeTheComposedFormOfAccents) {
    test::GameFolder folder;
    folder.writeCatalogue();
    for (const char16_t* name :
         {u"Ovs\u00A0Player", u"Ovs\u00ADPlayer", u"A\u200BB", u"A\u202EB", u"A\u2066B", u"Al\uFEFFpha"}) {
        const QString typed = QString::fromUtf16(name);
        EXPECT_TRUE(Roster::NameProblem(typed, {})) << typed.toStdString();
    }
    // FormProblem is the looser check applied to names already on a roster, so such a name is
    // refused only when typed.
    EXPECT_FALSE(Roster::FormProblem(QString::fromUtf16(u"Ovs\u00A0Player")))
        << "a name already on a roster stays playable";
    test::RecordingDialogs dialogs;
    dialogs.inputAnswers = {QStringLiteral("Zoe\u0301")};
    // The typed decomposed accent comes back as one composed character.
    EXPECT_EQ(AskNewPlayerName(), QStringLiteral("Zoé"));
}

TEST(NewPlayer, BadNamesAreRefusedWithAMessageAndThePromptIsOfferedAgain) {
    test::GameFolder folder;
    folder.writeCatalogue();
    test::RecordingDialogs dialogs;
    // The blank answer and "../x" are each refused with a warning, and the trimmed "Alpha" is
    // accepted, which gives three prompts and two messages.
    dialogs.inputAnswers = {QString("   "), QString("../x"), QString("  Alpha  ")};
    const std::optional<QString> name = AskNewPlayerName();
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Alpha");
    ASSERT_EQ(dialogs.prompts.size(), 3u);
    for (const auto& prompt : dialogs.prompts) {
        EXPECT_EQ(prompt.title, "Nouveau joueur");
        EXPECT_EQ(prompt.text, "Indiquer le nom du joueur :");
    }
    EXPECT_EQ(dialogs.prompts[0].defaultAnswer, "Ovs Player");
    EXPECT_EQ(dialogs.prompts[1].defaultAnswer, "Ovs Player") << "a blank answer is not offered again";
    EXPECT_EQ(dialogs.prompts[2].defaultAnswer, "../x")
        << "the refused name is offered again to be corrected";
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Nouveau joueur");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(folder.exists("Save/ListPlayer.ovspl")) << "nothing is written before a name is accepted";

    ASSERT_TRUE(CreatePlayer(*name));
    // "ALPHA" is refused as a duplicate of the player just created, then the nullopt answer
    // cancels, and the roster keeps its single entry.
    dialogs.inputAnswers = {QString("ALPHA"), std::nullopt};
    EXPECT_FALSE(AskNewPlayerName()) << "cancelled after a duplicate";
    EXPECT_EQ(folder.read("Save/ListPlayer.ovspl"), "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
}

// Creating a player leaves the whole player or nothing of it.
class PlayerCreation : public ::testing::Test {
protected:
    test::GameFolder folder;
    test::RecordingDialogs dialogs;
    void SetUp() override { folder.writeCatalogue(); }
    // Hidden entries are listed too, so that a leftover journal or temporary file would show up.
    QStringList saveEntries() const {
        QStringList entries =
            QDir(folder.path("Save")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }
};

TEST_F(PlayerCreation, ARosterThatCannotBeWrittenLeavesNoTraceAndSaysWhy) {
    // More than 2 MiB of padding after a valid header makes a roster that creation cannot rewrite.
    const QByteArray huge = "[PLAYER]\r\nNUM=0\r\n" + QByteArray(2 * 1024 * 1024, ';');
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the roster is a folder", [&] { folder.makeDir("Save/ListPlayer.ovspl"); }},
        {"the roster is far too large to be one", [&] { folder.write("Save/ListPlayer.ovspl", huge); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both removals run, so whichever the previous case left behind, a folder or a file, is
        // gone.
        QDir(folder.path("Save/ListPlayer.ovspl")).removeRecursively();
        QFile::remove(folder.path("Save/ListPlayer.ovspl"));
        c.arrange();
        dialogs.messages.clear();
        EXPECT_FALSE(CreatePlayer(QStringLiteral("Alpha")));
        EXPECT_EQ(saveEntries(), (QStringList{"ListPlayer.ovspl", "amelio.ovss"})) << "no folder, no journal";
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(
            dialogs.messages[0].text,
            QStringLiteral("La liste des joueurs (Save\\ListPlayer.ovspl) ne peut pas être écrite. Le joueur "
                           "« Alpha » n'a pas été créé."));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Nouveau joueur"));
    }
    // The huge roster is the last case, so its file remains, unchanged by the failed creation.
    EXPECT_EQ(folder.read("Save/ListPlayer.ovspl"), huge) << "left as it was";
}

// A missing or empty catalogue would give a player with nothing ever to research.
TEST_F(PlayerCreation, ADamagedMissingOrEmptyCatalogueOrATakenNameWritesNothing) {
    // The cases are a one-byte damaged catalogue, an empty one and a missing one; the trace label
    // is -1 for the missing one.
    const std::optional<QByteArray> catalogues[] = {QByteArray("\x01"), QByteArray(), std::nullopt};
    for (const std::optional<QByteArray>& catalogue : catalogues) {
        SCOPED_TRACE(catalogue ? catalogue->size() : -1);
        QFile::remove(folder.path("Save/amelio.ovss"));
        if (catalogue) folder.write("Save/amelio.ovss", *catalogue);
        dialogs.messages.clear();
        EXPECT_FALSE(CreatePlayer(QStringLiteral("Alpha")));
        EXPECT_EQ(saveEntries(), catalogue ? QStringList{"amelio.ovss"} : QStringList{});
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(
            dialogs.messages[0].text,
            QStringLiteral("Le catalogue des améliorations (Save\\amelio.ovss) est endommagé. Le joueur "
                           "« Alpha » n'a pas été créé."));
    }
    folder.writeCatalogue();
    // Save/Beta exists without being on the roster, so "beta" is refused by its case-insensitive
    // match, and the folder is left alone.
    folder.makeDir("Save/Beta");
    dialogs.messages.clear();
    EXPECT_FALSE(CreatePlayer(QStringLiteral("beta")));
    EXPECT_EQ(saveEntries(), (QStringList{"Beta", "amelio.ovss"}));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The game killed at some moment of a creation: the next roster load finishes the job.
TEST_F(PlayerCreation, ACreationCutShortIsUndoneOrKeptWhole) {
    ASSERT_TRUE(CreatePlayer(QStringLiteral("Alpha")));
    const QByteArray roster = folder.read("Save/ListPlayer.ovspl");
    const QByteArray journal = "[CREATION]\r\nNAME=Beta\r\n";
    // In the first three stages Beta is not yet listed, so its partial folder is removed; once it
    // is on the roster, its folder is kept.
    const struct {
        const char* what;
        QStringList files; // of Save/Beta
        bool listed;
    } cases[] = {
        {"before the first save", {}, false},
        {"during the saves", {"amelio.ovssp", "Jumper.ovssp"}, false},
        {"after the saves", {"amelio.ovssp", "City.ovssp", "Jumper.ovssp"}, false},
        {"after the roster", {"amelio.ovssp", "City.ovssp", "Jumper.ovssp"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Beta's roster line is appended as raw text, and NUM is raised to 2 separately.
        folder.write("Save/ListPlayer.ovspl", c.listed ? roster + "2=Beta\r\n" : roster);
        if (c.listed) IniSetString("PLAYER", "NUM", "2", folder.path("Save/ListPlayer.ovspl"));
        folder.write("Save/Creation.ovspl", journal);
        for (const QString& file : c.files)
            folder.write("Save/Beta/" + file, "part");
        FinishInterruptedCreation();
        EXPECT_FALSE(folder.exists("Save/Creation.ovspl"));
        EXPECT_EQ(folder.exists("Save/Beta"), c.listed);
        EXPECT_EQ(Roster::Names().contains("Beta"), c.listed);
        EXPECT_TRUE(folder.exists("Save/Alpha/City.ovssp")) << "other players are never touched";
        // Beta's folder is removed, so that each stage starts without it.
        QDir(folder.path("Save/Beta")).removeRecursively();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace ovs
