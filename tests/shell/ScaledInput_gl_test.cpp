// The pointer through the real X server on a screen scaled by a factor that is not a whole number:
// a click and a drag land on what is under the pointer, as at one screen pixel a scene pixel.
#include "energy/JaugeOVS.h"
#include "energy/ZarudizGenerator.h"
#include "gate/GlyphKeypad.h"
#include "gate/GlyphPad.h"
#include "shell/QtSceneScaling.h"
#include "shell/SceneForm.h"
#include "support/GameFolder.h"
#include "support/XInput.h"
#include "widgets/PictureBox.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QWindow>
#include <gtest/gtest.h>

namespace ovs {
namespace {

constexpr double Factor = 1.40625; // full screen on 1920 x 1080

class ScaledInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "no xdotool";
        ASSERT_EQ(scaling->SetFactor(Factor), Factor);
        pad->move(40, 60);
        gauge->move(700, 60);
        gauge->Generator().setEnabled(true);
        form.setGeometry(0, 0, 1024, 768);
        form.show();
        ASSERT_TRUE(
            test::deliverUntil([this] { return form.windowHandle() && form.windowHandle()->isExposed(); }));
        ASSERT_EQ(form.devicePixelRatioF(), Factor);
    }
    void TearDown() override { scaling->SetFactor(1); }

    // Where a point of a control is on the X screen, in its pixels.
    static QStringList onScreen(QWidget* control, QPoint at) {
        const QPointF screen = QPointF(control->mapToGlobal(at)) * Factor;
        return {QString::number(qRound(screen.x())), QString::number(qRound(screen.y()))};
    }

    test::GameFolder folder;
    std::unique_ptr<SceneScaling> scaling = MakeQtSceneScaling();
    SceneForm form{QStringLiteral("scaled")};
    GlyphPad* pad = new GlyphPad(form.Scene());
    JaugeOVS* gauge = new JaugeOVS(form.Scene());
};

TEST_F(ScaledInput, AClickLandsOnTheGlyphKeyUnderThePointer) {
    QSignalSpy glyphs(&pad->keypad(), &GlyphKeypad::ClickGlyph);
    for (const int g : {9, 26}) {
        KeypadKey* key = pad->Glyph(g);
        ASSERT_TRUE(test::xdotool(QStringList{"mousemove"} + onScreen(key, key->rect().center()) +
                                  QStringList{"click", "1"}));
        ASSERT_TRUE(test::deliverUntil([&] { return !glyphs.isEmpty(); })) << "glyph " << g;
        EXPECT_EQ(glyphs.takeFirst().at(0).toInt(), g);
    }
}

// The same drag as the gauge's own test at 1:1: from its track's foot to its top sets activity 200.
TEST_F(ScaledInput, ADragMovesTheGeneratorsCursorAsAtOneToOne) {
    QSignalSpy released(gauge, &JaugeOVS::SendMessages);
    ASSERT_TRUE(test::xdotool(QStringList{"mousemove"} + onScreen(gauge, {20, 100}) +
                              QStringList{"mousedown", "1", "mousemove"} + onScreen(gauge, {20, 4}) +
                              QStringList{"mouseup", "1"}));
    ASSERT_TRUE(test::deliverUntil([&] { return !released.isEmpty(); }));
    EXPECT_EQ(gauge->Generator().ActiveTarget(), 200);
    EXPECT_EQ(released.first().at(0).toString(), ZarudizGenerator::ReleaseText + " 200");
}

} // namespace
} // namespace ovs
