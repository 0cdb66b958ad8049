/*
 * Exercises VerticalBarre in a fixture bar 10 pixels wide and 200 high: its track in twips, where
 * the thumb stands for a value, stepping by the arrows, dragging, a range of one value or another
 * than 0 to 100, and a bar too short for its thumb to travel. Every ValueChange is recorded in
 * reported, so tests can check when a value is reported.
 */
#include "widgets/VerticalBarre.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

// A bar 200 pixels (3000 twips) high: track from 135 to 2850 twips, thumb travel 2475.
class VerticalBarreTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    VerticalBarre bar;
    std::vector<int> reported;

    void SetUp() override {
        bar.resize(10, 200);
        bar.show(); // a hidden control gets its resize only when shown
        QObject::connect(&bar, &VerticalBarre::ValueChange,
                         [this](qint16& value) { reported.push_back(value); });
    }
    // At 15 twips a pixel, up is at 45 twips, above the track's top at 135, and down at 2940,
    // below basTop at 2880.
    const QPoint up{5, 3};
    const QPoint down{5, 196};
    void clickArrow(QPoint arrow) { test::click(&bar, arrow); }
};

TEST_F(VerticalBarreTest, ThumbStandsOnTheTrackByValue) {
    const ScrollbarGeometry g = bar.Geometry();
    EXPECT_EQ(g.trackTop(), 135);
    EXPECT_EQ(g.travel(), 2475);
    EXPECT_EQ(g.basTop(), 2880);
    EXPECT_EQ(bar.ThumbTop(), 135);

    bar.setValue(50);
    EXPECT_EQ(bar.ThumbTop(), 135) << "writing the value moves nothing";
    EXPECT_TRUE(reported.empty());
    bar.setMax(100); // any redraw places it
    // Half the travel is 1237.5 twips, placed at 1238.
    EXPECT_EQ(bar.ThumbTop(), 135 + 1238);
    EXPECT_EQ(reported, (std::vector<int>{50}));
    bar.resize(10, 300);
    // The resize redraws, and each redraw reports once more.
    EXPECT_EQ(reported.size(), 2u) << "every redraw reports the value";
}

TEST_F(VerticalBarreTest, ArrowClickStepsTwiceWithinMinAndMax) {
    const struct {
        int start;
        QPoint arrow;
        int expected;
    } cases[] = {{0, down, 2}, {99, down, 100}, {100, down, 100}, {2, up, 0}, {1, up, 0}, {0, up, 0}};
    for (const auto& c : cases) {
        bar.setValue(qint16(c.start));
        clickArrow(c.arrow);
        EXPECT_EQ(bar.Value(), c.expected) << "from " << c.start;
    }
    bar.setValue(10);
    test::press(&bar, down);
    EXPECT_EQ(bar.Value(), 11) << "the press steps once";
    test::release(&bar, QPoint(5, 100));
    EXPECT_EQ(bar.Value(), 11) << "a release off the arrow is no click";
}

TEST_F(VerticalBarreTest, DraggingMapsTheTrackOntoZeroToHundred) {
    // Pointer at 100 px = 1500 twips: thumb top 1440, (1440 - 135) / 2475 = 52.7 %.
    test::press(&bar, QPoint(5, 100));
    EXPECT_EQ(bar.Value(), 53);
    // Once dragging, the pointer may pass over the arrows.
    test::move(&bar, QPoint(5, 199), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 100) << "the very bottom";
    EXPECT_EQ(bar.ThumbTop(), 135 + 2475);
    test::move(&bar, QPoint(5, 1), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 0) << "the very top";
    // 250 pixels lies below the 200-pixel bar, so only the move to 100 counts and the value is 53
    // again.
    test::move(&bar, QPoint(5, 100), Qt::LeftButton);
    test::move(&bar, QPoint(5, 250), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 53) << "moves outside the bar are ignored";
    test::release(&bar, QPoint(5, 250));
    test::move(&bar, QPoint(5, 150));
    EXPECT_EQ(bar.Value(), 53) << "no drag without the button";
}

TEST_F(VerticalBarreTest, EmptyOrOtherRangesStayWithinTheTrackAndTheRange) {
    // Min and Max both 40: the thumb has nowhere to go, a value of 7 outside the range still shows
    // at the top, and a click lands on 40.
    bar.setMin(40);
    bar.setMax(40);
    EXPECT_EQ(bar.ThumbTop(), 135) << "Max = Min: the thumb rests at the top";
    bar.setValue(7);
    bar.Redraw();
    EXPECT_EQ(bar.ThumbTop(), 135);
    clickArrow(down);
    EXPECT_EQ(bar.Value(), 40);
    test::press(&bar, QPoint(5, 150));
    EXPECT_EQ(bar.Value(), 40) << "a drag gives the only value there is";
    test::release(&bar, QPoint(5, 150));

    bar.setMin(10);
    bar.setMax(20);
    // Pointer at 190 pixels is 2850 twips, thumb top 2790, (2790 - 135) / 2475 is past the end and
    // clamps to Max, 20.
    test::press(&bar, QPoint(5, 190));
    EXPECT_EQ(bar.Value(), 20);
    test::release(&bar, QPoint(5, 190));
    bar.setValue(15);
    bar.Redraw();
    // 15 is halfway through 10 to 20, so it stands where 50 does on 0 to 100.
    EXPECT_EQ(bar.ThumbTop(), 135 + 1238);
    bar.setValue(500);
    bar.Redraw();
    EXPECT_EQ(bar.ThumbTop(), 135 + 2475) << "a value past Max pins the thumb to the bottom";
}

TEST_F(VerticalBarreTest, TooShortABarKeepsItsThumbOnTheTrack) {
    // At 300 twips there is no travel, so any value leaves the thumb at the track's top and a
    // press reads as the minimum.
    bar.resize(10, 20); // 300 twips: no room to travel
    bar.setValue(100);
    bar.Redraw();
    EXPECT_EQ(bar.ThumbTop(), 135);
    test::press(&bar, QPoint(5, 10));
    EXPECT_EQ(bar.Value(), 0);
}

} // namespace
} // namespace ovs
