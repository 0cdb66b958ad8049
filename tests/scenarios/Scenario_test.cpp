/*
 * Drives the whole program through scripted lines (key, click, select, wait, answer, quit, log)
 * passed to the fixture's play, then checks the shown panel, research states, stores, jumpers and
 * the files written to the test folder. Each test begins with startProgram. Results are read back
 * through saved, folder.read and the global tables AmelioTable, CityStock and JumperFleet, which a
 * later startProgram reloads from the player's saves. The cases cover a cheat-assisted research
 * run up to the hangar, scripted clicks on check and option boxes, an early Escape, resuming after
 * a quit or a kill, and script errors reported with their line.
 */
#include "scenarios/ScenarioFixture.h"
#include "shell/AutoSave.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "support/SystemLanguage.h"

#include <QCheckBox>
#include <QElapsedTimer>

namespace ovs::test {
namespace {

TEST_F(ScenarioTest, ANewPlayerResearchesWithTheCheatOpensTheGateAndTheHangarAndQuits) {
    // Wall time is measured so the last check can show that minutes of scripted waits did not pass
    // as real time.
    QElapsedTimer wall;
    wall.start();
    startProgram();
    // F5 is left out here because it opens the research list used later; the other panel keys are
    // pressed so the next checks can show that none of them opens anything yet.
    ASSERT_TRUE(play(NewPlayerAlphaLaunched + QStringList{
                                                  "key Touche_F1",
                                                  "key Touche_F2",
                                                  "key Touche_F3",
                                                  "key Touche_F4",
                                                  "key Touche_F6",
                                              }));
    ASSERT_TRUE(roster->Game());
    EXPECT_FALSE(roster->isVisible());
    EXPECT_EQ(shownPanel(), nullptr) << "nothing opens before its research";
    // At this point the log holds only its opening line, so none of the keys above wrote to it.
    EXPECT_EQ(game().Log().Text(), QStringLiteral("\r\nORBALUNE VELMORIS SIMULATION : BETA TEST n°354"));

    ASSERT_TRUE(play(GateRoomResearchedWithTheCheat));
    // After the cheat script has researched AC0111, F4 brings up the gate room instead of nothing.
    EXPECT_EQ(shownPanel(), game().PicGate) << "AC0111 done: OrbaLune opens the gate room";

    // The hangar needs AJ012: AC0112, AG0111 and AJ0111, then AG010, then AJ012.
    ASSERT_TRUE(play({
        "key Touche_F5",
        "select LstAmelio AC0112",
        "click BntAmelio",
        "select LstAmelio AG0111",
        "click BntAmelio",
        "select LstAmelio AJ0111",
        "click BntAmelio",
        "wait 1500",
        "select LstAmelio AG010",
        "click BntAmelio",
        "wait 2000",
        "select LstAmelio AJ012",
        "click BntAmelio",
        "wait 2600",
        "key Touche_F4",
        "click JumperBut(0)",
        "log journal.txt",
        "key Touche_Echap",
        "wait 1000",
    }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(program.ends, 1);
    // Six goods lines are expected for the city; the jumper list must hold exactly one tile, read
    // from index 1.
    EXPECT_EQ(game().Hangar->SSCity->ItemCount(), 6);
    ASSERT_EQ(game().Hangar->SSJump->ItemCount(), 1);
    EXPECT_EQ(game().Hangar->SSJump->Tile(1)->Title(), QStringLiteral("Arme P-90"));

    // The "log journal.txt" line wrote the journal into the test folder before Escape quit, so it
    // is read from there.
    const QString journal = QString::fromUtf8(folder.read("journal.txt"));
    EXPECT_TRUE(journal.startsWith(QStringLiteral("\r\nORBALUNE VELMORIS SIMULATION : BETA TEST n°354\r\n")));
    EXPECT_TRUE(
        journal.contains(QStringLiteral("[X] Venko à piraté le système les améliorations vont plus vite !")));
    // All six codes must be saved as Completed, including AC0111, which was done through the
    // cheat.
    for (const char* code : {"AC0111", "AC0112", "AG0111", "AJ0111", "AG010", "AJ012"})
        EXPECT_EQ(saved(code).State, AmelioState::Completed) << code;
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_LT(wall.elapsed(), 30000) << "virtual time: the whole game in a few seconds";
}

// A check box clicked without X Y takes the click on its box, however short its caption (an English
// one can leave the middle of the control empty, where a click does nothing).
TEST_F(ScenarioTest, AScriptedClickTicksACheckBoxWhateverItsCaption) {
    startProgram();
    // The captions go down to a single letter; each click must flip the box from whatever state it
    // had before.
    for (const char* caption : {"Afficher Pleine écran", "Full screen", "X"}) {
        roster->FullScreen->setText(QString::fromUtf8(caption));
        const bool before = roster->FullScreen->isChecked();
        ASSERT_TRUE(play({"click FullScreen"}));
        EXPECT_NE(roster->FullScreen->isChecked(), before) << caption;
    }
}

TEST_F(ScenarioTest, AClickOnAnOptionBoxTicksItAsAPlayersClickOnItsBoxOrTextDoes) {
    startProgram();
    // LOGGate and DDXGate act as a pair: ticking one leaves the other clear, and a later click on
    // DDXGate clears LOGGate. Fondu is ticked on its own.
    ASSERT_TRUE(play({"click LOGGate", "click Fondu"}));
    EXPECT_TRUE(roster->LOGGate->isChecked());
    EXPECT_FALSE(roster->DDXGate->isChecked());
    EXPECT_TRUE(roster->Fondu->isChecked());
    ASSERT_TRUE(play({"click DDXGate"}));
    EXPECT_FALSE(roster->LOGGate->isChecked());
}

TEST_F(ScenarioTest, AKeyTappedBeforeAnyWatcherRunsNeverReachesTheMainScreen) {
    startProgram();
    // Escape is sent while the roster shows, before any player is loaded; the 12 s wait then lets
    // the main screen come up.
    ASSERT_TRUE(play({"key Touche_Echap", "answer Alpha", "click NewPlayer", "select LstPlayer Alpha",
                      "click Image1", "wait 12000"}));
    EXPECT_FALSE(ended) << "Échap tapped on the roster does not quit the game once it is loaded";
    ASSERT_TRUE(roster->Game());
    EXPECT_TRUE(game().isVisible());
}

TEST_F(ScenarioTest, TheNextLaunchResumesResearchStoresAndJumpersWhereTheyStopped) {
    // A player whose stores and jumpers are not the defaults, as an earlier game left them.
    startProgram();
    ASSERT_TRUE(play({"answer Alpha", "click NewPlayer"}));
    // Non-default stores and a non-default second jumper are written straight to Alpha's saves
    // before launch, so the launch must read them rather than use the defaults.
    CityStockRecord stock = DefaultCityStock();
    stock.Goods[0].Amount = 7;
    stock.Goods[4] = {GoodsType::Graina, 12, 3};
    JumperRecord second = DefaultJumper();
    second.Cargo[1] = {GoodsType::Eau, 40, 0};
    ASSERT_TRUE(SaveCityStock(stock, QStringLiteral("Alpha")));
    ASSERT_TRUE(SaveJumper(second, 2, QStringLiteral("Alpha")));

    ASSERT_TRUE(play({"select LstPlayer Alpha", "key Touche_Entrer", "wait 7000", "key Touche_F5",
                      "select LstAmelio AC0311", "click BntAmelio", "wait 30000", "quit"}));
    ASSERT_TRUE(ended);
    const AmelioRecord first = saved("AC0311");
    EXPECT_EQ(first.State, AmelioState::Researching);
    // AC0311 takes 180 s; after the 30 s wait about 150 s remain, give or take one.
    EXPECT_NEAR(first.Seconds, 180 - 30, 1);
    // Nothing in the run touched the stores, so the quit must write them back exactly as they were
    // loaded.
    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), stock) << "the quit saved the stores as loaded";
    EXPECT_EQ(LoadJumper(2, QStringLiteral("Alpha")), second);

    // The in-memory stores and jumper 2 are cleared, so the checks after relaunch can only pass if
    // the values come from disk.
    CityStock = {};
    JumperFleet(2) = {};
    startProgram();
    ASSERT_TRUE(play({"select LstPlayer Alpha", "key Touche_Entrer", "wait 7000"}));
    const qint16 i = FindAmelio(QStringLiteral("AC0311"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(AmelioTable[i].State, AmelioState::Researching);
    // The research clock ran during the 7 s loading wait: Seconds falls below the saved value, but
    // by less than 15.
    EXPECT_LT(AmelioTable[i].Seconds, first.Seconds) << "the clock ran on from the save";
    EXPECT_GT(AmelioTable[i].Seconds, first.Seconds - 15);
    EXPECT_EQ(CityStock, stock);
    EXPECT_EQ(JumperFleet(2), second);
    // Jumper 1 was never written, so it loads as the default.
    EXPECT_EQ(JumperFleet(1), DefaultJumper());
}

// The game killed (it ends, nothing saves it) seven minutes in: the autosave of minute 5 is what the
// next launch finds, not the state of the launch nor that of the kill.
TEST_F(ScenarioTest, AGameKilledSevenMinutesInLaunchesAgainWithTheResearchOfMinuteFive) {
    startProgram();
    // AC0311 (3 minutes), then AC0312 (6 minutes) from about minute 3 on.
    ASSERT_TRUE(play(NewPlayerAlphaLaunched + QStringList{"key Touche_F5", "select LstAmelio AC0311",
                                                          "click BntAmelio", "wait 185000",
                                                          "select LstAmelio AC0312", "click BntAmelio"}));
    // The research save after about three minutes of play, before the minute-five autosave.
    const QByteArray launched = folder.read("Save/Alpha/amelio.ovssp");
    ASSERT_TRUE(play({"wait 175000"})); // minute 6
    // The autosave announces itself as the last log line, and the file now differs from the
    // earlier snapshot.
    EXPECT_EQ(game().Log().Lines().back(), AutoSave::SavedLine);
    const QByteArray minuteFive = folder.read("Save/Alpha/amelio.ovssp");
    EXPECT_NE(minuteFive, launched);
    ASSERT_TRUE(play({"wait 60000"})); // minute 7
    const qint16 atTheKill = AmelioTable[FindAmelio(QStringLiteral("AC0312"))].Seconds;
    // EndProgram throws ProgramEnded without going through the quit, so the file must still be
    // byte-for-byte the minute-five save.
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_EQ(folder.read("Save/Alpha/amelio.ovssp"), minuteFive);

    const AmelioRecord saved = this->saved("AC0312");
    EXPECT_EQ(saved.State, AmelioState::Researching);
    EXPECT_LT(saved.Seconds, 6 * 60);
    // Worked numbers: AC0312 starts near 185 s and has 360 s to run. The autosave at 300 s keeps
    // about 245 s left, and the kill at 420 s finds about 125 s left, a gap near 120 s.
    EXPECT_GT(saved.Seconds, atTheKill + 100) << "two minutes of research before the kill are lost, no more";
    EXPECT_EQ(this->saved("AC0311").State, AmelioState::Completed);

    startProgram();
    ASSERT_TRUE(play({"select LstPlayer Alpha", "key Touche_Entrer", "wait 7000"}));
    const qint16 i = FindAmelio(QStringLiteral("AC0312"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(AmelioTable[i].State, AmelioState::Researching);
    EXPECT_LE(AmelioTable[i].Seconds, saved.Seconds);
    // After relaunch and a 7 s wait, Seconds is at most the saved value and within 15 of it.
    EXPECT_GT(AmelioTable[i].Seconds, saved.Seconds - 15) << "only the loading's seconds have run";
    EXPECT_TRUE(dialogs.messages.empty());
}

// As an English system shows the lines.
TEST_F(ScenarioTest, AScriptStopsAtItsFirstFaultNamingTheLine) {
    const EnglishTexts english;
    startProgram();
    ScriptPlay::Script script;
    // Parse gives false for this script too, so the unknown control is reported only when its line
    // runs.
    ASSERT_FALSE(ScriptPlay::Parse(QStringLiteral("wait 10\nclick bouton42\n"), script));
    ScriptRunner runner(std::move(script), QDir(folder.path()), true);
    // With exit on error turned off, the runner stops at the bad line and keeps the error for
    // inspection instead of ending the program.
    runner.setExitOnError(false);
    runner.Start();
    EXPECT_EQ(runner.RunVirtualClock(), 2);
    EXPECT_EQ(runner.Error()->text(), QStringLiteral("script line 2: unknown control \"bouton42\""));

    ASSERT_FALSE(ScriptPlay::Parse(QStringLiteral("click NewPlayer\n"), script));
    ScriptRunner unanswered(std::move(script), QDir(folder.path()), true);
    unanswered.setExitOnError(false);
    unanswered.Start();
    EXPECT_EQ(unanswered.RunVirtualClock(), 2);
    EXPECT_EQ(unanswered.Error()->line, 1);
    EXPECT_TRUE(unanswered.Error()->message.startsWith(QStringLiteral("a prompt the script did not answer")));
}

} // namespace
} // namespace ovs::test
