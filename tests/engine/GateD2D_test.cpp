// The accelerated gate view on a recording device: what it loads, when it draws, and what it tells
// the player when the device cannot start. Real frames are in GateD2D_gl_test.cpp.
#include "engine/BromEngineGL.h"
#include "engine/BromGraphics.h"
#include "engine/BromSurface.h"
#include "engine/GateD2D.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

// A GateD2D without a parent, drawing through RecordingGraphics, which records each file loaded
// and each frame as a text listing its layers.
class GateD2DTest : public ::testing::Test {
protected:
    // Resets the global flag that DrawsOnlyWhenWhatItShowsChanges sets, so it cannot carry into
    // later tests.
    void TearDown() override { AcceleratedGateRunning = false; }

    // The pacing is set to 0 even when Init fails, and the result of Init is returned.
    bool start() {
        view = std::make_unique<GateD2D>();
        const bool ok = view->Init();
        view->setFramePacing(0);
        return ok;
    }
    QString frame() {
        view->Rendering_Timer();
        // Returns the last recorded frame, which is the previous frame when this call drew
        // nothing, or an empty string before any frame.
        return graphics.frames.isEmpty() ? QString() : graphics.frames.last();
    }

    test::GameFolder folder;
    test::RecordingGraphics graphics;
    Seam<BromGraphics>::Scoped useGraphics{graphics};
    std::unique_ptr<GateD2D> view;
};

TEST_F(GateD2DTest, InitLoadsEveryTextureOfTheGateFolder) {
    ASSERT_TRUE(start());
    // The expected load order is vortex, ring and shield, then chevrons 1 to 9 and Ch1 once more,
    // then glyphs 1 to 37 and (1) once more, all with backslash paths.
    QStringList expected{QStringLiteral("Vortex.tga"), QStringLiteral("Orbalune.tga"),
                         QStringLiteral("Shield.tga")};
    for (int n = 1; n <= 9; ++n)
        expected << QStringLiteral("Chevron\\Ch%1.tga").arg(n);
    expected << QStringLiteral("Chevron\\Ch1.tga");
    for (int n = 1; n <= 37; ++n)
        expected << QStringLiteral("Glyph\\(%1).tga").arg(n);
    expected << QStringLiteral("Glyph\\(1).tga");
    EXPECT_EQ(graphics.files, expected);
}

TEST_F(GateD2DTest, AFrameLaysTheLitPartsOverTheRingWithTheRateOnTop) {
    ASSERT_TRUE(start());
    // With nothing lit, a frame is only the ring.
    EXPECT_EQ(frame(), QStringLiteral("ring"));
    view->DessinChevron(3);
    view->DessinGlyph(12);
    view->DessinChevron(1);
    view->SetOpen(true);
    view->setPShield(true);
    Pause(313);
    folder.write(QStringLiteral("Config/OVS.ovss"), "[GATE]\r\nFPS=1\r\n");
    EXPECT_EQ(frame(),
              QStringLiteral("ring vortex 4,1 shield 20 chevron 1 chevron 3 glyph 12 text Framerate : 0"));
}

// Five calls with nothing changed draw only the first frame.
TEST_F(GateD2DTest, DrawsOnlyWhenWhatItShowsChanges) {
    ASSERT_TRUE(start());
    for (int k = 0; k < 5; ++k)
        view->Rendering_Timer();
    EXPECT_EQ(view->FramesDrawn(), 1);
    view->DessinGlyph(5);
    view->Rendering_Timer();
    view->Rendering_Timer();
    EXPECT_EQ(view->FramesDrawn(), 2);
    Pause(1000); // the water turns, but the wormhole is closed
    view->Rendering_Timer();
    EXPECT_EQ(view->FramesDrawn(), 2);

    // The timers draw the opening, then the turning water: a new frame every 100 ms.
    view->SetOpen(true);
    view->SetTimer(true);
    Pause(1000);
    // One frame draws the opening, and ten more draw the water, one every 100 ms for 1000 ms.
    EXPECT_EQ(view->FramesDrawn(), 2 + 1 + 10);
    view->SetTimer(false);

    // While the gate runs, waits draw too.
    view->DessinGlyph(9);
    // While the gate is not running, a wait does not draw the new glyph; once
    // AcceleratedGateRunning is set, a 1 ms wait draws it.
    Pause(1);
    EXPECT_EQ(view->FramesDrawn(), 13);
    AcceleratedGateRunning = true;
    Pause(1);
    EXPECT_EQ(view->FramesDrawn(), 14);
}

TEST_F(GateD2DTest, TheTimersTickEveryMillisecondOnlyWhileTheGateMoves) {
    ASSERT_TRUE(start());
    view->SetTimer(true);
    view->SetDoubleRender(true);
    // Waits 50 ms so the timers take up the interval the current state calls for, then reads both.
    const auto intervals = [&] {
        Pause(50);
        return std::make_pair(view->Rendering.Interval(), view->DoubleRender.Interval());
    };
    const auto resting = intervals();
    // At rest both timers share one interval longer than 1 ms; during a fade or while the water
    // turns, both drop to 1.
    EXPECT_GT(resting.first, 1);
    EXPECT_EQ(resting.second, resting.first);
    view->setPShield(true);
    EXPECT_EQ(intervals(), std::make_pair(1, 1)) << "fading in";
    Pause(2000);
    EXPECT_EQ(intervals(), resting) << "fully up";
    view->SetOpen(true);
    EXPECT_EQ(intervals(), std::make_pair(1, 1)) << "the water turns";
    view->SetOpen(false);
    view->DessinGlyph(3);
    EXPECT_EQ(intervals(), resting);
    // Even at the resting interval, a change of what is lit still reaches a frame.
    EXPECT_TRUE(graphics.frames.last().contains(QStringLiteral("glyph 3"))) << "a change still shows";
    view->SetTimer(false);
    view->SetDoubleRender(false);
}

TEST_F(GateD2DTest, TheFrameRateShownForcesNoFramesItsTextComesAgainOnceASecond) {
    ASSERT_TRUE(start());
    folder.write(QStringLiteral("Config/OVS.ovss"), "[GATE]\r\nFPS=1\r\n");
    view->SetTimer(true);
    Pause(100);
    int drawn = view->FramesDrawn();
    Pause(5000);
    // Over 5 s a still gate with the rate shown draws about one frame a second, give or take one,
    // only to renew the text.
    EXPECT_NEAR(view->FramesDrawn() - drawn, 5, 1) << "a still gate: its rate's text once a second";
    // The rate counts the frames drawn: one or two in each measured second of just over 1000 ms.
    EXPECT_TRUE(graphics.frames.last() == QStringLiteral("ring text Framerate : 1") ||
                graphics.frames.last() == QStringLiteral("ring text Framerate : 2"))
        << graphics.frames.last().toStdString();

    view->SetOpen(true);
    Pause(100);
    drawn = view->FramesDrawn();
    Pause(2000);
    // With the water turning at 10 frames a second, 2 s give about 20 frames; the rate text adds
    // none of its own.
    EXPECT_NEAR(view->FramesDrawn() - drawn, 20, 2) << "the water's frames, no more";
    view->SetTimer(false);
}

TEST_F(GateD2DTest, TheTimersDrawAtMostOncePerDisplayRefresh) {
    ASSERT_TRUE(start());
    view->setFramePacing(1000000); // a second of real time: only the first frame gets through
    view->SetOpen(true);
    view->SetTimer(true);
    view->SetDoubleRender(true);
    Pause(2000);
    // Only the first frame of the two seconds is drawn.
    EXPECT_EQ(view->FramesDrawn(), 1);
    view->SetTimer(false);
    view->SetDoubleRender(false);
}

TEST_F(GateD2DTest, AFrameAskedForInsideAFrameIsDropped) {
    ASSERT_TRUE(start());
    int inner = 0;
    // The hook runs during the frame. The glyph lit inside it and the nested Rendering_Timer give
    // no second frame, and the recorded frame does not show glyph 7.
    graphics.whileDrawing = [&] {
        ++inner;
        view->DessinGlyph(7);
        view->Rendering_Timer();
    };
    frame();
    EXPECT_GT(inner, 0);
    EXPECT_EQ(view->FramesDrawn(), 1);
    EXPECT_EQ(graphics.frames, QStringList{QStringLiteral("ring")});
}

TEST_F(GateD2DTest, OutOfRangeLightsAreIgnored) {
    ASSERT_TRUE(start());
    // 38 lies above the 37 glyphs, 0 below chevron 1 and 10 above chevron 9; none of them changes
    // the look.
    view->DessinGlyph(38);
    view->DessinChevron(0);
    view->pChevrons(10, true);
    view->pChevrons(0, true);
    EXPECT_FALSE(view->pChevron(10));
    EXPECT_EQ(view->State().look(), GateD2DState::Look{});
    view->pChevrons(4, true);
    EXPECT_TRUE(view->pChevron(4));
}

TEST_F(GateD2DTest, StartCalculDrawsEverythingLitAtOnceAndClearPutsItOut) {
    ASSERT_TRUE(start());
    view->setFramePacing(1000000);
    frame();
    view->StartCalcul();
    // StartCalcul draws at once, despite a pacing of one second.
    ASSERT_EQ(graphics.frames.size(), 2) << "drawn at once, whatever the pacing";
    EXPECT_EQ(graphics.frames.last().count(QStringLiteral("chevron")), 9);
    EXPECT_EQ(graphics.frames.last().count(QStringLiteral("glyph")), 37);
    view->Clear();
    EXPECT_EQ(view->State().look(), GateD2DState::Look{});
}

TEST_F(GateD2DTest, LancementGateLightsAGlyphEveryTenthOfASecondAndAChevronWithEachFourth) {
    ASSERT_TRUE(start());
    QString at350;
    // Runs 350 ms into the launch. Four glyphs are lit by then, and the fourth has lit chevron 1.
    Scheduler::instance().after(350, [&] {
        QStringList lit;
        for (int n = 1; n <= 37; ++n)
            if (view->State().Glyph(n)) lit << QString::number(n);
        for (int c = 1; c <= 9; ++c)
            if (view->pChevron(c)) lit << QStringLiteral("c%1").arg(c);
        at350 = lit.join(' ');
    });
    const qint64 start = GetTickCount();
    view->Lancement_Gate();
    // Lancement_Gate returns only after its whole run, 37 glyphs at 100 ms each, or 3700 ms,
    // leaving everything lit.
    EXPECT_EQ(GetTickCount() - start, 3700);
    EXPECT_EQ(at350, QStringLiteral("1 2 3 4 c1"));
    const GateD2DState::Look all = view->State().look();
    EXPECT_EQ(all.glyphs.count(), 37u);
    EXPECT_EQ(all.chevrons.count(), 9u);
}

TEST_F(GateD2DTest, WithoutADeviceThePlayerIsToldAndNothingDraws) {
    test::RecordingDialogs dialogs;
    // makeDefault gives graphics without a device: Init fails, one error dialog is shown with this
    // exact text, and later calls draw nothing.
    auto none = BromGraphics::makeDefault();
    Seam<BromGraphics>::Scoped noDevice(*none);
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Impossible d'initialiser le contorle : RuzaD"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Erreur"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
    view->StartCalcul();
    view->Rendering_Timer();
    EXPECT_EQ(view->FramesDrawn(), 0);
}

TEST_F(GateD2DTest, OpenGLNeverStartsOnTheOffscreenPlatform) {
    // On the offscreen platform the OpenGL engine fails Init, tells the player once, and creates
    // no BromSurface.
    test::RecordingDialogs dialogs;
    OpenGLBromEngine engine;
    Seam<BromGraphics>::Scoped real(engine);
    EXPECT_FALSE(start());
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(view->findChild<BromSurface*>(), nullptr);
}

TEST_F(GateD2DTest, AMissingTextureFailsQuietlyAndFramesThenDoNothing) {
    // A missing glyph texture makes Init fail with no dialog. Afterwards no call draws, and the
    // shield's fade does not move.
    graphics.missing = QStringLiteral("(20).tga");
    EXPECT_FALSE(start()); // the strict dialogs fail the test on any message
    view->setPShield(true);
    view->SetOpen(true);
    Pause(500);
    view->Rendering_Timer();
    view->StartCalcul();
    EXPECT_TRUE(graphics.frames.isEmpty());
    EXPECT_EQ(view->State().ShieldAlpha(), 0) << "no frame moved the fade";
}

} // namespace
} // namespace ovs
