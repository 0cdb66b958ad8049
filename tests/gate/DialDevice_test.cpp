/*
 * Drives DialDeviceAnimation against a RecordingCanvas, which only counts frames and records the
 * last glyph drawn and the glyphs kept, so every assertion reads the canvas and the device's
 * Count. Each loadchevron call returns only after its animation has run. Callbacks queued with
 * Scheduler::after fire inside those calls, which lets a test reset the device or feed it a glyph
 * in mid-flight.
 */
#include "gate/DialFixture.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class DialDeviceTest : public ::testing::Test {
protected:
    // The tests compare GetTickCount across a call and queue timed callbacks, so each one starts
    // on the virtual clock.
    void SetUp() override { Scheduler::instance().useVirtualClock(); }
    test::RecordingCanvas canvas;
    // Members are built in declaration order, so the canvas exists before the device takes it.
    DialDeviceAnimation device{canvas};
};

TEST_F(DialDeviceTest, SixGlyphsFillTheSlotsInOrderAndTheSeventhShowsInTheCentre) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // Reset for each glyph so that the count of 40 belongs to this glyph alone.
        canvas.frames = 0;
        // Glyphs 11 to 16 differ from k, so the landed list at the end shows the glyph numbers and
        // not the slots.
        device.loadchevron(qint16(k + 10));
        EXPECT_EQ(canvas.frames, 40) << "ten frames out of the centre, thirty into the slot";
        EXPECT_EQ(canvas.lastCentre, DialDeviceAnimation::SlotCentre(k));
        EXPECT_DOUBLE_EQ(canvas.lastDivisor, 2.0);
        EXPECT_TRUE(canvas.lastBright);
        // Count starts at 1 on an empty device, so after k glyphs it is k + 1.
        EXPECT_EQ(device.Count(), k + 1);
    }
    EXPECT_EQ(canvas.landed, (QList<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(DialDeviceAnimation::SlotCentre(1), QPointF(320, 94));
    EXPECT_EQ(DialDeviceAnimation::SlotCentre(6), QPointF(264, 49));
    EXPECT_EQ(canvas.scratchSaves, 6);

    const qint64 before = GetTickCount();
    canvas.frames = 0;
    device.loadchevron(17);
    EXPECT_EQ(GetTickCount(), before) << "no slide, no flight";
    EXPECT_EQ(canvas.frames, 1);
    EXPECT_EQ(canvas.lastCentre, QPointF(88, 71));
    EXPECT_TRUE(canvas.lastBright);
    EXPECT_EQ(canvas.landed.size(), 6) << "the centre glyph is not kept";
    EXPECT_EQ(device.Count(), 7);
    device.loadchevron(18);
    EXPECT_EQ(device.Count(), 7) << "never past seven";
}

TEST_F(DialDeviceTest, ResetDuringAFlightAbandonsItAndTheNextGlyphStartsAtSlotOne) {
    device.loadchevron(3);
    // Fires 300 ms into the next call, while glyph 4 is still moving.
    Scheduler::instance().after(300, [this] { device.UserControl_Initialize(); });
    canvas.frames = 0;
    device.loadchevron(4);
    EXPECT_TRUE(canvas.landed.isEmpty());
    // Both glyph 3, which was kept, and glyph 4, which was in flight, are gone, and Count is back
    // to its empty value.
    EXPECT_EQ(device.Count(), 1);
    EXPECT_LT(canvas.frames, 40) << "no frame after the reset";
    device.loadchevron(5);
    EXPECT_EQ(canvas.landed, (QList<int>{5}));
    EXPECT_EQ(canvas.lastCentre, DialDeviceAnimation::SlotCentre(1));
}

TEST_F(DialDeviceTest, GlyphArrivingMidFlightTakesTheNextSlot) {
    for (int k = 1; k <= 4; ++k)
        device.loadchevron(qint16(k));
    // The fifth is in flight to slot 5 when the sixth comes, and that one when the seventh comes.
    Scheduler::instance().after(300, [this] {
        // Queued from inside the outer callback, so it fires 300 ms after glyph 6 has started,
        // during that glyph's flight.
        Scheduler::instance().after(300, [this] { device.loadchevron(7); });
        device.loadchevron(6);
    });
    device.loadchevron(5);
    EXPECT_EQ(canvas.landed, (QList<int>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(device.Count(), 7);
}

} // namespace
} // namespace ovs
