#include "shell/ScriptPlay.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace ovs::ScriptPlay {
namespace {

TEST(ScriptPlay, EveryCommandReadsWithItsArguments) {
    Script script;
    const auto error = Parse(QStringLiteral("# a bug report\r\n"
                                            "\n"
                                            "wait 250\n"
                                            "  key Touche_F1\n"
                                            "key Touche_CtrlG+Touche_A\n"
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
    ASSERT_FALSE(error) << error->message.toStdString();
    const std::vector<Action>& a = script.actions;
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].command, Command::Wait);
    EXPECT_EQ(a[0].ms, 250);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].scanCodes, QList<int>{59});
    EXPECT_EQ(a[2].scanCodes, (QList<int>{29, 16}));
    EXPECT_EQ(a[3].text, QStringLiteral("intrus  venko tout rapid boosts ")) << "typed as written";
    EXPECT_EQ(a[4].control, QStringLiteral("bouton2"));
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
    EXPECT_EQ(a[12].line, 15);
}

TEST(ScriptPlay, ABadLineIsNamedWithWhatIsWrong) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait needs a number of milliseconds"},
        {"wait -5", "wait needs a number of milliseconds"},
        {"wait 1s", "wait needs a number of milliseconds"},
        {"key Touche_F20", "unknown key \"Touche_F20\""},
        {"key [Touche_F1]", "unknown key \"[Touche_F1]\""},
        {"key Touche_F1+", "unknown key \"\""},
        {"key Touche_F1 Touche_F2", "key needs one key name, or names joined by +"},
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

TEST(ScriptPlay, PhasesSplitALongScriptAtTheirNamedLines) {
    const QList<Phase> phases = Phases(QStringLiteral("# before any phase\r\n"
                                                      "wait 5\r\n"
                                                      "## First \r\n"
                                                      "type  two blanks \r\n"
                                                      "# ## not a phase\r\n"
                                                      "## Second\n"
                                                      "quit"));
    ASSERT_EQ(phases.size(), 2);
    EXPECT_EQ(phases[0].name, QStringLiteral("First"));
    EXPECT_EQ(phases[0].lines, (QStringList{"type  two blanks ", "# ## not a phase"}));
    EXPECT_EQ(phases[1].name, QStringLiteral("Second"));
    EXPECT_EQ(phases[1].lines, QStringList{"quit"});
}

} // namespace
} // namespace ovs::ScriptPlay
