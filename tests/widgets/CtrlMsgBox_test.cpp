/*
 * Checks the CtrlMsgBox ticker, measured in twips. setText puts the label's left edge at the
 * line's right edge. Each 40 ms tick then moves the label 80 twips left, 2000 a second, until its
 * right end passes zero. At that point the text is cleared and hidden and the ticker switches off.
 * setEnabled freezes and resumes the label where it stands.
 */
#include "widgets/CtrlMsgBox.h"

#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace ovs {
namespace {

class CtrlMsgBoxTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    CtrlMsgBox line;

    void SetUp() override { line.resize(300, 10); } // 4500 twips wide
    // Ticks until a text `width` twips wide has fully left a 4500-twip line.
    static int ticksToLeave(int width) { return (4500 + width) / 80 + 1; }
};

TEST_F(CtrlMsgBoxTest, TextEntersAtTheRightEdgeAndCrossesAt2000TwipsASecond) {
    EXPECT_EQ(line.height(), QFontMetrics(line.font()).height()) << "as high as its label";
    EXPECT_FALSE(line.Enabled());
    line.setText(QStringLiteral("Energie faible"));
    EXPECT_TRUE(line.Enabled());
    EXPECT_TRUE(line.LabelVisible());
    EXPECT_EQ(line.LabelLeft(), 4500);
    EXPECT_GT(line.LabelWidth(), 0);
    Pause(1000);
    EXPECT_EQ(line.LabelLeft(), 4500 - 2000);
    EXPECT_EQ(line.Text(), QStringLiteral("Energie faible"));
}

TEST_F(CtrlMsgBoxTest, TextThatHasLeftIsClearedHiddenAndStopsTheTicker) {
    line.setText(QStringLiteral("Activation exterieur"));
    // For a label 1000 twips wide this is 5500 / 80 + 1 = 69 ticks: after 68 the left is -940 and
    // the right end is still at 60.
    const int ticks = ticksToLeave(line.LabelWidth());
    Pause(40 * (ticks - 1));
    EXPECT_EQ(line.Text(), QStringLiteral("Activation exterieur")) << "its right end still shows";
    Pause(40);
    EXPECT_EQ(line.Text(), QString());
    EXPECT_FALSE(line.LabelVisible());
    EXPECT_FALSE(line.Enabled());
    EXPECT_EQ(line.LabelLeft(), 4500) << "back at the right edge";
}

TEST_F(CtrlMsgBoxTest, EmptyTextEndsAsSoonAsItsLeftSidePassesZero) {
    line.setText(QString());
    EXPECT_EQ(line.LabelWidth(), 0);
    Pause(40 * 56); // 4500 - 56 * 80 = 20
    EXPECT_TRUE(line.Enabled());
    Pause(40);
    // One more tick takes the left to -60, past zero with no width behind it.
    EXPECT_FALSE(line.Enabled());
}

TEST_F(CtrlMsgBoxTest, NewTextRestartsFromTheRightAndEnabledFreezesAndResumes) {
    line.setText(QStringLiteral("Un"));
    Pause(400);
    line.setText(QStringLiteral("Deux"));
    EXPECT_EQ(line.LabelLeft(), 4500);
    EXPECT_EQ(line.Text(), QStringLiteral("Deux"));

    Pause(400);
    line.setEnabled(false);
    const int frozen = line.LabelLeft();
    // Ten 40 ms ticks after "Deux", at 80 twips each.
    EXPECT_EQ(frozen, 4500 - 800);
    Pause(2000);
    EXPECT_EQ(line.LabelLeft(), frozen);
    EXPECT_TRUE(line.LabelVisible()) << "frozen where it is, still showing";
    line.setEnabled(true);
    Pause(40);
    EXPECT_EQ(line.LabelLeft(), frozen - 80);
}

TEST_F(CtrlMsgBoxTest, DrawsTheLabelWhereItStandsOnBlack) {
    line.setText(QStringLiteral("MMMM"));
    Pause(40 * 25); // left at 2500 twips: pixel 166
    const QImage image = test::shot(&line);
    const auto inkIn = [&image](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != QColor(Qt::black)) return true;
        return false;
    };
    EXPECT_FALSE(inkIn(0, 166)) << "nothing left of the label";
    EXPECT_TRUE(inkIn(166, 300));
    // Every inked pixel of the label must lean to blue.
    for (int x = 166; x < 300; ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c != QColor(Qt::black)) {
                ASSERT_GE(c.blue(), c.red()) << "light blue ink";
            }
        }
}

} // namespace
} // namespace ovs
