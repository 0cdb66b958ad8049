/*
 * Checks the CityTurnButon animation on the virtual clock that Pause advances. Load starts a 100
 * ms counter that loops frames 0 to 100. Each frame shows the picture found through FramePath, or
 * a drawn city when that file is missing.
 */
#include "widgets/CityTurnButon.h"

#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(CityTurnButonTest, LoopsThroughFramesZeroToHundredFromOneEvery100Ms) {
    test::GameFolder folder;
    CityTurnButon city;
    Pause(500);
    EXPECT_EQ(city.Frame(), 0) << "still until Load";
    city.Load();
    EXPECT_EQ(city.size(), QSize(305, 300)) << "4575 x 4500 twips";
    Pause(100);
    EXPECT_EQ(city.Frame(), 1);
    // 99 more ticks take frame 1 to 100.
    Pause(99 * 100);
    EXPECT_EQ(city.Frame(), 100);
    Pause(100);
    EXPECT_EQ(city.Frame(), 0) << "100 wraps to 0";
    Pause(100);
    EXPECT_EQ(city.Frame(), 1) << "a full loop is 101 ticks";
    // The stored path uses backslashes and a lower-case folder, while the files below are written
    // under LostCity with slashes.
    EXPECT_EQ(CityTurnButon::FramePath(0), QStringLiteral("lostcity\\TLC (0).ovs"));
}

TEST(CityTurnButonTest, ShowsEachFrameFileAndDrawsOneThatIsMissing) {
    test::GameFolder folder;
    // Pictures despite the extension, in whatever letter case the folder has.
    folder.write(QStringLiteral("LostCity/TLC (1).ovs"), test::SolidPng(305, 300, QColor(0, 90, 200)));
    folder.write(QStringLiteral("LostCity/TLC (2).ovs"), test::SolidPng(305, 300, QColor(200, 90, 0)));
    CityTurnButon city;
    city.Load();
    Pause(100);
    // Frame 1 has a file, so nothing is drawn in its place.
    EXPECT_FALSE(city.FrameMissing());
    EXPECT_EQ(test::shot(&city).pixelColor(150, 150), QColor(0, 90, 200));
    Pause(100);
    EXPECT_EQ(test::shot(&city).pixelColor(150, 150), QColor(200, 90, 0));
    Pause(100);
    EXPECT_TRUE(city.FrameMissing()) << "frame 3 has no file";
    const QImage drawn = test::shot(&city);
    EXPECT_NE(drawn.pixelColor(150, 40), drawn.pixelColor(150, 280)) << "a drawn city, not a blank";
    Pause(100);
    EXPECT_EQ(city.Frame(), 4) << "the animation goes on";
}

} // namespace
} // namespace ovs
