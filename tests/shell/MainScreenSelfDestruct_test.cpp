#include "engine/BromKeyboard.h"
#include "media/FrmVideo.h"
#include "media/Mod_Video.h"
#include "research/AmelioSupport.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/SelfDestruction.h"
#include "shell/GameState.h"
#include "shell/frmDemo.h"
#include "support/EndingProgram.h"
#include "support/ScriptedVideo.h"
#include "widgets/Bouton.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>

namespace ovs::test {
namespace {

using S = AmelioState;

// The main screen of a player who has the self-destruct and the power plant.
class MainScreenSelfDestructTest : public AmelioTest {
protected:
    void SetUp() override {
        AmelioTest::SetUp();
        CurrentPlayer = QStringLiteral("Alpha");
        AmelioTable.assign({MakeAmelio("AC0112", S::Completed), MakeAmelio("AE011", S::Completed)});
        demo = std::make_unique<frmDemo>();
        demo->show();
    }
    void TearDown() override {
        demo.reset();
        BromEngine::ReleaseAllKeys();
        AmelioTest::TearDown();
    }
    SelfDestructConsole& console() { return demo->SelfDestruction->Console(); }
    // Codes typed on the console as a player does, once F6 has given it the keys.
    void openConsoleAndTypeCodes() {
        demo->KBC_KeyPress(QStringLiteral(" [Touche_F6]"));
        ASSERT_TRUE(demo->SelfDestruction->isVisible());
        QTest::keyClicks(demo->focusWidget(),
                         SelfDestructConsole::Code1.toLower() + SelfDestructConsole::Code2);
        QTest::keyClick(demo->focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(console().CountdownVisible());
    }
    // The codes, a time of zero and ENGAGER: the meltdown starts at the next tick.
    void startMeltdown() {
        openConsoleAndTypeCodes();
        demo->SelfDestruction->txt_destruction->setText(QStringLiteral("00 : 00 : 00"));
        console().LblSDButton_Click();
        Pause(100);
        ASSERT_TRUE(console().MeltdownStarted());
    }

    EndingProgram program;
    FakeDisplay display;
    std::unique_ptr<frmDemo> demo;
};

TEST_F(MainScreenSelfDestructTest, AtZeroTheEnergyPanelShowsAndNothingTheScreenTakesCanSave) {
    startMeltdown();
    EXPECT_TRUE(demo->Zarudiz->isVisible()) << "the power plant, open to this player";
    EXPECT_FALSE(demo->isEnabled());

    // Escape, the "Quitter" button and the desktop's close: nothing saves, nothing ends.
    demo->KBC_KeyPress(QStringLiteral(" [Touche_Echap]"));
    demo->KBC_KeyPress(QStringLiteral(" [Touche_F5]"));
    QTest::mouseClick(demo->bouton1, Qt::LeftButton);
    QCloseEvent close;
    QApplication::sendEvent(demo.get(), &close);
    EXPECT_EQ(program.ends, 0);
    EXPECT_FALSE(folder.exists("Save/Alpha"));
    EXPECT_TRUE(demo->Zarudiz->isVisible());
}

TEST_F(MainScreenSelfDestructTest, WithoutThePowerPlantResearchedThePanelStaysClosedAndTheEndingStillComes) {
    AmelioTable.assign({MakeAmelio("AE011", S::Completed)});
    ScriptedVideos videos;
    videos.endAfterMs = 3000;
    demo->Hooks.LaunchPowerPlant();
    demo->Hooks.SwitchSystemsOn();
    startMeltdown();
    EXPECT_FALSE(demo->Zarudiz->isVisible()) << "the power plant was never open to this player";

    // The generators run away all the same, and the city's end plays.
    EXPECT_THROW(Pause(10 * 60 * 1000), ProgramEnded);
    EXPECT_EQ(videos.log.filter(QStringLiteral("auto.avi")).size(), 1);
    EXPECT_FALSE(demo->Zarudiz->isVisible());
    EXPECT_EQ(program.ends, 1);
    EXPECT_FALSE(folder.exists("Save/Alpha")) << "nothing saved";
    delete Mod_Video::VideoForm();
}

TEST_F(MainScreenSelfDestructTest, TheEndingVideoIsCutAfterSixteenSeconds) {
    ScriptedVideos videos; // a video that never reports its end
    EXPECT_THROW(demo->FIN_AVEC_AUTODESTRUCTION(), ProgramEnded);
    EXPECT_EQ(GetTickCount(), 16000);
    EXPECT_EQ(program.ends, 1);
    delete Mod_Video::VideoForm();
}

TEST_F(MainScreenSelfDestructTest, ASecondEndingAskedWhileTheVideoPlaysIsRefused) {
    ScriptedVideos videos;
    videos.endAfterMs = 5000;
    // The power plant keeps ticking during the video and may ask for the ending again.
    int asked = 0;
    Scheduler::instance().after(1000, [&] {
        ++asked;
        demo->FIN_AVEC_AUTODESTRUCTION();
    });
    EXPECT_THROW(demo->FIN_AVEC_AUTODESTRUCTION(), ProgramEnded);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(GetTickCount(), 5000) << "the first ending ran its video to the end";
    EXPECT_EQ(videos.log.filter(QStringLiteral("auto.avi")).size(), 1);
    EXPECT_EQ(program.ends, 1);
    EXPECT_FALSE(demo->isVisible());
    EXPECT_FALSE(folder.exists("Save/Alpha")) << "nothing saved";
    delete Mod_Video::VideoForm();
}

} // namespace
} // namespace ovs::test
