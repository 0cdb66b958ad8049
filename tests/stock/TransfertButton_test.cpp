/*
 * Checks that the transfer arrow picks its frame of the strip from its direction and enabled
 * state, and that it emits TransfertClick only while it is enabled.
 */
#include "stock/TransfertButton.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(TransfertButtonTest, FrameFollowsDirectionAndEnabledOnceEitherIsWritten) {
    test::GameFolder folder;
    TransfertButton arrow;
    EXPECT_EQ(arrow.Frame(), 4) << "the strip rests on its last frame at creation";
    EXPECT_EQ(arrow.StripOffset(), -1350);
    const struct {
        bool enabled;
        int sens, frame, offset;
    } cases[] = {
        {true, 0, 1, 0}, {false, 0, 2, -450}, {true, 1, 3, -885}, {false, 1, 4, -1350}, {true, 5, 4, -1350}};
    // Each case sets the direction before the enabled state and keeps the state left by the case
    // before it; the last case shows that direction 5, though enabled, lands on frame 4, the
    // creation frame.
    for (const auto& c : cases) {
        arrow.setSens(c.sens);
        arrow.setEnabled(c.enabled);
        EXPECT_EQ(arrow.Frame(), c.frame) << c.enabled << " " << c.sens;
        EXPECT_EQ(arrow.StripOffset(), c.offset);
    }
}

TEST(TransfertButtonTest, ClicksOnlyWhileEnabledAndShowsItsFrameOfTheStrip) {
    test::GameFolder folder;
    // Frames start at pixels 0, 30, 59 and 90 of the strip.
    folder.write(
        QStringLiteral("Interface/Stock/Transfert.png"),
        test::BandsPng(Qt::Vertical, 40, {{30, Qt::red}, {29, Qt::green}, {31, Qt::blue}, {29, Qt::yellow}}));
    TransfertButton arrow;
    int clicks = 0;
    QObject::connect(&arrow, &TransfertButton::TransfertClick, [&clicks] { ++clicks; });
    // At creation the arrow shows the strip's last band, frame 4.
    EXPECT_EQ(test::shot(&arrow).pixelColor(20, 14), QColor(Qt::yellow));
    // Direction 1 while enabled is frame 3, the third band.
    arrow.setSens(1);
    EXPECT_EQ(test::shot(&arrow).pixelColor(20, 14), QColor(Qt::blue));
    test::click(&arrow, QPoint(20, 14));
    EXPECT_EQ(clicks, 1);
    // Once disabled, the click at the same point adds nothing to the count.
    arrow.setEnabled(false);
    test::click(&arrow, QPoint(20, 14));
    EXPECT_EQ(clicks, 1);
    // Direction 0 while disabled is frame 2, the second band.
    arrow.setSens(0);
    EXPECT_EQ(test::shot(&arrow).pixelColor(20, 14), QColor(Qt::green));
}

} // namespace
} // namespace ovs
