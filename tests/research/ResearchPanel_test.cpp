/*
 * Drives ResearchPanel the way a player does: clicking list tiles, pressing the launch button and
 * letting the scheduler run the panel's timer. It then reads the tiles, the title, the description
 * and the clock label. The helpers find tiles by trimmed tag through the 1-based tile index, and a
 * launch acts on whatever tile was last selected. The tests cover list contents and colours, the
 * text shown for a selection, countdown and completion over time, and catalogue texts chosen by
 * the configured language against a save's own texts. A showcase of the shipped tree closes the
 * file.
 */
#include "research/AmelioSupport.h"
#include "research/ResearchLayout.h"
#include "research/ResearchPanel.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "support/PanelShowcase.h"
#include "widgets/Bouton.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/Mouse.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"

#include <QLabel>

namespace ovs::test {
namespace {

using S = AmelioState;

class ResearchPanelTest : public AmelioTest {
protected:
    void SetUp() override {
        AmelioTest::SetUp();
        panel.show();
    }

    // The list item of that code, or null when it is not listed.
    StokcSelect* item(const char* code) const {
        // Tiles are numbered from 1 to ItemCount inclusive.
        for (int i = 1; i <= panel.LstAmelio->ItemCount(); ++i)
            if (panel.LstAmelio->Tile(i)->Tag().trimmed() == QLatin1String(code))
                return panel.LstAmelio->Tile(i);
        return nullptr;
    }
    QStringList listed() const {
        QStringList codes;
        for (int i = 1; i <= panel.LstAmelio->ItemCount(); ++i)
            codes << panel.LstAmelio->Tile(i)->Tag().trimmed();
        return codes;
    }
    void select(const char* code) {
        StokcSelect* tile = item(code);
        ASSERT_TRUE(tile) << code << " is not listed";
        // The click point lies inside the tile, so it selects the tile as a player's click would.
        click(tile, QPoint(60, 20));
    }
    void launch() { click(panel.BntAmelio, panel.BntAmelio->rect().center()); }
    // Runs the shared scheduler for ms; the countdown tests rely on the panel's timer firing
    // during that time.
    static void waitMs(qint64 ms) { Scheduler::instance().wait(ms); }
    QString clock() const { return panel.TmpAmel->text(); }

    ResearchPanel panel;
};

TEST_F(ResearchPanelTest, ListShowsTheVisibleUpgradesWithTheirIconsColoursAndMinutes) {
    AmelioTable.assign({MakeAmelio("AG010", S::Available, 359), MakeAmelio("AJ012", S::Researching, 61),
                        MakeAmelio("AE011", S::Completed, 0), MakeAmelio("AC0111", S::Locked, 60)});
    panel.ListAmelio();
    // The Locked AC0111 is hidden; the rest follow descending keys: AJ012 13012, AE011 12011,
    // AG010 11010.
    ASSERT_EQ(listed(), (QStringList{"AJ012", "AE011", "AG010"}));
    const StokcSelect* running = item("AJ012");
    EXPECT_EQ(running->Title(), QStringLiteral("Titre AJ012"));
    EXPECT_EQ(running->Tag(), QStringLiteral("AJ012     "));
    // 61 seconds shows as whole minutes, 1Mn, and a researching tile has icon 0.
    EXPECT_EQ(running->Quant(), QStringLiteral("1Mn"));
    EXPECT_EQ(running->TypeStock(), 0);
    EXPECT_EQ(running->ColorBox(), QColor(128, 255, 255));
    EXPECT_TRUE(running->Enabled());
    // The colours are the researching, completed and available colours of the rules tests, as RGB
    // values.
    EXPECT_EQ(item("AE011")->ColorBox(), QColor(128, 255, 128));
    EXPECT_EQ(item("AE011")->TypeStock(), 16);
    EXPECT_EQ(item("AG010")->ColorBox(), QColor(255, 255, 128));
    EXPECT_EQ(item("AG010")->Quant(), QStringLiteral("5Mn"));
    EXPECT_EQ(item("AG010")->TypeStock(), 15);

    panel.ListAmelio();
    EXPECT_EQ(panel.LstAmelio->ItemCount(), 3) << "a rebuild replaces the items";
}

TEST_F(ResearchPanelTest, ClickingAnItemShowsItsTitleDescriptionAndClock) {
    AmelioRecord available = MakeAmelio("AG010", S::Available, 300);
    available.Description.set(QStringLiteral("  Un bouclier pour la porte.  "));
    AmelioTable.assign(
        {available, MakeAmelio("AE011", S::Completed, 0), MakeAmelio("AJ012", S::Researching, 61)});
    panel.ListAmelio();

    select("AG010");
    // The title label shows the stored title untouched, while the description is trimmed inside
    // its sentence.
    EXPECT_EQ(panel.AmelioTitle->text(), available.Title.text()) << "the title as stored";
    // An Available entry adds its research time in whole minutes, and the clock shows dashes
    // because nothing counts down yet.
    EXPECT_EQ(
        panel.AmelioDesc->text(),
        QStringLiteral("Descritpion : Un bouclier pour la porte.\r\n\r\nTemps de recherche : 5 minutes\r\n"));
    EXPECT_EQ(clock(), QStringLiteral("--:--:--"));

    const struct {
        const char* code;
        const char* timeLine;
        const char* clock;
    } cases[] = {
        {"AE011", "Recherche Terminé !", "--:--:--"},
        {"AJ012", "Temps de recherche : 1 minutes", "00:01:01"},
    };
    // A completed entry replaces the time line with its finished notice and keeps the dashes; a
    // researching one shows its remaining time on the clock at once.
    for (const auto& c : cases) {
        select(c.code);
        EXPECT_EQ(panel.AmelioTitle->text().trimmed(), QStringLiteral("Titre ") + QLatin1String(c.code));
        EXPECT_TRUE(panel.AmelioDesc->text().endsWith(QStringLiteral("\r\n\r\n") +
                                                      QString::fromUtf8(c.timeLine) + QStringLiteral("\r\n")))
            << panel.AmelioDesc->text().toStdString();
        EXPECT_EQ(clock(), QString::fromLatin1(c.clock)) << c.code;
    }

    // A code gone from the table only resets the clock.
    AmelioTable.replace(FindAmelio(QStringLiteral("AJ012")), MakeAmelio("AJ099", S::Researching, 61));
    select("AJ012");
    EXPECT_EQ(clock(), QStringLiteral("--:--:--"));
    EXPECT_EQ(panel.AmelioTitle->text().trimmed(), QStringLiteral("Titre AJ012"));
}

TEST_F(ResearchPanelTest, FiveMinuteResearchRunsOnTheClockAndCompletes) {
    AmelioTable.assign({MakeAmelio("AC0111", S::Available, 300),
                        MakeAmelio("AC0112", S::Locked, 120, {"AC0111"}),
                        MakeAmelio("AG010", S::Available, 180)});
    panel.ListAmelio();
    // Nothing has been selected yet, so the button has nothing to launch.
    launch();
    EXPECT_EQ(stateOf("AC0111"), S::Available) << "nothing selected: nothing launches";

    select("AC0111");
    launch();
    EXPECT_EQ(stateOf("AC0111"), S::Researching);
    EXPECT_EQ(item("AC0111")->ColorBox(), QColor(128, 255, 255)) << "the list is rebuilt at once";
    EXPECT_EQ(clock(), QStringLiteral("--:--:--")) << "the clock waits for the next tick";
    launch();
    // The first tick takes 300 to 299, so the extra launch on a researching entry did not restart
    // it.
    waitMs(1000);
    EXPECT_EQ(clock(), QStringLiteral("00:04:59")) << "a second launch changed nothing";

    // After 300 seconds in all the clock reads 0, but the entry is still researching; the next
    // second completes it and unlocks AC0112.
    waitMs(299'000);
    EXPECT_EQ(clock(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AC0111")));
    waitMs(1000);
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AC0111")));
    EXPECT_EQ(listed(), (QStringList{"AC0112", "AG010"})) << "the next level replaces the completed one";
    EXPECT_EQ(clock(), QStringLiteral("00:00:00")) << "left as the last countdown put it";
    EXPECT_EQ(panel.LstAmelio->Selected(), QStringLiteral("AC0111    ")) << "the selection outlives its item";
    // The selection still names the completed AC0111, so this launch does nothing and AC0112 stays
    // Available.
    launch();
    EXPECT_EQ(stateOf("AC0112"), S::Available);
}

TEST_F(ResearchPanelTest, OnlyTheSelectedResearchShowsItsTime) {
    AmelioTable.assign({MakeAmelio("AJ0111", S::Available, 120), MakeAmelio("AG010", S::Available, 61)});
    panel.ListAmelio();
    select("AJ0111");
    launch();
    select("AG010");
    launch();
    // Both were launched before this second, so both count down: the selected AG010 shows 61→60,
    // and AJ0111 goes 120→119 unseen.
    waitMs(1000);
    EXPECT_EQ(clock(), QStringLiteral("00:01:00"));
    select("AJ0111");
    EXPECT_EQ(clock(), QStringLiteral("00:01:59")) << "both counted down; the click shows it at once";
    waitMs(1000);
    EXPECT_EQ(clock(), QStringLiteral("00:01:58"));
}

TEST_F(ResearchPanelTest, TheClockRunsFromCreationEvenHiddenAndFollowsTheCheatInterval) {
    panel.hide();
    AmelioTable.assign({MakeAmelio("AE011", S::Researching, 300)});
    EXPECT_TRUE(panel.TmrAmelio->Enabled());
    EXPECT_EQ(panel.TmrAmelio->Interval(), 1000);
    // At 10 ms a tick, 300 ticks in 3000 ms bring 300 seconds to 0; completion needs one more
    // tick.
    panel.TmrAmelio->setInterval(10);
    waitMs(3000);
    EXPECT_EQ(AmelioTable[0].Seconds, 0);
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AE011")));
    waitMs(10);
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AE011"))) << "301 ticks of 10 ms";
    EXPECT_EQ(listed(), QStringList{QStringLiteral("AE011")});

    // After the interval goes back to 1000 ms, the next tick must come a full second later:
    // nothing at 999 ms, one tick at 1000.
    panel.TmrAmelio->setInterval(1000);
    AmelioTable.assign({MakeAmelio("AE011", S::Researching, 300)});
    waitMs(999);
    EXPECT_EQ(AmelioTable[0].Seconds, 300);
    waitMs(1);
    EXPECT_EQ(AmelioTable[0].Seconds, 299);
}

// Like MakeAmelio, but with the given UTF-8 title and description, for catalogue and save texts.
AmelioRecord Worded(const char* code, qint16 state, const char* title, const char* description) {
    AmelioRecord entry = MakeAmelio(code, state);
    entry.Title.set(QString::fromUtf8(title));
    entry.Description.set(QString::fromUtf8(description));
    return entry;
}

// A save holds the texts of the catalogue its player started from; the panel shows every upgrade by
// its code in the language of the moment. A save plays in either language, back and forth, and
// comes out of a game in one language as it went in.
TEST_F(ResearchPanelTest, ASaveShowsItsUpgradesInTheLanguageOfTheMomentAndStaysAsItWas) {
    for (const char* made : {"Save", "Lang/en", "Config"})
        folder.makeDir(made);
    // The save's catalogue holds French texts with playable states; the English one holds the same
    // codes with English texts and Locked states.
    ASSERT_TRUE(
        WriteAmelioCatalogue(folder.path("Save/amelio.ovss"),
                             {Worded("AG010", S::Available, "Bouclier de l'Orbalune", "Un champ de force."),
                              Worded("AJ012", S::Completed, "Hangar des Rerava Vodudi", "Six vaisseaux.")}));
    ASSERT_TRUE(WriteAmelioCatalogue(folder.path("Lang/en/amelio.ovss"),
                                     {Worded("AG010", S::Locked, "Orbalune Shield", "A force field."),
                                      Worded("AJ012", S::Locked, "Rerava Vodudi Hangar", "Six ships.")}));
    // An old save: a code the catalogues no longer have keeps the texts it holds.
    ASSERT_TRUE(LoadAmelioCatalogue());
    // AC0999 is added to the loaded table and saved, so it exists only in the save.
    std::vector<AmelioRecord> table = AmelioTable.records();
    table.push_back(Worded("AC0999", S::Completed, "Ancienne recherche", "D'avant."));
    AmelioTable.assign(table);
    ListAmelio();
    ASSERT_TRUE(SaveAmelio("Ana"));
    const QByteArray saved = folder.read("Save/Ana/amelio.ovssp");

    const struct {
        const char* language;
        const char* shield;
        const char* shieldDescription;
        const char* hangar;
    } steps[] = {
        {"en", "Orbalune Shield", "A force field.", "Rerava Vodudi Hangar"},
        {"fr", "Bouclier de l'Orbalune", "Un champ de force.", "Hangar des Rerava Vodudi"},
        {"en", "Orbalune Shield", "A force field.", "Rerava Vodudi Hangar"},
    };
    for (const auto& step : steps) {
        IniSetString("GENERAL", "LANGUE", step.language, folder.path("Config/OVS.ovss"));
        // The loaded save keeps its own states: in English, AG010 and AJ012 are still listed
        // although the English catalogue marks them Locked, so only the texts come from the
        // language catalogue.
        ASSERT_TRUE(LoadAmelioSave("Ana"));
        panel.ListAmelio();
        // Descending keys: AC0999 100999, AJ012 13012, AG010 11010.
        ASSERT_EQ(listed(), (QStringList{"AC0999", "AJ012", "AG010"}));
        EXPECT_EQ(item("AG010")->Title(), QString::fromUtf8(step.shield)) << step.language;
        EXPECT_EQ(item("AJ012")->Title(), QString::fromUtf8(step.hangar)) << step.language;
        EXPECT_EQ(item("AC0999")->Title(), QStringLiteral("Ancienne recherche")) << step.language;
        select("AG010");
        EXPECT_EQ(panel.AmelioTitle->text().trimmed(), QString::fromUtf8(step.shield));
        EXPECT_TRUE(panel.AmelioDesc->text().contains(QString::fromUtf8(step.shieldDescription)))
            << panel.AmelioDesc->text().toStdString();
        // Each save after a language switch must match the first save byte for byte, so the
        // language shown never reaches the file.
        ASSERT_TRUE(SaveAmelio("Ana"));
        EXPECT_EQ(folder.read("Save/Ana/amelio.ovssp"), saved) << "saved in " << step.language;
    }

    // English texts that cannot be read: the save's own.
    folder.write("Lang/en/amelio.ovss", QByteArray(3000, '\x7f'));
    // The language is still en here; with the English catalogue unreadable, the panel falls back
    // to the texts held in the save.
    panel.ListAmelio();
    EXPECT_EQ(item("AG010")->Title(), QStringLiteral("Bouclier de l'Orbalune"));
}

// The shipped research tree a few minutes into a game, over the panel's own picture. To look at
// it: OVS_SHOWCASE_DIR=/tmp test_research --gtest_filter=ResearchPanelTest.Showcase*
TEST_F(ResearchPanelTest, ShowcaseTheShippedTreeOverItsHalls) {
    // The shipped game folder supplies the fonts, the panel picture and the catalogue.
    SetProgramFolder(QStringLiteral(OVS_GAME_DIR));
    LoadGameFonts();
    EXPECT_EQ(ReadPicture(GamePath(QString::fromLatin1(ResearchLayout::Background))).size(),
              ResearchLayout::Panel)
        << "the build draws the panel's picture";
    ASSERT_TRUE(LoadAmelioCatalogue());
    panel.ListAmelio();
    // At a 10 ms interval each scheduler second holds a hundred ticks, so a few hundred
    // milliseconds cover minutes of research.
    panel.TmrAmelio->setInterval(10);
    select("AC0111");
    launch();
    waitMs(620);
    // Each code is selected and launched in turn, which leaves AC0112 selected; its clock is the
    // one checked below.
    for (const char* code : {"AG0111", "AJ0111", "AC0112"}) {
        select(code);
        launch();
    }
    waitMs(250);
    EXPECT_EQ(clock(), QStringLiteral("00:01:35"));
    Showcase(panel, QStringLiteral("research"));
    // The listed widgets are handed to ExpectLaidOut, and the clock label must lie inside Shape2.
    ExpectLaidOut(panel, {panel.Label1, panel.LstAmelio, panel.AmelioTitle, panel.AmelioDesc, panel.Shape2,
                          panel.BntAmelio});
    EXPECT_TRUE(panel.Shape2->geometry().contains(panel.TmpAmel->geometry()));
}

} // namespace
} // namespace ovs::test
