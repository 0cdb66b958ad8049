/*
 * Checks the StokcSelect tile: how a stock type sets its icon and, for some types, its title; that
 * a type without an icon is refused; the order in which stored properties are applied; that only
 * an enabled tile reports a click; the colour of the border around its square; and the background
 * and icon pictures read from the game folder.
 */
#include "widgets/StokcSelect.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class StokcSelectTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    StokcSelect tile;
};

TEST_F(StokcSelectTest, IconTypeSetsTheIconAndForCharactersTheTitle) {
    const struct {
        int type;
        const char* title; // null: unchanged
        int icon;
    } cases[] = {
        {0, "Rerava Vodudi", 0}, {1, "FN P90", 1},    {2, "Soldat OBV", 2},   {3, "Drones", 3},
        {4, "Dr. Quenz", 4},     {5, "Lt. Marr", 5},  {6, "Sirva", 6},        {7, "Dr. Halvorn", 7},
        {8, "Lt. Castell", 8},   {9, "Dr. Venko", 9}, {10, "Cl. Dovran", 10}, {11, nullptr, -1},
        {12, "Pilote", 2},       {13, nullptr, 13},   {16, nullptr, 16},      {18, nullptr, 18},
    };
    // The title is reset to "Mine" before each case, so a type that leaves it alone shows "Mine";
    // type 11 also has no icon (-1), and type 12 names "Pilote" with icon 2.
    for (const auto& c : cases) {
        tile.setTitle(QStringLiteral("Mine"));
        EXPECT_TRUE(tile.setTypeStock(c.type));
        EXPECT_EQ(tile.TypeStock(), c.type);
        EXPECT_EQ(tile.Title(), c.title ? QString::fromUtf8(c.title) : QStringLiteral("Mine"))
            << "type " << c.type;
        EXPECT_EQ(tile.IconIndex(), c.icon) << "type " << c.type;
    }
}

TEST_F(StokcSelectTest, TypeWithoutAnIconFailsAndChangesNothing) {
    // Starting from type 3 gives a known state to compare against after each refusal.
    tile.setTypeStock(3);
    for (const int type : {-1, 19, 1000}) {
        EXPECT_FALSE(tile.setTypeStock(type));
        EXPECT_EQ(tile.TypeStock(), 3);
        EXPECT_EQ(tile.Title(), QStringLiteral("Drones"));
        EXPECT_EQ(tile.IconIndex(), 3);
    }
}

TEST_F(StokcSelectTest, StoredTypeIsAppliedAfterTheStoredTitle) {
    const QString jumper = QStringLiteral("Rerava Vodudi");
    // TITLE is applied first and TYPEES after it, so type 3 writes "Drones" over the stored title
    // while 0 and 18 keep it.
    tile.ReadProperties({{QStringLiteral("TITLE"), jumper}, {QStringLiteral("TYPEES"), 0}});
    EXPECT_EQ(tile.Title(), jumper);
    tile.ReadProperties({{QStringLiteral("TITLE"), jumper}, {QStringLiteral("TYPEES"), 3}});
    EXPECT_EQ(tile.Title(), QStringLiteral("Drones"));
    tile.ReadProperties({{QStringLiteral("TITLE"), jumper}, {QStringLiteral("TYPEES"), 18}});
    EXPECT_EQ(tile.Title(), jumper);

    StokcSelect placed;
    // An empty property set gives the defaults: type 0, enabled, a blue square, no quantity.
    placed.ReadProperties({});
    EXPECT_EQ(placed.Title(), QStringLiteral("Rerava Vodudi")) << "the default type 0 names it";
    EXPECT_TRUE(placed.Enabled());
    EXPECT_EQ(placed.ColorBox(), QColor(0, 0, 255));
    EXPECT_EQ(placed.Quant(), QString());

    placed.ReadProperties({{QStringLiteral("COLORBOX"), 0x0080FF80u},
                           {QStringLiteral("ENABLED"), false},
                           {QStringLiteral("QUANT"), QStringLiteral(" 12")},
                           {QStringLiteral("TYPEES"), 16}});
    EXPECT_EQ(placed.ColorBox(), QColor(128, 255, 128)) << "&H0080FF80 is 128, 255, 128";
    StokcSelect copy;
    // Writing and reading back keeps colour, enabled state, quantity and type.
    copy.ReadProperties(placed.WriteProperties());
    EXPECT_EQ(copy.ColorBox(), placed.ColorBox());
    EXPECT_EQ(copy.Enabled(), false);
    EXPECT_EQ(copy.Quant(), QStringLiteral(" 12"));
    EXPECT_EQ(copy.TypeStock(), 16);
}

TEST_F(StokcSelectTest, OnlyAnEnabledTileReportsClicks) {
    int clicks = 0;
    QObject::connect(&tile, &StokcSelect::TileClick, [&clicks] { ++clicks; });
    test::click(&tile, QPoint(60, 10));
    EXPECT_EQ(clicks, 1);
    test::press(&tile, QPoint(60, 10));
    test::release(&tile, QPoint(60, 60));
    EXPECT_EQ(clicks, 1) << "released off the tile";
    tile.setEnabled(false);
    test::click(&tile, QPoint(60, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(StokcSelectTest, SquareIsFilledWithTheColourAndBorderedByTheEnabledState) {
    tile.setColorBox(QColor(255, 0, 255));
    // Scans rows from the top for the first pixel in the square's colour and returns the pixel
    // just left of it; x starts at 1 so x - 1 stays in the image, and an invalid colour comes back
    // if none is found.
    const auto borderLeftOfSquare = [this] {
        const QImage image = test::shot(&tile);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 1; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 255)) return image.pixelColor(x - 1, y);
        return QColor();
    };
    EXPECT_EQ(borderLeftOfSquare(), QColor(128, 128, 255));
    tile.setEnabled(false);
    EXPECT_EQ(borderLeftOfSquare(), QColor(Qt::black));
}

TEST_F(StokcSelectTest, BackgroundAndIconComeFromTheGameFolder) {
    folder.write(QStringLiteral("Interface/Stock/EnaYes.png"), test::SolidPng(220, 44, QColor(0, 100, 0)));
    folder.write(QStringLiteral("Interface/Stock/EnaNo.png"), test::SolidPng(220, 44, QColor(100, 0, 0)));
    folder.write(QStringLiteral("Interface/Stock/Logos2.png"), test::SolidPng(36, 36, QColor(0, 0, 160)));
    StokcSelect fromFiles;
    fromFiles.resize(300, 44);
    // The pictures are 220 wide but the tile 300, so pixel 298 only shows green if the background
    // is stretched.
    fromFiles.setTypeStock(12);
    QImage image = test::shot(&fromFiles);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 100, 0));
    EXPECT_EQ(image.pixelColor(298, 1), QColor(0, 100, 0)) << "stretched to the tile";
    EXPECT_EQ(image.pixelColor(20, 22), QColor(0, 0, 160)) << "Pilote shows the soldier's icon";
    fromFiles.setEnabled(false);
    // Type 11 has no icon, so the disabled background shows where the icon stood.
    fromFiles.setTypeStock(11);
    image = test::shot(&fromFiles);
    EXPECT_EQ(image.pixelColor(20, 22), QColor(100, 0, 0)) << "disabled background, no icon";
}

} // namespace
} // namespace ovs
