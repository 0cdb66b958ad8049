/*
 * Tests the player roster screen, FrmLoadPlayer, against a temporary game folder. RecordingDialogs
 * answers prompts and keeps the messages shown. RecordingProgram counts program ends and is
 * installed through a Seam scope. Form_Load is called first, or again to reload; it reads the
 * settings and the roster, creates missing folders and removes leftover temporaries. After it,
 * clicks on the option boxes write Config/OVS.ovss at once, and adding, launching or deleting a
 * player goes through the dialogs. Results are read from the files, the widgets, CurrentPlayer and
 * the recorded dialogs.
 */
#include "runtime/Module_Ini.h"
#include "runtime/Program.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameState.h"
#include "shell/NewPlayer.h"
#include "shell/RosterLayout.h"
#include "support/GameFolder.h"
#include "support/SystemLanguage.h"
#include "widgets/PictureBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Counts each end of the program instead of ending anything.
class RecordingProgram : public Program {
public:
    ~RecordingProgram() override { ResetProgramEnding(); }
    void End() override { ++ends; }
    int ends = 0;
};

class RosterScreenTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    test::RecordingDialogs dialogs;
    RecordingProgram program;
    // Declared after program, so the scope is built after the program it holds and is destroyed
    // before it.
    Seam<Program>::Scoped programScope{program};
    // Initialised from folder, which is declared first, so the path is built inside the test's
    // game folder.
    QString config = folder.path("Config/OVS.ovss");

    void SetUp() override {
        folder.makeDir("Config");
        folder.writeCatalogue();
    }
    // The roster's raw bytes, for checks down to the line endings.
    QByteArray roster() const { return folder.read("Save/ListPlayer.ovspl"); }
};

TEST_F(RosterScreenTest, FirstStartMakesTheSaveFolderAndForbidsPlayWithFocusOnPlus) {
    FrmLoadPlayer form;
    form.resize(1024, 768);
    // Form_Load clears this flag, whatever an earlier game left in it.
    AcceleratedGateRunning = true; // as a game before this one left it
    form.Form_Load();
    EXPECT_FALSE(AcceleratedGateRunning);
    EXPECT_TRUE(folder.exists("Save"));
    // A first start writes a settings file holding only the renderer choice, set to 0.
    EXPECT_EQ(folder.read("Config/OVS.ovss"), "[GATE]\r\nRENDULOGICEL=0\r\n");
    EXPECT_EQ(form.LstPlayer->count(), 0);
    EXPECT_FALSE(form.OVSLunch->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.NewPlayer);
    EXPECT_FALSE(form.Picture1->isVisible());
    EXPECT_EQ(form.windowTitle(), "OVS:Selection du joueur");
    // The main picture is centred in the 1024 × 768 form.
    EXPECT_EQ(form.PicMain->geometry().center(), form.rect().center());
}

TEST_F(RosterScreenTest, OptionBoxesShowTheSettingsAndWriteTheTicksAtOnce) {
    folder.write("Config/OVS.ovss", "[GENERAL]\r\nRES=0\r\nFONDU=1\r\n[GATE]\r\nFPS=2\r\nRENDULOGICEL=1\r\n");
    FrmLoadPlayer form;
    form.Form_Load();
    EXPECT_EQ(form.FullScreen->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Fondu->checkState(), Qt::Checked);
    // FPS=2 is neither 0 nor 1, so the box shows the third, partial state.
    EXPECT_EQ(form.FPS->checkState(), Qt::PartiallyChecked) << "another value is shown as it is";
    // RENDULOGICEL=1 in the file reads back 0 after the load: each load resets the renderer choice
    // to the accelerated view.
    EXPECT_EQ(IniGetInt("GATE", "RENDULOGICEL", -1, config), 0);

    // Each click flips its setting and writes at once: RES 0 to 1, FONDU 1 to 0. FPS moves from
    // partial to checked and writes 1.
    form.FullScreen->click();
    form.FPS->click();
    form.Fondu->click();
    EXPECT_EQ(IniGetInt("GENERAL", "RES", -1, config), 1);
    EXPECT_EQ(IniGetInt("GATE", "FPS", -1, config), 1);
    EXPECT_EQ(IniGetInt("GENERAL", "FONDU", -1, config), 0);
}

TEST_F(RosterScreenTest, RendererBoxesAlwaysOpposeEachOtherAndReloadChoosesTheAcceleratedView) {
    FrmLoadPlayer form;
    form.Form_Load();
    EXPECT_TRUE(form.DDXGate->isChecked());
    EXPECT_FALSE(form.LOGGate->isChecked());

    form.LOGGate->click();
    EXPECT_FALSE(form.DDXGate->isChecked());
    EXPECT_EQ(IniGetInt("GATE", "RENDULOGICEL", -1, config), 1);
    form.DDXGate->click();
    EXPECT_FALSE(form.LOGGate->isChecked());
    EXPECT_EQ(IniGetInt("GATE", "RENDULOGICEL", -1, config), 0);
    // Clicking the box that is already ticked unticks it, which ticks the other one, so exactly
    // one renderer is always chosen.
    form.DDXGate->click(); // unticking one ticks the other
    EXPECT_TRUE(form.LOGGate->isChecked());
    EXPECT_EQ(IniGetInt("GATE", "RENDULOGICEL", -1, config), 1);

    // A reload puts the choice back to the accelerated view, as in the previous test.
    form.Form_Load();
    EXPECT_TRUE(form.DDXGate->isChecked());
    EXPECT_FALSE(form.LOGGate->isChecked());
    EXPECT_EQ(IniGetInt("GATE", "RENDULOGICEL", -1, config), 0);
}

// The roster's face in one colour, as the build would draw it in one language.
QByteArray face(Qt::GlobalColor colour) {
    // A PNG the size of the roster panel, filled with one colour, so the pixel at (10, 10) of the
    // shown picture tells which language's face is in use.
    QImage image(RosterLayout::Panel, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(RosterScreenTest, TheLanguageBoxesShowTheSettingOrTheSystemsAndAChoiceShowsOnTheRosterAtOnce) {
    // The French face sits in the main Interface folder and the English one under Lang/en.
    folder.write("Interface/Roster/pMain.png", face(Qt::darkRed));
    folder.write("Lang/en/Interface/Roster/pMain.png", face(Qt::darkBlue));
    const auto shown = [](const FrmLoadPlayer& form) {
        return form.PicMain->Picture().toImage().pixelColor(10, 10);
    };
    // The tests' system speaks French; a value that names no language leaves the choice to it.
    folder.write("Config/OVS.ovss", "[GENERAL]\r\nLANGUE=klingon\r\n");
    FrmLoadPlayer form;
    form.Form_Load();
    EXPECT_TRUE(form.LangueFr->isChecked());
    EXPECT_FALSE(form.LangueEn->isChecked());
    EXPECT_EQ(IniGetString("GENERAL", "LANGUE", "", config), "klingon")
        << "showing the choice writes nothing";
    EXPECT_EQ(shown(form), QColor(Qt::darkRed));

    // Choosing English writes "en" and swaps the face without a reload.
    form.LangueEn->click();
    EXPECT_FALSE(form.LangueFr->isChecked());
    EXPECT_EQ(IniGetString("GENERAL", "LANGUE", "", config), "en");
    EXPECT_EQ(shown(form), QColor(Qt::darkBlue)) << "the roster speaks English at once";
    form.LangueEn->click(); // unticking one ticks the other
    EXPECT_TRUE(form.LangueFr->isChecked());
    EXPECT_EQ(IniGetString("GENERAL", "LANGUE", "", config), "fr");
    EXPECT_EQ(shown(form), QColor(Qt::darkRed));

    // No choice yet: an English system's roster opens in English, and the choice stays the system's.
    folder.write("Config/OVS.ovss", "[GENERAL]\r\nRES=1\r\n");
    // Sets the system's language to en-GB for the rest of the test, so the next form takes English
    // from the system.
    test::FixedSystemLanguages english({QStringLiteral("en-GB")});
    FrmLoadPlayer next;
    next.Form_Load();
    EXPECT_TRUE(next.LangueEn->isChecked());
    EXPECT_FALSE(next.LangueFr->isChecked());
    EXPECT_EQ(shown(next), QColor(Qt::darkBlue));
    // The "none" default comes back, so no language key was written.
    EXPECT_EQ(IniGetString("GENERAL", "LANGUE", "none", config), "none");
}

TEST_F(RosterScreenTest, NewPlayersAreListedAndStillThereInTheNextRun) {
    {
        FrmLoadPlayer form;
        form.Form_Load();
        // Each answer is used by the next prompt. The button click and a direct NewPlayer_Click
        // add a player the same way.
        dialogs.inputAnswers = {QString("Alpha")};
        form.NewPlayer->click();
        dialogs.inputAnswers = {QString("Beta")};
        form.NewPlayer_Click();
        EXPECT_EQ(form.LstPlayer->count(), 2);
        EXPECT_TRUE(form.OVSLunch->isEnabled());
        dialogs.inputAnswers = {std::nullopt};
        form.NewPlayer_Click();
        EXPECT_EQ(form.LstPlayer->count(), 2) << "a cancelled prompt adds nobody";
    }
    // The roster counts its players in NUM and numbers them from 1, with CRLF line endings.
    EXPECT_EQ(roster(), "[PLAYER]\r\nNUM=2\r\n1=Alpha\r\n2=Beta\r\n");
    FrmLoadPlayer next;
    next.Form_Load();
    ASSERT_EQ(next.LstPlayer->count(), 2);
    EXPECT_EQ(next.LstPlayer->item(1)->text(), "Beta");
}

TEST_F(RosterScreenTest, LaunchAndDeleteNeedASelectedPlayer) {
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=2\r\n1=Alpha\r\n2=Beta\r\n");
    FrmLoadPlayer form;
    form.Form_Load();
    // With no line picked, launch and delete both show the same information message.
    form.OVSLunch_Click();
    form.DelPlayer_Click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& shown : dialogs.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("Vous devez séléctionner un joueur pour lancer le jeu"));
        EXPECT_EQ(shown.title, QStringLiteral("Aucun joueur séléctionné"));
        EXPECT_EQ(shown.icon, MsgIcon::Information);
    }

    form.LstPlayer->setCurrentRow(1);
    form.OVSLunch_Click();
    EXPECT_EQ(CurrentPlayer, "Beta");
}

TEST_F(RosterScreenTest, DeleteAsksThenSaysItCannotAndRemovesNothing) {
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
    folder.makeDir("Save/Alpha");
    FrmLoadPlayer form;
    form.Form_Load();
    form.LstPlayer->setCurrentRow(0);

    // Cancel at the warning stops the delete before anything else is shown.
    dialogs.msgAnswers = {MsgResult::Cancel};
    form.DelPlayer->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Supprimer le joueur de cette liste ne permet plus de le relancer !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Suppression joueur !"));
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);

    // The second try adds two more messages, the last of them the refusal, and neither the roster
    // nor the player's folder changes.
    form.DelPlayer_Click();
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].text, QStringLiteral("Suppression impossible pour le moment !"));
    EXPECT_EQ(dialogs.messages[2].icon, MsgIcon::None);
    EXPECT_EQ(roster(), "[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n");
    EXPECT_TRUE(folder.exists("Save/Alpha"));
}

TEST_F(RosterScreenTest, PickingALineAllowsPlayAndTheHotAreasLightUp) {
    // NUM=1 asks for key 1, which the file lacks, so the line shows an error text in place of a
    // name.
    folder.write("Save/ListPlayer.ovspl", "[PLAYER]\r\nNUM=1\r\n2=orphan\r\n");
    FrmLoadPlayer form;
    form.Form_Load();
    EXPECT_EQ(form.LstPlayer->item(0)->text(), "Error load player");

    // Sends a plain move event to the widget, with no button held, to reach its hover handling.
    auto moveOver = [](QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    // With play forbidden, hovering the play area leaves the plain face. cacheKey compares the
    // exact pixmaps.
    form.OVSLunch->setEnabled(false);
    moveOver(form.Image1);
    EXPECT_EQ(form.PicMain->Picture().cacheKey(), form.pMain.cacheKey()) << "play not allowed yet";

    // A real click on the line allows play, so hovering the play and quit areas shows their lit
    // faces, and leaving them brings back the plain one.
    QTest::mouseClick(form.LstPlayer->viewport(), Qt::LeftButton, {},
                      form.LstPlayer->visualItemRect(form.LstPlayer->item(0)).center());
    EXPECT_TRUE(form.OVSLunch->isEnabled());
    moveOver(form.Image1);
    EXPECT_EQ(form.PicMain->Picture().cacheKey(), form.Jouer.cacheKey());
    moveOver(form.Image2);
    EXPECT_EQ(form.PicMain->Picture().cacheKey(), form.Quitter.cacheKey());
    moveOver(form.PicMain);
    EXPECT_EQ(form.PicMain->Picture().cacheKey(), form.pMain.cacheKey());

    // The end unwinds everything up to here; a test raises the hot area's click itself, since an
    // end must not unwind through the window system's event delivery.
    EXPECT_THROW(emit form.Image2->Click(), ProgramEnded);
    // ProgramEnded was thrown through the emit, and the program was ended once.
    EXPECT_EQ(program.ends, 1);
}

TEST_F(RosterScreenTest, ThePlayAreaLaunchesOnlyWhilePlayIsAllowed) {
    FrmLoadPlayer form;
    form.Form_Load();
    // An empty roster forbids play, so a click on the play area does nothing at all.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialogs.messages.empty()) << "an empty roster forbids play: not even the launch's message";

    ASSERT_TRUE(CreatePlayer(QStringLiteral("Alpha")));
    // Reloading picks up the player made by CreatePlayer and allows play.
    form.Form_Load();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(dialogs.messages.size(), 1u) << "play allowed: the launch asks for a line";
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Aucun joueur séléctionné"));

    form.LstPlayer->setCurrentRow(0);
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(CurrentPlayer, "Alpha");
    // A picked line launches that player with no new message.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(RosterScreenTest, ActivatingALineLaunchesThatPlayer) {
    FrmLoadPlayer form;
    form.Form_Load();
    CreatePlayer("Alpha");
    CreatePlayer("Beta");
    form.Form_Load();
    const QRect line = form.LstPlayer->visualItemRect(form.LstPlayer->item(0));
    QTest::mouseClick(form.LstPlayer->viewport(), Qt::LeftButton, {}, line.center());
    // A double click on a line launches its player, with no message about a missing selection.
    QTest::mouseDClick(form.LstPlayer->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(CurrentPlayer, "Alpha");
    EXPECT_TRUE(dialogs.messages.empty());
}

// A click on an option box leaves the keyboard on the list: Entrée still launches the player picked,
// and the roster's window, never shown again, is given back to the window system.
TEST_F(RosterScreenTest, EnterLaunchesThePickedPlayerAfterAClickOnAnOption) {
    FrmLoadPlayer form;
    form.show();
    form.Form_Load();
    ASSERT_NE(form.windowHandle(), nullptr);
    CreatePlayer("Alpha");
    form.Form_Load();
    const QRect line = form.LstPlayer->visualItemRect(form.LstPlayer->item(0));
    QTest::mouseClick(form.LstPlayer->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_EQ(form.focusWidget(), form.LstPlayer);
    for (QCheckBox* box : {form.Fondu, form.LOGGate, form.LangueFr})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_EQ(form.focusWidget(), form.LstPlayer);
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(CurrentPlayer, "Alpha");
    // After the launch the roster's window has no native window any more.
    EXPECT_EQ(form.windowHandle(), nullptr);
}

} // namespace
} // namespace ovs

namespace ovs {
namespace {

// A roster or settings file saved by an editor in UTF-16: the screen says which file to save again,
// rather than showing an empty list, and leaves both files as they are.
TEST_F(RosterScreenTest, ARosterOrSettingsInAnotherEncodingIsReportedAndLeftAlone) {
    // Writes the little-endian byte-order mark, then the text's UTF-16 code units as raw bytes,
    // two per character.
    const auto utf16 = [](const QString& text) {
        return QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    const QByteArray players = utf16(QStringLiteral("[PLAYER]\r\nNUM=1\r\n1=Alpha\r\n"));
    const QByteArray settings = utf16(QStringLiteral("[GATE]\r\nFPS=1\r\n"));
    folder.write("Save/ListPlayer.ovspl", players);
    folder.write("Config/OVS.ovss", settings);
    FrmLoadPlayer form;
    form.Form_Load();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // Each file gets its own message, naming its path with Windows separators, under the same
    // title.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("La liste des joueurs (Save\\ListPlayer.ovspl) est endommagée.")));
    EXPECT_TRUE(
        dialogs.messages[1].text.startsWith(QStringLiteral("La configuration du jeu (Config\\OVS.ovss)")));
    for (const auto& message : dialogs.messages)
        EXPECT_EQ(message.title, QStringLiteral("Fichier endommagé"));
    EXPECT_EQ(form.LstPlayer->count(), 0);
    // Both files keep their exact bytes, so the load rewrote neither of them.
    EXPECT_EQ(roster(), players);
    EXPECT_EQ(folder.read("Config/OVS.ovss"), settings);
}

// What a game killed halfway leaves, and what it must never take for its own: the start removes the
// first and touches none of the second, the player's own copies among them.
TEST_F(RosterScreenTest, TheStartRemovesTheGamesOwnLeftoverTemporariesOnly) {
    // Names the start removes: a game file's name followed by ".ovs-tmp-" and six characters,
    // under Save, Config, Planet or at the top. Besides those, it also removes "*.tmp" planet
    // files and ".ovs-" files with six characters.
    const char* leftovers[] = {
        "Save/Alpha/amelio.ovssp.ovs-tmp-rzJiEN",
        "Save/Alpha/City.ovssp.ovs-tmp-a1B2c3",
        "Save/ListPlayer.ovspl.ovs-tmp-AbCdEf",
        "Save/Creation.ovspl.ovs-tmp-zzzzzz",
        "Config/OVS.ovss.ovs-tmp-XyZabc",
        "Planet/PJW-OQI.tmp",
        "Planet/P-10-YK3.tmp",
        "Planet/PJW-OQI.ovsp.ovs-tmp-kLmNoP",
        "tmp.tmp.ovs-tmp-000000",
        ".ovs-hdKUNE",
        "Save/.ovs-AAAAAA",
    };
    // Names that look close but stay: seven characters after the marker (abcdefg), other suffixes
    // such as .before or .a1B2c3, a temporary under Interface, the planet readme.tmp, and a .tmp
    // outside Planet.
    const char* kept[] = {
        "Save/Alpha/amelio.ovssp",
        "Save/Alpha/City.ovssp.before",
        "Save/Alpha/City.ovssp.a1B2c3",
        "Save/Alpha/City.ovssp.ovs-tmp-abcdefg",
        "Save/ListPlayer.ovspl.backup",
        "Planet/PJW-OQI.ovsp.copy01",
        "Save/amelio.ovss",
        "Config/Sound.ovss",
        "Planet/PJW-OQI.ovsp",
        "Planet/readme.tmp",
        "tmp.tmp",
        "Interface/City.ovssp.ovs-tmp-abcdef",
        "elsewhere/PJW-OQI.tmp",
    };
    for (const char* file : leftovers)
        folder.write(file, "left over");
    for (const char* file : kept)
        folder.write(file, "kept");
    // A folder under a temporary's name stays; a link under one goes, never what it leads to; a link
    // in place of a player's folder is no player's folder.
    folder.makeDir("Save/Alpha/Jumper.ovssp.ovs-tmp-abcdef");
    // The link's name is that of a planet temporary. The start removes the link itself, while its
    // target, elsewhere/PJW-OQI.tmp, stays in the kept list.
    ASSERT_TRUE(
        QFile::link(folder.path("elsewhere/PJW-OQI.tmp"), folder.path("Planet/PJW-OQI.tmp.ovs-tmp-linked")));
    // Save/Linked leads to elsewhere. The temporary written there stays, so the start does not
    // treat a linked folder as a player's folder.
    ASSERT_TRUE(QFile::link(folder.path("elsewhere"), folder.path("Save/Linked")));
    folder.write("elsewhere/City.ovssp.ovs-tmp-abcdef", "kept");

    FrmLoadPlayer form;
    form.Form_Load();
    for (const char* file : leftovers)
        EXPECT_FALSE(folder.exists(file)) << file;
    for (const char* file : kept)
        EXPECT_EQ(folder.read(file), "kept") << file;
    EXPECT_TRUE(QFileInfo(folder.path("Save/Alpha/Jumper.ovssp.ovs-tmp-abcdef")).isDir());
    // Checks that the planet temporary's link itself was removed.
    EXPECT_FALSE(QFileInfo(folder.path("Planet/PJW-OQI.tmp.ovs-tmp-linked")).isSymLink());
    EXPECT_EQ(folder.read("elsewhere/City.ovssp.ovs-tmp-abcdef"), "kept");
}

} // namespace
} // namespace ovs
