/*
 * Tests the loading screen, frmSplash, which runs a timed series of startup steps and then hands
 * over a main screen, frmDemo. The fixture writes settings into Config/OVS.ovss inside a
 * GameFolder, records dialogs through RecordingDialogs and display mode changes through
 * FakeDisplay, and measures every duration on the Scheduler's clock. Each test writes its settings
 * first and then calls Form_Load, which runs the whole sequence before it returns. The tests then
 * check the labels, the progress bar, the main screen's hooks in the order they were called, the
 * messages shown and the gate renderer that was chosen.
 */
#include "engine/GateD2D.h"
#include "engine/KeyBoardControl.h"
#include "gate/AddressBookDrawer.h"
#include "gate/CartoucheOBV.h"
#include "gate/GateRoom.h"
#include "gate/GateSoftwareView.h"
#include "media/Sound.h"
#include "runtime/Module_Ini.h"
#include "runtime/Random.h"
#include "runtime/Scheduler.h"
#include "runtime/Translation.h"
#include "runtime/mod_dodo.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/NewPlayer.h"
#include "shell/Version.h"
#include "shell/frmDemo.h"
#include "shell/frmSplash.h"
#include "support/ClippedTexts.h"
#include "support/EndingProgram.h"
#include "support/GameFolder.h"
#include "support/RecordingGraphics.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

namespace ovs::test {
namespace {

// A Random whose Rnd returns r every time, so a picture drawn at random during loading can be
// predicted from r.
class FixedRandom : public Random {
public:
    // r is declared before scope_, so it is set before this object is installed through the seam;
    // the seam is released when the FixedRandom is destroyed.
    explicit FixedRandom(double r) : r(r), scope_(*this) {}
    double Rnd() override { return r; }
    double r;

private:
    Seam<Random>::Scoped scope_;
};

class LoadingTest : public ::testing::Test {
protected:
    // Creates Config so that set can write OVS.ovss.
    void SetUp() override { folder.makeDir("Config"); }
    void set(const char* section, const char* key, const char* value) {
        IniSetString(section, key, value, folder.path("Config/OVS.ovss"));
    }
    // Durations are read from the Scheduler rather than wall time, so pauses come out as exact
    // sums such as 9 * 500 + 1600.
    static qint64 now() { return Scheduler::instance().now(); }
    // Runs the whole sequence; the main screen it leaves, and how long it took.
    std::unique_ptr<frmDemo> load(qint64* took = nullptr) {
        const qint64 start = now();
        splash.Form_Load();
        if (took) *took = now() - start;
        // Hands ownership of the frmDemo that the loading built to the caller.
        return splash.takeMainScreen();
    }

    GameFolder folder;
    RecordingDialogs dialogs;
    FakeDisplay display;
    frmSplash splash;
};

TEST_F(LoadingTest, StepsComeInOrderWithTheirTextsProgressAndPauses) {
    set("GENERAL", "WaitLoad", "100");
    // Both labels already hold these texts before Form_Load runs.
    EXPECT_EQ(splash.Label2->text(), QStringLiteral("Chargement en cours : "));
    EXPECT_EQ(splash.Label3->text(), QStringLiteral("Chargement des fichiers textures ..."));
    QStringList seen;
    // Records the clock, the progress, the step label, whether sound is active and whether the
    // keyboard is watched at each hook, so the order and the timing are checked as a single list.
    const auto note = [&](const char* what, const frmDemo& demo) {
        seen << QStringLiteral("%1 @%2 %3 [%4] sound=%5 keys=%6")
                    .arg(QLatin1String(what))
                    .arg(now())
                    .arg(splash.ProgressBar1->value())
                    .arg(splash.Label3->text())
                    .arg(demo.Sound->Active())
                    .arg(demo.KBC->Surveillance());
    };
    // Runs once the main screen exists and before its startup hooks are used; the lambdas replace
    // each step with a record of it.
    splash.OnMainScreenLoaded = [&](frmDemo& demo) {
        note("loaded", demo);
        demo.Hooks.StartGateView = [&] {
            note("gate view", demo);
            // Reporting that the gate view started leads to the accelerated path, so "render once"
            // follows.
            return true;
        };
        demo.Hooks.UseGateView = [&](bool twice) { note(twice ? "render twice" : "render once", demo); };
        demo.Hooks.PrepareAddressBook = [&] { note("address book", demo); };
        demo.Hooks.LaunchPowerPlant = [&] { note("power plant", demo); };
        demo.Hooks.SwitchSystemsOn = [&] { note("systems", demo); };
    };
    qint64 took = 0;
    const std::unique_ptr<frmDemo> demo = load(&took);

    // The clock, progress and label move together: sound is active when the screen loads, off
    // during the gate steps, and keys are watched from the power plant onward.
    EXPECT_EQ(seen, (QStringList{
                        "loaded @100 0 [Lancement du programme] sound=1 keys=0",
                        "gate view @400 40 [Lancement DirectX (Direct3D)] sound=0 keys=0",
                        "render once @400 40 [Lancement DirectX (Direct3D)] sound=0 keys=0",
                        "address book @400 50 [Lancement DirectX (Direct3D)] sound=0 keys=0",
                        "power plant @700 80 [Lancement de l'énérgie cité ...] sound=0 keys=1",
                        "systems @1200 90 [Lancement de l'énérgie cité ...] sound=0 keys=1",
                    }));
    // The last hook fires at 1200, and a further 1300 passes before Form_Load returns, for a total
    // of 2500.
    EXPECT_EQ(took, 1200 + 100 + 100 + 1000 + 100);
    EXPECT_TRUE(AcceleratedGateRunning);
    EXPECT_EQ(splash.Label3->text(), QStringLiteral("... Lancement terminé, effectué avec succes !"));
    EXPECT_EQ(splash.ProgressBar1->value(), 100);
    EXPECT_EQ(splash.revisionlbl->text(), QStringLiteral("354"));
    EXPECT_FALSE(splash.isVisible()) << "the main screen closed the loading screen";
    ASSERT_TRUE(demo);
    EXPECT_TRUE(demo->isVisible());
    EXPECT_TRUE(demo->Sound->Active());
    EXPECT_EQ(demo->Log().Text(), QStringLiteral("\r\nORBALUNE VELMORIS SIMULATION : BETA TEST n°354"));
    EXPECT_EQ(demo->CtrlMsgBox->Text(), BannerText());
    // The loading makes the game folder the current directory; the path is compared in canonical
    // form because the current path is reported resolved.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Settings edited by hand must never stall the loading: each case checks the total time and that
// the fade leaves the window fully opaque.
TEST_F(LoadingTest, HandEditedPausesAndFadeNeverHangTheLoading) {
    const struct {
        const char* waitLoad; // nullptr: no key
        const char* fondu;
        qint64 took;
    } cases[] = {
        {nullptr, nullptr, 9 * 500 + 1600},
        {"0", "0", 1600},
        {"-250", "0", 1600},
        {"abc", "0", 1600},
        {"99999999999", "0", 9 * 5000 + 1600},
        {"0", "1", 1600 + 25 * 5},
        {"0", "-7", 1600},
        {"0", "99999999999", 1600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("WaitLoad ") + (c.waitLoad ? c.waitLoad : "missing") + ", FONDU " +
                     (c.fondu ? c.fondu : "missing"));
        // Removes the settings file so that the keys each case does not write are absent.
        QFile::remove(folder.path("Config/OVS.ovss"));
        if (c.waitLoad) set("GENERAL", "WaitLoad", c.waitLoad);
        if (c.fondu) set("GENERAL", "FONDU", c.fondu);
        // A fresh splash for each case, so the settings just written are the ones that Form_Load
        // reads.
        frmSplash fresh;
        const qint64 start = now();
        fresh.Form_Load();
        EXPECT_EQ(now() - start, c.took);
        EXPECT_EQ(fresh.windowOpacity(), 1.0);
    }
}

// By default the desktop is switched once to the game mode and the screen is full; with RES set to
// 2, nothing changes, a window of the same size opens and one error message warns.
TEST_F(LoadingTest, TheGameDisplayCoversTheDesktopOrWarnsAndOpensAWindow) {
    std::unique_ptr<frmDemo> demo = load();
    EXPECT_EQ(display.changes, QStringList{"1024x768x24"});
    EXPECT_TRUE(demo->isFullScreen());
    EXPECT_EQ(demo->Scene()->size(), QSize(1024, 768));
    EXPECT_TRUE(dialogs.messages.empty());

    display.changes.clear();
    // Clears what the first load remembered about the display, so the second load starts clean.
    Module_Res::Reset();
    set("GENERAL", "RES", "2");
    frmSplash windowed;
    windowed.Form_Load();
    demo = windowed.takeMainScreen();
    EXPECT_TRUE(display.changes.isEmpty());
    EXPECT_FALSE(demo->isFullScreen());
    EXPECT_EQ(demo->size(), QSize(1024, 768));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(
        dialogs.messages[0].text,
        QStringLiteral("Attention vous avez choisi de ne pas changer votre résolution, des bugs graphiques "
                       "pouront survenir pendant le jeu!"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("ATTENTION"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
}

// A desktop already at 1024x768 is not changed even though its depth differs, yet its width is
// remembered; restoring therefore changes nothing, and after Reset there is nothing to restore.
TEST_F(LoadingTest, ADesktopAlreadyAtTheGameSizeIsLeftAsItIs) {
    display.mode = {1024, 768, 16};
    Module_Res::EnterGameDisplay();
    Module_Res::RestoreDisplay();
    EXPECT_TRUE(display.changes.isEmpty());
    EXPECT_EQ(Module_Res::RememberedWidth(), 1024);

    Module_Res::Reset();
    Module_Res::RestoreDisplay();
    EXPECT_TRUE(display.changes.isEmpty()) << "nothing remembered, nothing to restore";
}

// RENDULOGICEL asks for the software gate and FORCERENDU for a double render; the start is tried
// only when software is not chosen, and a failed start warns and falls back to software.
TEST_F(LoadingTest, TheGateRendererIsChosenFromTheSettingsAndTheAcceleratedViewsStart) {
    const struct {
        bool started;
        const char* software;
        const char* twice;
        QString calls;
    } cases[] = {
        {true, "0", "0", "start once"},
        {true, "0", "1", "start twice"},
        {false, "0", "1", "start warning software"},
        {true, "1", "0", "warning software"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls.toStdString());
        set("GATE", "RENDULOGICEL", c.software);
        set("GATE", "FORCERENDU", c.twice);
        set("GENERAL", "WaitLoad", "0");
        dialogs.messages.clear();
        QStringList calls;
        frmSplash fresh;
        fresh.OnMainScreenLoaded = [&](frmDemo& demo) {
            demo.Hooks.StartGateView = [&] {
                calls << "start";
                return c.started;
            };
            demo.Hooks.UseGateView = [&](bool twice) { calls << (twice ? "twice" : "once"); };
            demo.Hooks.UseSoftwareGate = [&] {
                // Records whether the warning was already shown when the software view is used,
                // which proves the warning comes first.
                calls << (dialogs.messages.size() == 1 ? "warning software" : "software without warning");
            };
        };
        fresh.Form_Load();
        EXPECT_EQ(calls.join(' '), c.calls);
        if (!dialogs.messages.empty()) {
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Erreur d'initialisation DirectX !"));
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
        }
    }
}

// The same choices with real views: RecordingGraphics stands as a working device and makeDefault
// as none, then the test checks which views are enabled, shown and drawn.
TEST_F(LoadingTest, TheRendererStepStartsTheGateViewsOfTheGateRoom) {
    const QString warning = QStringLiteral(
        "Vous avez décidez de lancer la Orbalune en rendu logiciel ou le directX n'as pu s'initialisé !");
    const QString noDevice = QStringLiteral("Impossible d'initialiser le contorle : RuzaD");
    const struct {
        const char* name;
        bool device;
        const char* software;
        const char* twice;
        QStringList messages;
        bool accelerated;
    } cases[] = {
        {"accelerated", true, "0", "0", {}, true},
        {"accelerated, drawn twice", true, "0", "1", {}, true},
        {"software chosen", true, "1", "0", {warning}, false},
        {"software chosen, without OpenGL: nothing tried", false, "1", "0", {warning}, false},
        {"no OpenGL", false, "0", "0", {noDevice, warning}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set("GATE", "RENDULOGICEL", c.software);
        set("GATE", "FORCERENDU", c.twice);
        set("GENERAL", "WaitLoad", "0");
        dialogs.messages.clear();
        RecordingGraphics graphics;
        const std::unique_ptr<BromGraphics> none = BromGraphics::makeDefault();
        // Installs either the recording device or the default one for this case only.
        Seam<BromGraphics>::Scoped device(c.device ? static_cast<BromGraphics&>(graphics) : *none);
        frmSplash fresh;
        fresh.Form_Load();
        const std::unique_ptr<frmDemo> demo = fresh.takeMainScreen();
        ASSERT_TRUE(demo);
        QStringList shown;
        for (const auto& message : dialogs.messages)
            shown << message.text;
        EXPECT_EQ(shown, c.messages);
        // Set in every case, including the software ones.
        EXPECT_TRUE(AcceleratedGateRunning);

        GateD2D& view = *demo->Gate->GateD2D;
        EXPECT_EQ(view.Rendering.Enabled(), c.accelerated);
        EXPECT_EQ(view.DoubleRender.Enabled(), c.accelerated && QLatin1String(c.twice) == QLatin1String("1"));
        EXPECT_EQ(demo->Gate->GateView->Enabled(), !c.accelerated) << "the software view";
        EXPECT_EQ(view.isHidden(), !c.accelerated);
        // The accelerated view is lit once and then put out, so its final look equals a default
        // Look.
        EXPECT_EQ(view.State().look(), GateD2DState::Look{}) << "lit once, then all out";
        if (c.accelerated) {
            ASSERT_FALSE(graphics.frames.isEmpty());
            // The first recorded frame draws 9 chevrons and 37 glyphs.
            EXPECT_EQ(graphics.frames.first().count(QStringLiteral("chevron")), 9);
            EXPECT_EQ(graphics.frames.first().count(QStringLiteral("glyph")), 37);
        }
    }
}

// The expected pictures match a draw of floor(r * 6) when STARTPIC is missing or out of range, for
// example 0.34 gives 2 and 0.5 with "6" gives 3; values from 0 to 5 are taken as given, and "abc"
// gives 0.
TEST_F(LoadingTest, StartPictureIsTheChosenOneOrTheDrawnOne) {
    const struct {
        const char* value; // nullptr: no key
        double r;
        int shown;
    } cases[] = {
        {"3", 0.9, 3},           {"0", 0.9, 0},   {"5", 0.1, 5},      {"6", 0.5, 3},       {"-1", 0.99, 5},
        {"99999999999", 0.0, 0}, {"abc", 0.7, 0}, {nullptr, 0.34, 2}, {nullptr, 0.999, 5},
    };
    set("GENERAL", "WaitLoad", "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("STARTPIC ") + (c.value ? c.value : "missing"));
        IniSetString("GENERAL", "STARTPIC", c.value ? c.value : "", folder.path("Config/OVS.ovss"));
        FixedRandom dice(c.r);
        frmSplash fresh;
        fresh.Form_Load();
        EXPECT_EQ(fresh.ShownPicture(), c.shown);
        // Comparing cache keys confirms the scene shows the same pixmap as PicStart at the chosen
        // index.
        EXPECT_EQ(fresh.Scene()->Picture().cacheKey(), fresh.PicStart[c.shown]->Picture().cacheKey());
    }
}

// While the roster launches the game it refuses input, and once done it leaves the game shown and
// no second loading screen.
TEST_F(LoadingTest, TheRosterTakesNoInputWhileTheGameLoads) {
    EndingProgram program;
    // Copies the shipped research save into the game folder so that a new player can be created
    // from it.
    QFile shipped(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    folder.write("Save/amelio.ovss", shipped.readAll());
    set("GENERAL", "WaitLoad", "0");
    FrmLoadPlayer roster;
    roster.show();
    roster.Form_Load();
    CreatePlayer(QStringLiteral("Alpha"));
    // Loads again so that the list holds the player just created.
    roster.Form_Load();
    roster.LstPlayer->setCurrentRow(0);

    int checked = 0;
    // Fires 50 ms into the launch, while its waits run, to try quitting and a second launch; both
    // must be refused.
    Scheduler::instance().after(50, [&] {
        ++checked;
        EXPECT_TRUE(roster.Launching());
        EXPECT_FALSE(roster.isEnabled());
        QTest::mouseClick(roster.Image2, Qt::LeftButton); // quit: refused while disabled
        roster.OVSLunch_Click();                          // a second launch: refused
        EXPECT_EQ(program.ends, 0);
    });
    roster.OVSLunch_Click();
    // The callback ran exactly once, so the launch did pass time.
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(roster.Launching());
    EXPECT_FALSE(roster.isVisible());
    ASSERT_TRUE(roster.Game());
    EXPECT_TRUE(roster.Game()->isVisible());
    int splashes = 0;
    // Counts top-level loading screens other than the fixture's own; none may remain.
    for (QWidget* window : QApplication::topLevelWidgets())
        splashes += window != &splash && qobject_cast<frmSplash*>(window) != nullptr;
    EXPECT_EQ(splashes, 0) << "the one loading screen is gone";
}

// Each text the loading shows, in English, fits its label.
TEST_F(LoadingTest, TheEnglishStepsFitTheirLabel) {
    // Copies the built English translation into the game folder so that UseLanguage can load it.
    QFile built(QStringLiteral(OVS_GAME_DIR "/Lang/en/ovs.qm"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    folder.write("Lang/en/ovs.qm", built.readAll());
    ASSERT_TRUE(UseLanguage(Language::English));
    frmSplash english;
    english.show();
    for (const char* step :
         {"Chargement des fichiers textures ...", "Lancement du programme",
          "Initialisation des animations ...", "Lancement DirectX (Direct3D)",
          "Lancement DirectX (DirectInput)", "Lancement des controles utilisateur",
          "Lancement de l'énérgie cité ...", "... Lancement terminé, effectué avec succes !"}) {
        // Each step must have a real translation that differs from the French, and ClippedTexts
        // must report no clipped text in the window.
        const QString text = Translated("ovs::frmSplash", QString::fromUtf8(step));
        EXPECT_NE(text, QString::fromUtf8(step));
        english.Label3->setText(text);
        EXPECT_EQ(ClippedTexts(english), QStringList()) << step;
    }
}

} // namespace
} // namespace ovs::test
