/*
 * Drives a GateDevice on the scheduler's virtual clock and checks its behaviour through a
 * recording view and recording sounds: outgoing dialling chevron by chevron, refusal of calls made
 * out of order, closing, the turning vortex, incoming activation and the shield toggle. SetUp
 * attaches the same view and sounds before any call, so every view call and sound lands in their
 * logs. Time moves only through the device's own waits and Pause. That lets elapsed ticks be
 * compared exactly against frame counts multiplied by the step constants.
 */
#include "gate/GateDevice.h"
#include "gate/GateRecorders.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class GateDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The virtual clock must be on before the device runs, so that GetTickCount differences
        // below are exact multiples of the device's waits rather than real time.
        Scheduler::instance().useVirtualClock();
        gate.addView(&view);
        gate.setSounds(&sounds);
    }

    // The glyph slots lit, in order, while the device ran.
    QList<int> litSlots() const {
        QList<int> lit;
        for (const QString& call : view.calls)
            if (call.startsWith(QStringLiteral("DessinGlyph "))) lit << call.section(' ', 1).toInt();
        return lit;
    }

    GateDevice gate;
    test::RecordingGateView view;
    test::RecordingGateSounds sounds;
};

TEST_F(GateDeviceTest, OutgoingDialSpinsEachChevronByItsRowAndLocksInOrder) {
    struct Row {
        int chevron;
        int frames;
        int ringEnd;
        QList<int> firstSlots; // ring position + 2 of the first frames
    };
    // Odd chevrons turn the ring up and even ones turn it down, wrapping over 36 positions. For
    // example, chevron 3 starts from 7, lights slots 9 then 10, and after 40 frames stops at 11 (7
    // + 40 - 36).
    const std::vector<Row> rows = {
        {1, 39, 3, {2, 3, 4}}, {2, 32, 7, {4, 3, 2, 37, 36}}, // falls through 0 to 35
        {3, 40, 11, {9, 10}},  {6, 25, 23, {13, 12}},         {7, 40, 27, {25, 26}},
        {8, 33, 31, {29, 28}}, {9, 40, 35, {33, 34}},
    };
    qint64 total = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chevron);
        // The log and frame count are cleared for each row, so the checks below see only this
        // chevron's spin.
        view.calls.clear();
        view.frames = 0;
        const qint64 start = GetTickCount();
        gate.Starting(row.chevron);
        EXPECT_EQ(view.frames, row.frames);
        // Each frame waits SpinFrameMs on the virtual clock, so the elapsed time is exactly frames
        // times that step.
        EXPECT_EQ(GetTickCount() - start, row.frames * GateDevice::SpinFrameMs);
        EXPECT_EQ(gate.RingPos(), row.ringEnd);
        EXPECT_EQ(gate.m_Chevron, row.chevron);
        EXPECT_EQ(litSlots().mid(0, row.firstSlots.size()), row.firstSlots);
        // A spin ends by erasing the glyph under the final ring position and then lighting its
        // chevron; those are the last two view calls.
        EXPECT_EQ(view.calls.mid(view.calls.size() - 2),
                  (QStringList{QStringLiteral("EffacerGlyph %1").arg(row.ringEnd + 2),
                               QStringLiteral("DessinChevron %1").arg(row.chevron)}));
        EXPECT_EQ(view.litGlyphs(), 0) << "each frame puts out the glyph of the frame before";
        total += row.frames;
    }
    // 39 + 32 + 40 + 25 + 40 + 33 + 40 = 249 frames for the whole outgoing dial.
    EXPECT_EQ(total, 249);
    EXPECT_EQ(view.litChevrons(), (QStringList{"1", "2", "3", "6", "7", "8", "9"}));

    // Opening after chevron 9 sets m_Opened, parks the ring at -1 and opens the view.
    gate.Opening();
    EXPECT_TRUE(gate.m_Opened);
    EXPECT_EQ(gate.RingPos(), -1);
    EXPECT_TRUE(view.open);
}

TEST_F(GateDeviceTest, StartingRefusesOutOfOrderAndWhileOpenButLocksFourAndFiveAtOnce) {
    // Chevron 2 before chevron 1 is refused, and so are 0 and 10, which lie outside 1..9; none of
    // these calls touches the view.
    gate.Starting(2);
    gate.Starting(0);
    gate.Starting(10);
    EXPECT_EQ(gate.m_Chevron, 0);
    EXPECT_TRUE(view.calls.isEmpty());

    gate.Starting(1);
    const int callsAfterFirst = view.calls.size();
    gate.Starting(1);
    EXPECT_EQ(view.calls.size(), callsAfterFirst) << "chevron 1 locks only once";

    const qint64 before = GetTickCount();
    // Right after chevron 1, Starting(5) is accepted: m_Chevron jumps to 5 and no virtual time
    // passes.
    gate.Starting(5);
    EXPECT_EQ(gate.m_Chevron, 5);
    EXPECT_EQ(GetTickCount(), before) << "no spin for 4 and 5";

    // The dial stopped at 5, not 9, so Opening leaves the gate shut.
    gate.Opening();
    EXPECT_FALSE(gate.m_Opened) << "opens only on chevron 9";

    // The incoming activation opens the gate whatever the chevron count is.
    gate.Act_Ext_Lunch();
    ASSERT_TRUE(gate.m_Opened);
    view.calls.clear();
    // With the wormhole open, neither a dial nor a second activation adds any view call.
    gate.Starting(1);
    gate.Act_Ext_Lunch();
    EXPECT_TRUE(view.calls.isEmpty()) << "nothing starts on an open wormhole";
}

TEST_F(GateDeviceTest, ClosingResetsEveryStateAndTheViewEvenWhenIdle) {
    // Even an idle gate sends the view a close and then a clear, in that order.
    gate.Closing();
    EXPECT_EQ(view.calls, (QStringList{"SetOpen 0", "Clear"}));

    for (int c : {1, 2, 3, 6, 7, 8, 9})
        gate.Starting(c);
    gate.Opening();
    // After a full dial and an opening, Closing resets the opened, incoming, chevron and ring
    // state and darkens the chevrons.
    gate.Closing();
    EXPECT_FALSE(gate.m_Opened);
    EXPECT_FALSE(gate.m_Ext_act);
    EXPECT_EQ(gate.m_Chevron, 0);
    EXPECT_EQ(gate.RingPos(), -1);
    EXPECT_TRUE(view.litChevrons().isEmpty());
}

TEST_F(GateDeviceTest, VortexTurnsEvery70MsOnlyWhileOpenAndKeepsItsFrameBetweenOpenings) {
    gate.Starting(4); // any chevron state will do for an incoming activation
    // The activation runs its whole sequence inside the call and opens the gate, so the vortex
    // starts at frame 1.
    gate.Act_Ext_Lunch();
    EXPECT_EQ(gate.m_VortexFrame, 1);
    // 39 more steps of 70 ms bring the frame to 40; one more step wraps it back to 1.
    Pause(70 * 39);
    EXPECT_EQ(gate.m_VortexFrame, 40);
    Pause(70);
    EXPECT_EQ(gate.m_VortexFrame, 1) << "40 frames a cycle";
    // Four steps bring the frame to 5. After Closing, 10 s of waiting leaves it at 5, so the
    // vortex stands still while the gate is shut.
    Pause(70 * 4);
    gate.Closing();
    Pause(10000);
    EXPECT_EQ(gate.m_VortexFrame, 5);
    // Reopening resumes from the kept frame rather than from 1.
    gate.Act_Ext_Lunch();
    EXPECT_EQ(gate.m_VortexFrame, 5);
}

TEST_F(GateDeviceTest, IncomingActivationLightsTheNineChevronsOneEveryFourStepsThenOpens) {
    const qint64 start = GetTickCount();
    gate.Act_Ext_Lunch();
    // The activation takes 37 steps of IncomingStepMs and draws one frame per step.
    EXPECT_EQ(GetTickCount() - start, 37 * GateDevice::IncomingStepMs);
    EXPECT_EQ(view.frames, 37);
    EXPECT_EQ(litSlots().first(), 2);
    // Slots run from 2 to 38. The recorder tracks only 1..37, so slots 2..37 give 36 lit glyphs
    // and 38 is not counted.
    EXPECT_EQ(litSlots().last(), 38);
    EXPECT_EQ(view.litGlyphs(), 36) << "slots accumulate; 38 is out of range";
    EXPECT_EQ(view.litChevrons(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // With four steps between chevrons, CHn is heard at n times 400 ms on the virtual clock.
    const QStringList expectedSounds = {"GATE/CH1 @400",  "GATE/CH2 @800",  "GATE/CH3 @1200",
                                        "GATE/CH4 @1600", "GATE/CH5 @2000", "GATE/CH6 @2400",
                                        "GATE/CH7 @2800", "GATE/CH8 @3200", "GATE/CH9 @3600"};
    EXPECT_EQ(sounds.log, expectedSounds);
    // Chevron 9 is lit immediately before the final glyph step, slot 38.
    EXPECT_EQ(view.calls.indexOf("DessinChevron 9") + 1, view.calls.indexOf("DessinGlyph 38"));
    // An incoming activation leaves m_Chevron at 0 and sets m_Ext_act instead.
    EXPECT_EQ(gate.m_Chevron, 0);
    EXPECT_TRUE(gate.m_Ext_act);
    EXPECT_TRUE(gate.m_Opened);
    EXPECT_EQ(gate.RingPos(), -1);
    EXPECT_TRUE(view.open);
}

TEST_F(GateDeviceTest, IncomingActivationDuringASpinStopsItUnlessClosedBeforeTheSpinLooksAgain) {
    gate.Starting(1);
    // Mid-spin of chevron 2, an activation runs to its end inside the spin's wait.
    Scheduler::instance().after(100, [this] { gate.Act_Ext_Lunch(); });
    gate.Starting(2);
    EXPECT_TRUE(gate.m_Opened);
    EXPECT_EQ(gate.m_Chevron, 0) << "the spin gave up: chevron 2 never locked";
    EXPECT_EQ(gate.RingPos(), -1);

    // The gate is closed first so that the following Starting(1) is accepted.
    gate.Closing();
    gate.Starting(1);
    // This time the activation is closed again before the spin resumes: the spin goes on and locks.
    Scheduler::instance().after(100, [this] {
        gate.Act_Ext_Lunch();
        gate.Closing();
    });
    const qint64 start = GetTickCount();
    gate.Starting(2);
    EXPECT_EQ(gate.m_Chevron, 2);
    // GE rather than EQ: the activation runs inside one of the spin's waits, so the exact total
    // depends on where its 100 ms lands.
    EXPECT_GE(GetTickCount() - start, 3700 + 31 * GateDevice::SpinFrameMs)
        << "the whole spin and the activation";
}

TEST_F(GateDeviceTest, ShieldTogglesWithItsSoundsAndEveryViewAndListenerFollows) {
    QList<bool> heard;
    // Collects each ShieldChanged value, so the order true then false can be checked.
    QObject::connect(&gate, &GateDevice::ShieldChanged, [&](bool up) { heard << up; });
    gate.RaiseShield();
    EXPECT_TRUE(gate.Bouclier());
    EXPECT_TRUE(view.shield);
    EXPECT_TRUE(sounds.hum);
    gate.RaiseShield();
    EXPECT_FALSE(gate.Bouclier());
    EXPECT_FALSE(view.shield);
    EXPECT_FALSE(sounds.hum);
    // Raising stops any lowering sound, then plays the raising sound and starts the hum; lowering
    // does the mirror image.
    EXPECT_EQ(sounds.names(), (QStringList{"stop GATE/DESACSHIELD", "GATE/ACTIVSHIELD", "Jouer_Shield",
                                           "stop GATE/ACTIVSHIELD", "Stop_Shield", "GATE/DESACSHIELD"}));
    EXPECT_EQ(heard, (QList<bool>{true, false}));
}

} // namespace
} // namespace ovs
