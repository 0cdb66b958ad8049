#include "shell/NewPlayer.h"
#include "shell/Roster.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(Roster, SlotsAreListedWithTheirNamesOrTheMissingNameMark) {
    test::GameFolder folder;
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=3\r\n1=Alpha\r\n3= Gamma \r\n");
    EXPECT_EQ(Roster::Names(), (QStringList{"Alpha", "Error load player", "Gamma"}));
}

TEST(Roster, HandEditedSlotCountsAreHeldToWhatTheRosterCanHold) {
    test::GameFolder folder;
    const std::pair<const char*, int> cases[] = {{"99999", 32767}, {"-4", 0}, {"junk", 0}, {"12", 12}};
    for (const auto& [num, expected] : cases) {
        folder.write("Save/ListPlayer.ovspl", QByteArray("[PLAYER]\r\nNUM=") + num + "\r\n");
        EXPECT_EQ(Roster::SlotCount(), expected) << num;
    }
}

TEST(Roster, NamesThatWouldHarmTheSavesAreRefused) {
    test::GameFolder folder;
    const QStringList existing{"Alpha"};
    const char* refused[] = {"",    "   ", "alpha", " ALPHA ", "../evil", "a/b", "a\\b", "x..y",     ".",
                             "a<b", "a>b", "a:b",   "a\"b",    "a|b",     "a?b", "a*b",  "tab\there"};
    for (const char* name : refused)
        EXPECT_TRUE(Roster::NameProblem(QString::fromUtf8(name), existing)) << name;
    EXPECT_TRUE(Roster::NameProblem(QString(41, QLatin1Char('n')), existing));
    EXPECT_TRUE(Roster::NameProblem(QStringLiteral("Жора"), existing))
        << "not storable in the roster's code page";

    const char* accepted[] = {"Beta", "Ovs Player", "Hélène d'Arc", "J.-P. Dupont", "Alpha 2"};
    for (const char* name : accepted)
        EXPECT_FALSE(Roster::NameProblem(QString::fromUtf8(name), existing)) << name;
    EXPECT_FALSE(Roster::NameProblem(QString(40, QLatin1Char('n')), existing));
}

TEST(NewPlayer, BadNamesAreRefusedWithAMessageAndThePromptIsOfferedAgain) {
    test::GameFolder folder;
    folder.makeDir("Save");
    test::RecordingDialogs dialogs;
    dialogs.inputAnswers = {QString("   "), QString("../x"), QString("  Alpha  ")};
    const std::optional<QString> name = AskNewPlayerName();
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Alpha");
    EXPECT_EQ(dialogs.prompts.size(), 3);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Nouveau joueur");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(folder.exists("Save/ListPlayer.ovspl")) << "nothing is written before a name is accepted";

    CreatePlayer(*name);
    dialogs.inputAnswers = {QString("ALPHA"), std::nullopt};
    EXPECT_FALSE(AskNewPlayerName()) << "cancelled after a duplicate";
    EXPECT_EQ(folder.read("Save/ListPlayer.ovspl"), "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
}

} // namespace
} // namespace ovs
