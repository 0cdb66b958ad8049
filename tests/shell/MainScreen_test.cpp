/*
 * Tests the main screen, frmDemo, of a launched player: which key or button opens which panel once
 * its upgrade is done, the event log, the commands typed into the hidden command line, the sound
 * switch, quitting, the autosave and the self-destruct ending. The fixture builds a new frmDemo
 * for each test on top of AmelioTest, with a default city stock, six default jumpers and five
 * upgrades, one of them available and the rest locked. The end of the program is counted by
 * EndingProgram and reaches the test as a thrown ProgramEnded. Saves are read back with the load
 * functions to prove what was written. Time moves through Pause and the Scheduler, so minutes of
 * play pass on the simulated clock.
 */
#include "engine/BromKeyboard.h"
#include "engine/KeyBoardControl.h"
#include "media/FrmVideo.h"
#include "media/Mod_Video.h"
#include "media/Sound.h"
#include "research/AmelioSupport.h"
#include "research/ResearchPanel.h"
#include "runtime/Module_Ini.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/SelfDestruction.h"
#include "shell/AutoSave.h"
#include "shell/GameSettings.h"
#include "shell/GameState.h"
#include "shell/MainScreenLayout.h"
#include "shell/frmDemo.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "stock/JumperPanel.h"
#include "support/EndingProgram.h"
#include "support/ScriptedVideo.h"
#include "widgets/Bouton.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/Interupteur.h"
#include "widgets/LightUser.h"
#include "widgets/PictureBox.h"
#include "widgets/StockSelection.h"
#include "widgets/TextBoxes.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace ovs::test {
namespace {

using S = AmelioState;

// A launched player, Alpha, with the five gating upgrades in the table, and the main screen.
class MainScreenTest : public AmelioTest {
protected:
    void SetUp() override {
        AmelioTest::SetUp();
        CurrentPlayer = QStringLiteral("Alpha");
        CityStock = DefaultCityStock();
        for (int n = 1; n <= 6; ++n)
            JumperFleet(n) = DefaultJumper();
        // AC0111 carries 60, the minute of research that the autosave test relies on finishing
        // within two minutes.
        AmelioTable.assign({MakeAmelio("AC0111", S::Available, 60), MakeAmelio("AC0112", S::Locked),
                            MakeAmelio("AJ012", S::Locked), MakeAmelio("AE011", S::Locked),
                            MakeAmelio("AG010", S::Locked)});
        demo = std::make_unique<frmDemo>();
        demo->show();
    }
    void TearDown() override {
        // The screen is destroyed before the keys are released and before the base teardown runs.
        demo.reset();
        BromEngine::ReleaseAllKeys();
        AmelioTest::TearDown();
    }

    // Marks an upgrade done by code, so the panels it gates will open.
    static void complete(const char* code) { AmelioTable.setState(FindAmelio(code), S::Completed); }
    // Returns the one panel visible within the main screen, or null, and fails the test if more
    // than one shows.
    QWidget* visiblePanel() const {
        QWidget* shown = nullptr;
        for (QWidget* panel :
             {static_cast<QWidget*>(demo->PicGate), static_cast<QWidget*>(demo->Zarudiz),
              static_cast<QWidget*>(demo->PictureReguleEnergie), static_cast<QWidget*>(demo->PicJumper),
              static_cast<QWidget*>(demo->PicD3D), static_cast<QWidget*>(demo->SelfDestruction)}) {
            if (panel->isVisibleTo(demo.get())) {
                EXPECT_EQ(shown, nullptr) << "only one panel shows at a time";
                shown = panel;
            }
        }
        return shown;
    }
    // Enters a command the way a player does: text in the box, then Return.
    void type(const QString& command) {
        demo->cheet->setText(command);
        QTest::keyClick(demo->cheet, Qt::Key_Return);
    }
    // Copies the log's lines so they can be compared as a QStringList.
    QStringList logLines() const {
        return QStringList(demo->Log().Lines().begin(), demo->Log().Lines().end());
    }

    EndingProgram program;
    FakeDisplay display;
    std::unique_ptr<frmDemo> demo;
};

// Every gated key does nothing at first, F5 opens research regardless, and after each upgrade is
// completed its key opens its panel; F1 and F3 share AC0111.
TEST_F(MainScreenTest, NoPanelShowsAtFirstAndEachButtonOpensItsPanelOnceItsUpgradeIsDone) {
    EXPECT_EQ(visiblePanel(), nullptr);
    const struct {
        const char* key;
        const char* upgrade; // nullptr: never gated
        QWidget* panel;
    } commands[] = {
        {"[Touche_F1]", "AC0111", demo->PicGate},
        {"[Touche_F2]", "AC0112", demo->Zarudiz},
        {"[Touche_F3]", "AC0111", demo->PictureReguleEnergie},
        {"[Touche_F4]", "AJ012", demo->PicJumper},
        {"[Touche_F6]", "AE011", demo->SelfDestruction},
    };
    for (const auto& command : commands) {
        demo->KBC_KeyPress(QStringLiteral(" ") + QLatin1String(command.key));
        EXPECT_EQ(visiblePanel(), nullptr) << command.key << " does nothing before " << command.upgrade;
    }
    demo->KBC_KeyPress(QStringLiteral(" [Touche_F5]"));
    EXPECT_EQ(visiblePanel(), demo->PicD3D) << "research is never gated";

    for (const auto& command : commands) {
        complete(command.upgrade);
        demo->KBC_KeyPress(QStringLiteral(" ") + QLatin1String(command.key));
        EXPECT_EQ(visiblePanel(), command.panel) << command.key;
    }
    // Buttons open panels too, and a newly opened panel replaces the one shown.
    emit demo->bouton4->Click();
    EXPECT_EQ(visiblePanel(), demo->PicD3D);
    emit demo->bouton2->Click();
    EXPECT_EQ(visiblePanel(), demo->PicGate);
}

// Checks each button's caption, colour and place in the column, and that a click opens its panel
// only once its upgrade is done.
TEST_F(MainScreenTest, TheButtonColumnTopToBottomWithItsCaptionsThemesPanelsAndResearch) {
    const struct {
        Bouton* button;
        const char* caption;
        int colorr; // 1 blue, 2 red
        QWidget* panel;
        const char* upgrade; // nullptr: never gated
    } column[] = {
        {demo->bouton2, "OrbaLune", 1, demo->PicGate, "AC0111"},
        {demo->bouton3, "Energie", 1, demo->Zarudiz, "AC0112"},
        {demo->bouton6, "Gestion Stock", 1, demo->PictureReguleEnergie, "AC0111"},
        {demo->bouton7, "Rerava Vodudis", 1, demo->PicJumper, "AJ012"},
        {demo->bouton4, "Améliorations", 1, demo->PicD3D, nullptr},
        {demo->bouton5, "Auto-Destruct", 2, demo->SelfDestruction, "AE011"},
        {demo->bouton1, "Quitter", 2, nullptr, nullptr},
    };
    // Starts below zero so that the first button passes at any y.
    int above = -1;
    for (const auto& row : column) {
        const std::string name = row.caption;
        EXPECT_EQ(row.button->Caption(), QString::fromUtf8(row.caption)) << name;
        EXPECT_EQ(row.button->Colorr(), row.colorr) << name;
        EXPECT_GT(row.button->y(), above) << name << " sits under the one before";
        above = row.button->y();
        if (!row.panel) continue;

        // Going back to research first means a click that opens nothing leaves PicD3D visible.
        emit demo->bouton4->Click(); // research, the one panel always open
        QTest::mouseClick(row.button, Qt::LeftButton, {}, row.button->rect().center());
        // bouton6 shares AC0111 with bouton2, so by its row the upgrade is done and it opens on
        // the first click.
        if (row.upgrade && !IsAmelioDone(QString::fromLatin1(row.upgrade))) {
            EXPECT_EQ(visiblePanel(), demo->PicD3D) << name << " waits for " << row.upgrade;
            complete(row.upgrade);
            QTest::mouseClick(row.button, Qt::LeftButton, {}, row.button->rect().center());
        }
        EXPECT_EQ(visiblePanel(), row.panel) << name;
    }
    // Quitter's click, which ends the game, is the quit's own test below.
}

TEST_F(MainScreenTest, TheHangarListsTheCityAndTheSelfDestructTakesTheKeys) {
    complete("AJ012");
    complete("AE011");
    // The hangar's city list stays empty until the hangar is opened, and then holds the 6 goods.
    EXPECT_EQ(demo->Hangar->SSCity->ItemCount(), 0);
    emit demo->bouton7->Click();
    EXPECT_EQ(demo->Hangar->SSCity->ItemCount(), 6) << "the city's goods, listed when the hangar opens";
    emit demo->bouton5->Click();
    // Opening the self-destruct gives it keyboard focus.
    EXPECT_EQ(demo->focusWidget(), demo->SelfDestruction);
}

// Key strings hold one entry per pressed key; two keys at once, F11, F12, letters and the empty
// string run nothing, and only a single arrow reaches the gate.
TEST_F(MainScreenTest, ChordsAndOtherKeysRunNoCommandAndTheArrowsReachTheGate) {
    QStringList gate;
    demo->Hooks.ShieldKey = [&] { gate << "shield"; };
    demo->Hooks.EngageKey = [&] { gate << "engage"; };
    for (const char* keys : {" [Touche_F5] [Touche_A]", " [Touche_F11]", " [Touche_F12]", " [Touche_A]",
                             " [Touche_Z]", " [Touche_E]", "", " [Touche_BAS] [Touche_GAUCHE]"})
        demo->KBC_KeyPress(QLatin1String(keys));
    EXPECT_EQ(visiblePanel(), nullptr);
    EXPECT_TRUE(gate.isEmpty());
    demo->KBC_KeyPress(QStringLiteral(" [Touche_GAUCHE]"));
    demo->KBC_KeyPress(QStringLiteral(" [Touche_BAS]"));
    EXPECT_EQ(gate, (QStringList{"shield", "engage"}));
}

// Only the exact upper-case CLEAR empties the log; any other text, "clear" included, is added as a
// line.
TEST_F(MainScreenTest, TheLogAddsLinesAndOnlyTheExactClearEmptiesIt) {
    demo->DispLog(QStringLiteral("CLEAR"));
    demo->DispLog(QStringLiteral("Numero = 1"));
    demo->DispLog(QStringLiteral("clear"));
    // The stored text puts CRLF before each line, while the widget shows plain newlines.
    EXPECT_EQ(demo->Log().Text(), QStringLiteral("\r\nNumero = 1\r\nclear"));
    EXPECT_EQ(demo->TxtLog->toPlainText(), QStringLiteral("\nNumero = 1\nclear"));
    demo->DispLog(QStringLiteral("CLEAR"));
    EXPECT_EQ(demo->Log().Text(), QString());
    EXPECT_EQ(demo->TxtLog->toPlainText(), QString());
}

// Past MaxLines the oldest lines are dropped: after MaxLines + 10 lines the first kept is "ligne
// 10".
TEST_F(MainScreenTest, TheLogKeepsItsNewestLinesAndShowsTheLast) {
    for (int i = 0; i < EventLog::MaxLines + 10; ++i)
        demo->DispLog(QStringLiteral("ligne %1").arg(i));
    ASSERT_EQ(demo->Log().Lines().size(), std::size_t(EventLog::MaxLines));
    EXPECT_EQ(demo->Log().Lines().front(), QStringLiteral("ligne 10"));
    EXPECT_EQ(demo->Log().Lines().back(), QStringLiteral("ligne %1").arg(EventLog::MaxLines + 9));
    EXPECT_EQ(demo->TxtLog->document()->blockCount(), EventLog::MaxLines);
    EXPECT_TRUE(demo->TxtLog->textCursor().atEnd()) << "the caret follows the newest line";
}

TEST_F(MainScreenTest, ADoubleClickOnTheLogRevealsTheCommandLine) {
    EXPECT_TRUE(demo->cheet->isHidden());
    EXPECT_EQ(demo->TxtLog->height(), 98); // 1470 twips
    QTest::mouseDClick(demo->TxtLog->viewport(), Qt::LeftButton);
    EXPECT_TRUE(demo->cheet->isVisible());
    // Revealing the command line shrinks the log to make room.
    EXPECT_EQ(demo->TxtLog->height(), 85); // 1275 twips
}

// Commands are matched after trimming and without regard to case; the boost sets the research
// timer to 10 and its opposite sets it back to 1000; near misses such as "help me" or a trailing
// "!" get no answer.
TEST_F(MainScreenTest, CheatCommandsAnswerInTheLogAndActOnResearchAndTheGate) {
    Timer& clock = *demo->Research->TmrAmelio;
    const struct {
        const char* typed;
        QStringList lines;
        int interval;
    } commands[] = {
        {"intrus venko tout rapid boosts",
         {"[X] Venko à piraté le système les améliorations vont plus vite !"},
         10},
        {"  INTRUS Venko rapid boosts ",
         {"[X] Venko à piraté le système les améliorations n'accèler plus !"},
         1000},
        {"tyyphg ffya",
         {"[X] T'as vraiment cru qu'il y aurai de l'aide ici ! lol ! enfin force un peu!"},
         1000},
        {" HELP ", {"[X] ici on pirate donc tape : \"tyyphg ffya\" !"}, 1000},
        {"help me", {}, 1000},
        {"intrus venko tout rapid boosts!", {}, 1000},
    };
    for (const auto& command : commands) {
        demo->DispLog(QStringLiteral("CLEAR"));
        type(QString::fromUtf8(command.typed));
        EXPECT_EQ(demo->cheet->text(), QString()) << "the box is emptied";
        // Each list starts with the empty entry that the preceding CLEAR leaves.
        EXPECT_EQ(logLines(), QStringList{QString()} + command.lines) << command.typed;
        EXPECT_EQ(clock.Interval(), command.interval) << command.typed;
    }

    // This command opens the gate panel for the moment without completing AC0111, so F1 stays
    // gated afterwards.
    type(QStringLiteral("intrus kolar ouvre portails"));
    EXPECT_EQ(visiblePanel(), demo->PicGate) << "without AC0111";
    EXPECT_EQ(logLines().last(), QStringLiteral("[X] Les Vizer ont acces a la Orbalune !"));
    emit demo->bouton4->Click();
    demo->KBC_KeyPress(QStringLiteral(" [Touche_F1]"));
    EXPECT_EQ(visiblePanel(), demo->PicD3D) << "F1 still asks for the upgrade";
}

// The help takes 1200 in all; an event due at 600 lands between its first line and the rest, which
// shows the help yields to the game while it waits.
TEST_F(MainScreenTest, TheHelpWaitsBetweenItsLinesWhileTheGameGoesOn) {
    demo->DispLog(QStringLiteral("CLEAR"));
    Scheduler::instance().after(600, [this] { demo->DispLog(QStringLiteral("[ENERGIE] pendant l'aide")); });
    const qint64 start = Scheduler::instance().now();
    type(QStringLiteral("kehcka adpxa ezkx"));
    EXPECT_EQ(Scheduler::instance().now() - start, 1200);
    EXPECT_EQ(logLines(), (QStringList{
                              QString(),
                              "[X] ok ok , voila l'aide : ...",
                              "[ENERGIE] pendant l'aide",
                              "[X][X][X] AIDE AU PIRATAGE VELMORIS [X][X][X]",
                              "[X] Il existe trois code pour le moment : [X]",
                              "[X]  <<<intrus venko tout rapid boosts>>> [X]",
                              "[X]  <<<intrus venko rapid boosts>>> [X]",
                              "[X]  <<<intrus kolar ouvre portails>>> [X]",
                              "[X] enlève les <<<>>> et tu as les codes [X]",
                          }));
}

// The switch and its lamp both start at 1; each click toggles the effects and the lamp together.
TEST_F(MainScreenTest, TheSoundSwitchTurnsTheEffectsAndTheLampOffAndOn) {
    EXPECT_EQ(demo->IntSound->Switch(), 1);
    EXPECT_EQ(demo->LightSound->Switch(), 1);
    QTest::mouseClick(demo->IntSound, Qt::LeftButton);
    EXPECT_EQ(demo->IntSound->Switch(), 0);
    EXPECT_FALSE(demo->Sound->Active());
    EXPECT_EQ(demo->LightSound->Switch(), 0);
    QTest::mouseClick(demo->IntSound, Qt::LeftButton);
    EXPECT_TRUE(demo->Sound->Active());
    EXPECT_EQ(demo->LightSound->Switch(), 1);
}

// The desktop's close of the window, as the window system delivers it to the screen.
struct DesktopClose : frmDemo {
    using frmDemo::closeEvent;
};

// Each of the three ways to quit saves the player, restores the desktop's mode and ends once; the
// saves are then reloaded to prove what was written.
TEST_F(MainScreenTest, QuitterEscapeAndTheDesktopsCloseSaveThePlayerRestoreTheDisplayAndEnd) {
    for (const char* way : {"Quitter", "Escape", "close"}) {
        SCOPED_TRACE(way);
        QDir(folder.path("Save")).removeRecursively();
        program.ends = 0;
        display.changes.clear();
        // Enters the game mode so that the quit has a desktop mode to restore.
        Module_Res::EnterGameDisplay();
        AmelioTable.setState(0, S::Researching);
        AmelioTable.setSeconds(0, 42);
        JumperFleet(6).Cargo[0] = {2, 7, 0};
        if (way == std::string("Quitter")) {
            EXPECT_THROW(emit demo->bouton1->Click(), ProgramEnded);
        } else if (way == std::string("Escape")) {
            EXPECT_THROW(demo->KBC_KeyPress(QStringLiteral(" [Touche_Echap]")), ProgramEnded);
        } else {
            QCloseEvent close;
            // The using declaration in DesktopClose makes the protected closeEvent reachable, and
            // the member pointer calls it on the frmDemo itself.
            void (frmDemo::*closeEvent)(QCloseEvent*) = &DesktopClose::closeEvent;
            EXPECT_THROW((demo.get()->*closeEvent)(&close), ProgramEnded);
        }
        EXPECT_EQ(program.ends, 1);
        EXPECT_EQ(display.changes, (QStringList{"1024x768x24", "1280x1024x24"}))
            << "the desktop's size again";

        // Clears the live state, so matching values can only come from the saves.
        AmelioTable.assign({});
        JumperFleet(6) = {};
        ASSERT_TRUE(LoadAmelioSave(QStringLiteral("Alpha")));
        EXPECT_EQ(AmelioTable[0].State, S::Researching);
        EXPECT_EQ(AmelioTable[0].Seconds, 42);
        EXPECT_EQ(LoadJumper(6, QStringLiteral("Alpha")).Cargo[0].Amount, 7);
        EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// A save that fails at Quitter is the player's to weigh: go back to the game (and free some room),
// or quit and lose what the last save lacks.
TEST_F(MainScreenTest, AFailedSaveAtQuitterAsksWhetherToQuitAnywayOrGoBackToTheGame) {
    IniSetString("GENERAL", "RES", "0", folder.path("Config/OVS.ovss"));
    // A file where the player's folder belongs makes the save fail.
    folder.write("Save/Alpha", "a file where the player's folder should be");
    // Cancel means going back to the game: nothing ends.
    dialogs.msgAnswers = {MsgResult::Cancel};
    demo->QuitGame();
    EXPECT_EQ(program.ends, 0) << "back to the game";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Échec de la sauvegarde"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::QuitOrBack);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("La partie n'a pas pu être sauvegardée : le disque est peut-être plein")));

    dialogs.msgAnswers = {MsgResult::Ok};
    // Ok means quit anyway; the display is left unchanged and the file in the way is left
    // untouched.
    EXPECT_THROW(demo->KBC_KeyPress(QStringLiteral("[Touche_Echap]")), ProgramEnded);
    EXPECT_EQ(program.ends, 1) << "quit anyway";
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(display.changes.isEmpty());
    EXPECT_EQ(folder.read("Save/Alpha"), "a file where the player's folder should be");
}

TEST_F(MainScreenTest, AnEndInsideAWaitUnwindsItAndNothingInterruptedCarriesOn) {
    // Escape, held long enough for the watcher, lands during the help's pause.
    demo->KBC->setSurveillance(true);
    Scheduler::instance().after(300, [this] { QTest::keyPress(demo.get(), Qt::Key_Escape); });
    demo->DispLog(QStringLiteral("CLEAR"));
    demo->cheet->setText(QStringLiteral("kehcka adpxa ezkx"));
    // Entered straight into the handler: an end must not unwind through Qt's event delivery.
    EXPECT_THROW(demo->cheet_KeyDown(13), ProgramEnded);
    EXPECT_EQ(program.ends, 1);
    // Only the help's first line was written before the end came during its pause, yet the player
    // was still saved.
    EXPECT_EQ(logLines(), (QStringList{QString(), "[X] ok ok , voila l'aide : ..."}))
        << "the rest of the help never comes";
    EXPECT_TRUE(folder.exists("Save/Alpha/amelio.ovssp"));
}

// A second request for the ending while the video plays is ignored; auto.avi plays once and
// nothing is saved.
TEST_F(MainScreenTest, TheSelfDestructEndingPlaysItsVideoOnceAndEndsWithoutSaving) {
    ScriptedVideos videos;
    videos.endAfterMs = 5000;
    int asked = 0;
    Scheduler::instance().after(1000, [&] {
        ++asked;
        demo->FIN_AVEC_AUTODESTRUCTION(); // the power tick asks again while the video plays
    });
    EXPECT_THROW(demo->FIN_AVEC_AUTODESTRUCTION(), ProgramEnded);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(program.ends, 1);
    EXPECT_FALSE(demo->isVisible());
    ASSERT_EQ(videos.log.filter("play").size(), 1);
    EXPECT_TRUE(videos.log.filter("play")[0].endsWith("Movies/auto.avi"))
        << videos.log.join(" | ").toStdString();
    EXPECT_FALSE(folder.exists("Save/Alpha")) << "the ending saves nothing";
    // The ending leaves the video form open, so the test frees it.
    delete Mod_Video::VideoForm(); // the end left it open
}

// Reads AUTOSAVE in minutes: spaces are trimmed, 0 means never, a huge value is held to 1440, and
// a missing, negative or non-numeric value gives 5.
TEST(AutoSaveSetting, MinutesOfPlayZeroForNeverAndTheDefaultForAnythingElse) {
    GameFolder folder;
    folder.makeDir("Config");
    const std::pair<const char*, int> cases[] = {
        {nullptr, 5}, {"2", 2},     {"0", 0},     {" 12 ", 12}, {"99999999999", 24 * 60},
        {"-3", 5},    {"trois", 5}, {"5 min", 5},
    };
    for (const auto& [value, minutes] : cases) {
        IniSetString("GENERAL", "AUTOSAVE", value ? QString::fromLatin1(value) : QString(),
                     folder.path("Config/OVS.ovss"));
        EXPECT_EQ(GameSettings::AutoSaveMinutes(), minutes) << (value ? value : "missing");
    }
}

// The autosave fires on every interval of play, writes all three files or none, and stops once the
// self-destruct count has started.
TEST_F(MainScreenTest, TheAutosaveKeepsThePlayerEveryFewMinutesUntilTheSelfDestructsCountStarts) {
    folder.makeDir("Config");
    const QString config = folder.path("Config/OVS.ovss");
    const auto savedLines = [this] { return logLines().filter(QStringLiteral("[SAUVEGARDE]")); };
    const auto saves = [this] {
        return folder.read("Save/Alpha/amelio.ovssp") + folder.read("Save/Alpha/City.ovssp") +
               folder.read("Save/Alpha/Jumper.ovssp");
    };
    IniSetString("GENERAL", "AUTOSAVE", "0", config);
    demo->StartAutoSave();
    Pause(30 * 60 * 1000);
    EXPECT_FALSE(folder.exists("Save/Alpha")) << "0: never";

    IniSetString("GENERAL", "AUTOSAVE", "2", config);
    demo->StartAutoSave();
    ASSERT_TRUE(StartAmelio(QStringLiteral("AC0111"))); // a minute of research
    JumperFleet(6).Cargo[0] = {2, 7, 0};
    // One millisecond before two minutes nothing is saved; at exactly two minutes the save exists
    // and the minute of research has completed.
    Pause(2 * 60 * 1000 - 1);
    EXPECT_FALSE(folder.exists("Save/Alpha"));
    Pause(1);
    const std::vector<AmelioRecord> research = AmelioTable.records();
    ASSERT_TRUE(LoadAmelioSave(QStringLiteral("Alpha"))) << "saved after two minutes of play";
    EXPECT_EQ(AmelioTable.records(), research);
    EXPECT_EQ(stateOf("AC0111"), S::Completed);
    EXPECT_EQ(LoadJumper(6, QStringLiteral("Alpha")).Cargo[0].Amount, 7);
    EXPECT_EQ(savedLines(), QStringList{AutoSave::SavedLine});

    // A save that cannot be written says so, replaces none of the three files, and the next one is
    // tried as usual.
    QFile::remove(folder.path("Save/Alpha/City.ovssp"));
    // A directory in place of City.ovssp makes writing fail; the failure is logged and none of the
    // three files change.
    folder.makeDir("Save/Alpha/City.ovssp");
    const QByteArray kept = saves();
    JumperFleet(6).Cargo[0] = {2, 8, 0};
    Pause(2 * 60 * 1000);
    EXPECT_EQ(savedLines().last(), AutoSave::FailedLine);
    EXPECT_EQ(saves(), kept) << "the research and the jumpers of the failed set stay as they were";
    // With the path clear again, the next interval saves normally, giving the third save line.
    QDir(folder.path("Save/Alpha/City.ovssp")).removeRecursively();
    Pause(2 * 60 * 1000);
    EXPECT_EQ(savedLines().size(), 3);
    EXPECT_EQ(LoadCityStock(QStringLiteral("Alpha")), DefaultCityStock());

    // Codes, a time, LANCER and at once ANNULER: the count has started, and the city's end must find
    // the saves of before it, however long the pause.
    SelfDestructConsole& console = demo->SelfDestruction->Console();
    for (const QChar c : SelfDestructConsole::Code1 + SelfDestructConsole::Code2)
        console.KeyPress(c.unicode());
    console.ValidCode();
    console.setTimeText(QStringLiteral("00 : 05 : 00"));
    // Three clicks leave the count started but paused, showing LANCER; from then on twenty minutes
    // pass with no save.
    for (int click = 0; click < 3; ++click)
        console.LblSDButton_Click();
    ASSERT_EQ(console.ButtonCaption(), SelfDestructConsole::Lancer) << "paused";
    const QByteArray beforeTheCount = saves();
    JumperFleet(6).Cargo[0] = {2, 9, 0};
    Pause(20 * 60 * 1000);
    EXPECT_EQ(saves(), beforeTheCount);
    EXPECT_EQ(savedLines().size(), 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Checks the scene's size, the placement of the panels, log, buttons and message line against
// MainScreenLayout, along with the fixed captions and the window title.
TEST_F(MainScreenTest, EveryPartSitsOnTheSceneWhereItsArtExpectsIt) {
    namespace Layout = MainScreenLayout;
    EXPECT_EQ(demo->Scene()->size(), Layout::Scene);
    EXPECT_EQ(demo->PicGate->geometry(), Layout::Panels);
    EXPECT_EQ(demo->TxtLog->geometry(), Layout::TxtLog);
    EXPECT_EQ(demo->bouton2->pos(), QPoint(Layout::ButtonLeft, Layout::ButtonY(0)));
    EXPECT_EQ(demo->bouton1->pos(), QPoint(Layout::ButtonLeft, Layout::ButtonY(6)));
    EXPECT_EQ(demo->bouton5->Colorr(), 2);
    EXPECT_EQ(demo->bouton4->Colorr(), 1);
    EXPECT_EQ(demo->CtrlMsgBox->mapTo(demo->Scene(), QPoint(0, 0)), Layout::MessageLine.topLeft());
    EXPECT_EQ(demo->EnrDispo->text(), QStringLiteral("Energie Disponible : "));
    EXPECT_EQ(demo->EnrUsing->text(), QStringLiteral("Energie Utilisée : "));
    EXPECT_EQ(demo->windowTitle(), QStringLiteral("OVS:Le Jeu"));
}

} // namespace
} // namespace ovs::test
