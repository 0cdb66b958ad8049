/*
 * Builds GateScene values from a GateDevice through a GateFrameCounter and checks what each frame
 * shows: background, chevron overlays, vortex frame, shield, message and frame-rate text. Every
 * test runs on the virtual clock. Scheduled callbacks capture frames while a spin or an activation
 * is waiting inside the device.
 */
#include "gate/GateDevice.h"
#include "gate/GateScene.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class GateSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::instance().useVirtualClock(); }
    // Each frame is taken at the current virtual time; fps asks for the frame-rate text as well.
    GateScene frame(bool fps = false) { return counter.frame(gate, GetTickCount(), fps); }
    void lock(int upTo) {
        // Starts only the chevrons listed in OverlayChevrons that are at most upTo, in their
        // listed order.
        for (int c : GateScene::OverlayChevrons)
            if (c <= upTo) gate.Starting(c);
    }

    GateDevice gate;
    GateFrameCounter counter{0};
};

TEST_F(GateSceneTest, BackgroundFollowsTheRingOutgoingAndIncoming) {
    // At rest the background is incoming frame 40.
    EXPECT_EQ(frame().backgroundFile(), "OrbaLune\\_ancien\\Ext_Act\\gate (40).bmp");
    GateScene midSpin;
    // Fires 5 * 30 + 1 ms into chevron 1's spin, when the ring is on frame 5.
    Scheduler::instance().after(5 * 30 + 1, [&] { midSpin = frame(); });
    gate.Starting(1);
    EXPECT_EQ(midSpin.backgroundFile(), "OrbaLune\\_ancien\\ring\\gate (5).bmp");
    EXPECT_EQ(frame().backgroundFile(), "OrbaLune\\_ancien\\ring\\gate (3).bmp") << "the ring stays put";

    gate.Closing();
    GateScene lastStep;
    // 36 steps of 100 ms plus 1 catches the activation on its 36th frame.
    Scheduler::instance().after(36 * 100 + 1, [&] { lastStep = frame(); });
    gate.Act_Ext_Lunch();
    EXPECT_EQ(lastStep.backgroundFile(), "OrbaLune\\_ancien\\Ext_Act\\gate (36).bmp");
    EXPECT_EQ(lastStep.chevronOverlays, 0) << "incoming frames show their own chevrons";
    const GateScene open = frame();
    EXPECT_EQ(open.background, GateScene::Background::Rest);
    EXPECT_EQ(open.vortexFrame, 1);
}

TEST_F(GateSceneTest, LockedChevronsDrawTheirOverlaysInDialOrder) {
    struct Case {
        int upTo;
        int overlays;
    };
    // Overlay counts follow the chevrons locked: 3 for chevrons 1 to 3, 4 once 6 is added, 7 with
    // 9.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{6, 4}, Case{9, 7}}) {
        SCOPED_TRACE(c.upTo);
        // Closing between cases restarts the dial from chevron 1.
        gate.Closing();
        lock(c.upTo);
        EXPECT_EQ(frame().chevronOverlays, c.overlays);
    }
    gate.Opening();
    gate.RaiseShield();
    const GateScene scene = frame();
    EXPECT_EQ(scene.vortexFrame, gate.m_VortexFrame);
    EXPECT_TRUE(scene.shield);
}

TEST_F(GateSceneTest, ErrorMessageShowsFor199FramesThenWipesTheTextsOnce) {
    lock(9);
    gate.Opening();
    gate.MsgError();
    // The error text stays for exactly 199 frames while the frame-rate text is requested.
    for (int i = 1; i <= 199; ++i) {
        const GateScene scene = frame(true);
        ASSERT_EQ(scene.message, "      Erreur\r\n    Planète inconnue") << i;
        ASSERT_EQ(scene.messageColor, 0xFF0000u);
        ASSERT_GT(scene.vortexFrame, 0) << "over the open wormhole";
    }
    gate.Closing(); // a close does not cut it short, nor does it matter here
    // The next frame clears both texts at once; the frame after it shows the counter again at 0,
    // since no full second has been measured.
    const GateScene wiped = frame(true);
    EXPECT_TRUE(wiped.message.isEmpty());
    EXPECT_TRUE(wiped.fpsText.isEmpty());
    EXPECT_EQ(frame(true).fpsText, "FPS : 0");
    EXPECT_TRUE(frame(false).fpsText.isEmpty());
}

TEST_F(GateSceneTest, FrameRateIsMeasuredEachSecondAcrossThe32BitTickBoundary) {
    // 500 ms before 2^32, so the 32-bit tick count wraps during the loop.
    const qint64 start = (qint64(1) << 32) - 500;
    Scheduler::instance().useVirtualClock(start);
    GateFrameCounter across(start);
    QString shown;
    // 150 frames 10 ms apart span 1.5 s across the wrap; the rate must still come out at 100
    // frames a second.
    for (int i = 0; i < 150; ++i) {
        Pause(10);
        shown = across.frame(gate, GetTickCount(), true).fpsText;
    }
    EXPECT_EQ(shown, "FPS : 100");
    EXPECT_EQ(across.Fps(), 100);
}

TEST_F(GateSceneTest, NothingChangesBetweenFramesOfAGateAtRest) {
    lock(3);
    // Two frames with no time between them compare equal.
    EXPECT_EQ(frame(), frame());
    const GateScene before = frame(true);
    Pause(1500);
    // After 1.5 s the frame-rate text has changed.
    EXPECT_NE(frame(true), before) << "the counter moved on";
}

} // namespace
} // namespace ovs
