/*
 * Checks LightUser. Only Switch 1 shows the lit column and only Light 1 selects the second row.
 * The sheet offset is -300 twips across when out and -375 down on the second row. Enabled has no
 * effect on the picture.
 */
#include "widgets/LightUser.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(LightUserTest, OnlySwitchOneLightsAndOnlyLightOneTakesTheSecondRow) {
    test::GameFolder folder;
    LightUser lamp;
    EXPECT_EQ(lamp.size(), QSize(20, 21)) << "300 x 315 twips";
    EXPECT_EQ(lamp.SheetOffset(), QPoint(-300, 0)) << "out at creation";
    // Each case sets Switch then Light: Switch 0, 2 or -1 shows out, and Light 2 stays on the
    // first row.
    const struct {
        int switchValue, light;
        QPoint offset;
    } cases[] = {
        {1, 0, {0, 0}},    {0, 0, {-300, 0}},     {2, 0, {-300, 0}},
        {1, 1, {0, -375}}, {-1, 1, {-300, -375}}, {1, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        lamp.setSwitch(c.switchValue);
        lamp.setLight(c.light);
        EXPECT_EQ(lamp.SheetOffset(), c.offset) << "Switch " << c.switchValue << " Light " << c.light;
    }
    lamp.setEnabled(false);
    // The last case left Switch 1 and Light 2: lit, first row.
    EXPECT_EQ(lamp.SheetOffset(), QPoint(0, 0)) << "Enabled changes nothing";
}

TEST(LightUserTest, StoredValuesComeBackAndTheLitCellShows) {
    test::GameFolder folder;
    // Lit red, out red / lit green, out green: 20-pixel columns, rows 25 pixels apart.
    QImage sheet(41, 48, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    const QColor cells[2][2] = {{QColor(250, 0, 0), QColor(60, 0, 0)}, {QColor(0, 250, 0), QColor(0, 60, 0)}};
    // Cells are 20 x 21 at columns 0 and 20, rows 0 and 25, matching offsets of 300 and 375 twips.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            for (int y = row * 25; y < row * 25 + 21; ++y)
                for (int x = column * 20; x < column * 20 + 20; ++x)
                    sheet.setPixelColor(x, y, cells[row][column]);
    folder.write(QStringLiteral("Interface/Widgets/LightUser.png"), test::PngBytes(sheet));

    LightUser lamp;
    lamp.ReadProperties({{QStringLiteral("Switch"), 1}, {QStringLiteral("Light"), 1}});
    EXPECT_EQ(test::shot(&lamp).pixelColor(10, 10), QColor(0, 250, 0));
    lamp.setSwitch(0);
    EXPECT_EQ(test::shot(&lamp).pixelColor(10, 10), QColor(0, 60, 0));
    lamp.setLight(0);
    // (19, 20) is the far corner of the out red cell, so the window shows no neighbouring cell.
    EXPECT_EQ(test::shot(&lamp).pixelColor(19, 20), QColor(60, 0, 0));

    LightUser copy;
    copy.ReadProperties(lamp.WriteProperties());
    // The offset compares Switch and Light together after the round trip.
    EXPECT_EQ(copy.SheetOffset(), lamp.SheetOffset());
}

} // namespace
} // namespace ovs
