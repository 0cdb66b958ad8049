// The accelerated gate view's clock and the engine's arithmetic, without any graphics.
#include "engine/BromTypes.h"
#include "engine/GateD2DState.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

// One step is 1000 / 64 = 15.625 ms. 313 ms is 20 steps, and 1563 ms is 100.03 steps, which caps
// at the full 100. Lowering the shield must pass through every value from 100 to 0.
TEST(GateD2DState, TheShieldFadesOnePercentASixtyFourthOfASecond) {
    GateD2DState state;
    state.Start(1000);
    state.SetShield(true, 1000);
    state.Advance(1000 + 313); // 20 steps
    EXPECT_EQ(state.ShieldAlpha(), 20);
    state.Advance(1000 + 1563); // 100 steps: full
    EXPECT_EQ(state.ShieldAlpha(), 100);
    state.Advance(9000);
    EXPECT_EQ(state.ShieldAlpha(), 100);

    state.SetShield(false, 9000);
    std::vector<int> fading;
    // Advances 1 ms at a time and keeps only the changes, so any skipped alpha would shorten the
    // list below 101.
    for (qint64 now = 9000; state.ShieldAlpha() > 0; now += 1) {
        state.Advance(now);
        if (fading.empty() || fading.back() != state.ShieldAlpha()) fading.push_back(state.ShieldAlpha());
    }
    ASSERT_EQ(fading.size(), 101u);
    for (size_t i = 0; i < fading.size(); ++i)
        EXPECT_EQ(fading[i], 100 - int(i));
}

// Samples every 100 ms from 0 to 2700. There are five lead-in frames on row 1, then the 11-frame
// cycle repeats; the cycle returns along row 2 and ends on column 7 of row 1.
TEST(GateD2DState, TheWaterLeadsInOnceThenTurnsInACycleOfElevenFrames) {
    GateD2DState state;
    state.Start(0);
    std::vector<std::pair<int, int>> frames; // column, row
    for (qint64 now = 0; frames.size() < 28; now += 100) {
        state.Advance(now);
        frames.emplace_back(state.VortexColumn(), state.VortexRow());
    }
    const std::vector<std::pair<int, int>> leadIn{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const std::vector<std::pair<int, int>> cycle{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},
                                                 {5, 2}, {4, 2}, {3, 2}, {2, 2}, {7, 1}};
    std::vector<std::pair<int, int>> expected = leadIn;
    for (int k = 0; k < 3; ++k)
        expected.insert(expected.end(), cycle.begin(), cycle.end());
    // 5 lead-in frames and 23 from the cycles fill the 28 samples.
    expected.resize(28);
    EXPECT_EQ(frames, expected);
    state.Advance(2799);
    EXPECT_EQ(std::make_pair(state.VortexColumn(), state.VortexRow()), expected.back())
        << "99 ms are not a frame";
}

// However long between two calls, the view shows what it would have shown had it been asked
// every millisecond: the fade and the water keep to the clock, not to the frames.
TEST(GateD2DState, AdvancingInOneGoMatchesAdvancingEveryMillisecond) {
    // Gaps run from 1 ms to over 38 minutes. One state advances every millisecond and lowers the
    // shield at the turn; the other lowers it at the same time and jumps to the end in one call.
    for (const qint64 gap : {1, 16, 99, 100, 333, 1563, 2000, 60000, 38 * 60000 + 7}) {
        GateD2DState often, once;
        often.Start(5000);
        once.Start(5000);
        often.SetShield(true, 5000);
        once.SetShield(true, 5000);
        // Down again halfway, so that both directions run inside the gap.
        const qint64 turn = 5000 + gap / 2;
        for (qint64 now = 5001; now <= 5000 + gap; ++now) {
            if (now == turn) often.SetShield(false, now);
            often.Advance(now);
        }
        once.SetShield(false, turn);
        once.Advance(5000 + gap);
        EXPECT_EQ(once.ShieldAlpha(), often.ShieldAlpha()) << gap;
        EXPECT_EQ(once.VortexColumn(), often.VortexColumn()) << gap;
        EXPECT_EQ(once.VortexRow(), often.VortexRow()) << gap;
    }
}

// Glyphs count from 1 to 37 and chevrons from 1 to 9. Anything outside leaves the look equal to a
// default Look. LightAll sets exactly 37 glyphs and 9 chevrons, and Clear returns to the default.
TEST(GateD2DState, NumbersOutsideTheRingChangeNothing) {
    GateD2DState state;
    for (int n : {-1, 0, 38, 100})
        state.SetGlyph(n, true);
    for (int n : {-1, 0, 10})
        state.SetChevron(n, true);
    EXPECT_EQ(state.look(), GateD2DState::Look{});
    EXPECT_FALSE(state.Glyph(38));
    EXPECT_FALSE(state.Chevron(0));

    state.LightAll();
    EXPECT_TRUE(state.Glyph(1) && state.Glyph(37) && state.Chevron(1) && state.Chevron(9));
    EXPECT_EQ(state.look().glyphs.count(), 37u);
    EXPECT_EQ(state.look().chevrons.count(), 9u);
    state.Clear();
    EXPECT_EQ(state.look(), GateD2DState::Look{});
}

// The input is &H00BBGGRR and the result is ARGB with alpha in the top byte: red FF, green 80
// comes out as FFFF8000. Blend alpha is a percentage of 255: 50 gives 0x80 and 20 gives 0x33,
// which is 51.
TEST(BromTypes, ColoursAsTheDeviceMakesThem) {
    EXPECT_EQ(OpaqueColor(0xFF0000), 0xFF0000FFu) << "&H00BBGGRR: blue";
    EXPECT_EQ(OpaqueColor(0x0080FF), 0xFFFF8000u);
    EXPECT_EQ(BlendColor(0xFFFFFF, 50), 0x80FFFFFFu);
    EXPECT_EQ(BlendColor(0xFFFFFF, 100), 0xFFFFFFFFu);
    EXPECT_EQ(BlendColor(0xFFFFFF, 0), 0x00FFFFFFu);
    EXPECT_EQ(BlendColor(0xFFFFFF, 20), 0x33FFFFFFu);
    // Channels go to tenths: 128 is 0.5 (128 again), 64 is 0.3 (77), 12 is 0.0.
    EXPECT_EQ(BlendColor(0x0C4080, 100), 0xFF804D00u);
}

// Frames are counted from 1: 1967 / 7 and 562 / 2 give 281 square frames. With a gap of 4, frame
// (3, 2) starts at x 2 x 104 = 208 and y 54.
TEST(BromTypes, FramesOfASheetAndWhereASpriteLands) {
    SpriteSheet vortex;
    vortex.width = 1967;
    vortex.height = 562;
    vortex.columns = 7;
    vortex.rows = 2;
    EXPECT_EQ(vortex.frame(1, 1), QRect(0, 0, 281, 281));
    EXPECT_EQ(vortex.frame(7, 2), QRect(1686, 281, 281, 281));
    SpriteSheet gapped = vortex;
    gapped.width = 7 * 100 + 6 * 4;
    gapped.height = 2 * 50 + 4;
    gapped.gap = 4;
    EXPECT_EQ(gapped.frame(3, 2), QRect(208, 54, 100, 50));

    // Corners run top-left, top-right, bottom-left, bottom-right from the landing point: (5, 7) to
    // (15, 27).
    const BromQuad plain = SpriteCorners(QSizeF(10, 20), 1, 1, QPointF(), 0, QPointF(5, 7));
    EXPECT_EQ(plain[0], QPointF(5, 7));
    EXPECT_EQ(plain[3], QPointF(15, 27));
    // Twice as wide, a quarter turn clockwise about the frame's top-left corner.
    const BromQuad turned = SpriteCorners(QSizeF(10, 20), 2, 1, QPointF(), 90, QPointF(100, 100));
    // The width scales to 20. Turning clockwise about (100, 100) takes the top-right corner (120,
    // 100) to (100, 120) and the bottom-left corner (100, 120) to (80, 100).
    EXPECT_NEAR(turned[1].x(), 100, 1e-4);
    EXPECT_NEAR(turned[1].y(), 120, 1e-4);
    EXPECT_NEAR(turned[2].x(), 80, 1e-4);
    EXPECT_NEAR(turned[2].y(), 100, 1e-4);
    // The middle half of the turned quad, across and down.
    const BromQuad middle = PartOfQuad(turned, QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_NEAR(middle[0].x(), 95, 1e-4);
    EXPECT_NEAR(middle[0].y(), 105, 1e-4);
    EXPECT_NEAR(middle[3].x(), 85, 1e-4);
    EXPECT_NEAR(middle[3].y(), 115, 1e-4);
}

// Codes 0 and 1 match, and so do 2 and 8, and 3 and 9. Codes outside 0 to 11 give no alignment
// flags.
TEST(BromTypes, TextBoxAlignmentCodes) {
    const std::pair<int, Qt::Alignment> codes[] = {
        {0, Qt::AlignLeft | Qt::AlignTop},
        {1, Qt::AlignLeft | Qt::AlignTop},
        {2, Qt::AlignHCenter | Qt::AlignTop},
        {8, Qt::AlignHCenter | Qt::AlignTop},
        {3, Qt::AlignRight | Qt::AlignTop},
        {9, Qt::AlignRight | Qt::AlignTop},
        {4, Qt::AlignLeft | Qt::AlignVCenter},
        {5, Qt::AlignLeft | Qt::AlignBottom},
        {6, Qt::AlignHCenter | Qt::AlignBottom},
        {7, Qt::AlignRight | Qt::AlignBottom},
        {10, Qt::AlignCenter},
        {11, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto& [code, alignment] : codes)
        EXPECT_EQ(TextBoxAlignment(code), alignment) << code;
    EXPECT_FALSE(TextBoxAlignment(12));
    EXPECT_FALSE(TextBoxAlignment(-1));
}

// The first frame sets the rate to 1 and opens a window at 5000. Frames 5016 through 6000 are 62
// more. The frame at 6017 closes the window with 63 counted.
TEST(BromTypes, TheFirstFrameSetsTheRateToOneThenEachWindowCounts) {
    FrameRateCounter counter;
    counter.CountFrame(5000);
    EXPECT_EQ(counter.FrameRate(), 1);
    for (qint64 now = 5016; now <= 6001; now += 16)
        counter.CountFrame(now);
    EXPECT_EQ(counter.FrameRate(), 1) << "the window is not over yet";
    counter.CountFrame(6017);
    EXPECT_EQ(counter.FrameRate(), 63);
}

} // namespace
} // namespace ovs
