/*
 * Checks the Interupteur switch. A click inside flips Switch between 0 and 1 and emits Click with
 * the new value. The on state shifts the sheet 255 twips, or 17 pixels, left. The fixture records
 * each emitted value in `reported`, and clickIt clicks at (8, 24), the middle of the 16 x 48
 * switch.
 */
#include "widgets/Interupteur.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

class InterupteurTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    Interupteur toggle;
    std::vector<int> reported;

    void SetUp() override {
        // Click passes the value by reference; the test only reads it.
        QObject::connect(&toggle, &Interupteur::Click, [this](int& value) { reported.push_back(value); });
    }
    void clickIt() { test::click(&toggle, QPoint(8, 24)); }
};

TEST_F(InterupteurTest, ClickTurnsItOverAndReportsTheNewState) {
    EXPECT_EQ(toggle.size(), QSize(16, 48)) << "240 x 720 twips";
    EXPECT_EQ(toggle.SheetOffset(), QPoint(0, 0));
    clickIt();
    EXPECT_EQ(toggle.Switch(), 1);
    EXPECT_EQ(toggle.SheetOffset(), QPoint(-255, 0));
    clickIt();
    EXPECT_EQ(toggle.Switch(), 0);
    EXPECT_EQ(toggle.SheetOffset(), QPoint(0, 0));
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
}

TEST_F(InterupteurTest, AnyNonZeroStoredStateShowsOnAndTheNextClickTurnsItOff) {
    // A stored 5 is kept but shown as on, and the next click takes it to 0.
    toggle.ReadProperties({{QStringLiteral("Switch"), 5}});
    EXPECT_EQ(toggle.SheetOffset(), QPoint(-255, 0));
    clickIt();
    EXPECT_EQ(toggle.Switch(), 0);
    EXPECT_EQ(toggle.WriteProperties().value(QStringLiteral("Switch")).toInt(), 0);
}

TEST_F(InterupteurTest, ProgramChangesRedrawWithoutClickAndDisabledOrMissedClicksDoNothing) {
    // A write from the program redraws but emits no Click.
    toggle.setSwitch(1);
    EXPECT_EQ(toggle.SheetOffset(), QPoint(-255, 0));
    EXPECT_TRUE(reported.empty());

    toggle.setEnabled(false);
    clickIt();
    EXPECT_EQ(toggle.Switch(), 1);
    toggle.setEnabled(true);
    test::press(&toggle, QPoint(8, 24));
    // x 30 is outside the 16-pixel width.
    test::release(&toggle, QPoint(30, 24));
    EXPECT_EQ(toggle.Switch(), 1) << "a release off the switch is no click";
    EXPECT_TRUE(reported.empty());
}

TEST_F(InterupteurTest, WindowShowsTheCellOfTheState) {
    // A red 17-pixel off cell followed by a blue on cell, so each state's window shows a single
    // colour.
    folder.write(QStringLiteral("Interface/Widgets/Interupteur.png"),
                 test::BandsPng(Qt::Horizontal, 48, {{17, QColor(200, 0, 0)}, {16, QColor(0, 0, 200)}}));
    Interupteur fromFile;
    // (15, 40) is in the last column of the off cell.
    EXPECT_EQ(test::shot(&fromFile).pixelColor(15, 40), QColor(200, 0, 0));
    fromFile.setSwitch(1);
    EXPECT_EQ(test::shot(&fromFile).pixelColor(0, 0), QColor(0, 0, 200));

    folder.write(QStringLiteral("Interface/Widgets/Interupteur.png"), "not a picture");
    Interupteur drawn;
    drawn.setSwitch(1);
    const QImage image = test::shot(&drawn);
    EXPECT_GT(image.pixelColor(8, 12).blue(), 150) << "an unreadable sheet is drawn: a lit lever";
}

TEST_F(InterupteurTest, KeepsTheSheetItFirstDrewAndRefusesOneOfAnotherSize) {
    const QString sheet = QStringLiteral("Interface/Widgets/Interupteur.png");
    folder.write(sheet, test::SolidPng(33, 48, QColor(200, 0, 0)));
    Interupteur first;
    EXPECT_EQ(test::shot(&first).pixelColor(8, 24), QColor(200, 0, 0));
    folder.write(sheet, test::SolidPng(33, 48, QColor(0, 200, 0)));
    // The sheet read for the first paint is kept, so the green rewrite never shows.
    EXPECT_EQ(test::shot(&first).pixelColor(8, 24), QColor(200, 0, 0)) << "no file read at each paint";

    folder.write(sheet, test::SolidPng(40, 48, QColor(0, 0, 200)));
    Interupteur wrongSize;
    // A 40-pixel-wide sheet is refused and the switch draws its own instead of the blue file.
    EXPECT_NE(test::shot(&wrongSize).pixelColor(8, 24), QColor(0, 0, 200));
}

} // namespace
} // namespace ovs
