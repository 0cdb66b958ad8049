#include "widgets/Barre.h"

#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class BarreTest : public ::testing::Test {
protected:
    test::GameFolder folder;
};

TEST_F(BarreTest, StripSweepsToTheFarEndAndBackOvershootingByOneStep) {
    BarreH bar;
    bar.resize(200, 50);
    EXPECT_EQ(bar.height(), 7) << "105 twips thick whatever is asked";
    bar.setTEnabled(true);
    Pause(15);
    EXPECT_EQ(bar.StripPosition(), -100);
    // 200 pixels = 3000 twips of frame: the far end is at -42000; it turns once past it.
    Pause(15 * 420);
    EXPECT_EQ(bar.StripPosition(), -42100);
    EXPECT_EQ(bar.Direction(), +1);
    Pause(15 * 422);
    EXPECT_EQ(bar.StripPosition(), 100) << "past the near end";
    EXPECT_EQ(bar.Direction(), -1);
    Pause(15);
    EXPECT_EQ(bar.StripPosition(), 0);
}

TEST_F(BarreTest, VerticalBarSweepsAlongItsHeight) {
    BarreV bar;
    bar.resize(40, 100);
    EXPECT_EQ(bar.width(), 8) << "120 twips wide";
    bar.setTEnabled(true);
    Pause(15 * 436); // far end at -(45000 - 1500)
    EXPECT_EQ(bar.StripPosition(), -43600);
    EXPECT_EQ(bar.Direction(), +1);
}

TEST_F(BarreTest, SwitchingOffOrOnAgainPutsTheStripBackAtItsStart) {
    BarreH bar;
    bar.resize(200, 7);
    bar.setTEnabled(true);
    Pause(15 * 500);
    bar.setTEnabled(false);
    EXPECT_EQ(bar.StripPosition(), 0);
    EXPECT_EQ(bar.Direction(), -1);
    Pause(1000);
    EXPECT_EQ(bar.StripPosition(), 0) << "stopped";

    bar.setTEnabled(true);
    Pause(15 * 500);
    bar.setTEnabled(true);
    EXPECT_EQ(bar.StripPosition(), 0);
    EXPECT_EQ(bar.Direction(), -1);
    EXPECT_TRUE(bar.Sweeping());
}

TEST_F(BarreTest, ShowsTheStripAtItsPosition) {
    // A strip whose first 10 pixels are red and the rest green: one step left shows green sooner.
    folder.write(QStringLiteral("Interface/Widgets/Barre.png"),
                 test::BandsPng(Qt::Horizontal, 8, {{10, QColor(255, 0, 0)}, {2990, QColor(0, 255, 0)}}));
    BarreH bar;
    bar.resize(100, 7);
    bar.setTEnabled(true);
    EXPECT_EQ(test::shot(&bar).pixelColor(8, 3), QColor(255, 0, 0));
    Pause(30); // -200 twips: the strip has moved 13 pixels left
    EXPECT_EQ(test::shot(&bar).pixelColor(0, 3), QColor(0, 255, 0));
}

} // namespace
} // namespace ovs
