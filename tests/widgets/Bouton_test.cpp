/*
 * Drives a Bouton with synthetic mouse events and checks its face, its mouse grab and when it
 * emits Click. The fixture shows the button, counts each Click in `clicks`, and runs against a
 * GameFolder so face pictures can be written or left missing. Several tests end with a move
 * outside the button, which lets go of its grab.
 */
#include "widgets/Bouton.h"

#include "support/GameFolder.h"
#include "widgets/Mouse.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

using test::move;
using test::press;
using test::release;

class BoutonTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    Bouton button;
    int clicks = 0;

    void SetUp() override {
        QObject::connect(&button, &Bouton::Click, [this] { ++clicks; });
        button.show();
    }
    // Inside the 200 x 37 button but away from a centred caption, so a press here counts as the
    // body and clicks only on release.
    const QPoint inside{20, 5}; // beside the caption
};

TEST_F(BoutonTest, FaceFollowsThePointerInAndOutInEitherTheme) {
    EXPECT_EQ(button.CurrentFace(), Bouton::blue_out);
    // Colorr 1 is the blue theme and 2 the red; each tuple names the faces expected away from and
    // over the button.
    for (const auto& [colorr, away, over] :
         {std::tuple{1, Bouton::blue_out, Bouton::blue_in}, std::tuple{2, Bouton::red_out, Bouton::red_in}}) {
        button.setColorr(colorr);
        EXPECT_EQ(button.CurrentFace(), away);
        move(&button, inside);
        EXPECT_EQ(button.CurrentFace(), over);
        EXPECT_EQ(QWidget::mouseGrabber(), &button)
            << "the button holds the mouse while the pointer is over it";
        // Every edge: a move landing just outside lets go.
        for (const QPoint outside : {QPoint(-1, 5), QPoint(5, -1), QPoint(200, 5), QPoint(5, 37)}) {
            move(&button, inside);
            move(&button, outside);
            EXPECT_EQ(button.CurrentFace(), away) << outside.x() << "," << outside.y();
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        }
        // The bottom-right pixel, still inside the 200 x 37 rect.
        move(&button, QPoint(199, 36));
        EXPECT_EQ(button.CurrentFace(), over) << "the last pixel is still inside";
        move(&button, QPoint(300, 300));
    }
}

TEST_F(BoutonTest, AnUnknownThemeKeepsTheFaceItHad) {
    button.setColorr(2);
    // 3 matches neither theme, so the red face left by 2 stays.
    button.setColorr(3);
    EXPECT_EQ(button.Colorr(), 3);
    EXPECT_EQ(button.CurrentFace(), Bouton::red_out);
    move(&button, inside);
    EXPECT_EQ(button.CurrentFace(), Bouton::red_out) << "no theme matches, so no lit face";
    move(&button, QPoint(-5, -5));
}

// Disabling while the pointer is over releases the grab but freezes the lit face; disabling while
// away freezes the unlit face and ignores clicks.
TEST_F(BoutonTest, DisabledButtonKeepsItsFaceAndLetsGoOfTheMouse) {
    move(&button, inside);
    button.setEnabled(false);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    move(&button, QPoint(-5, 5));
    EXPECT_EQ(button.CurrentFace(), Bouton::blue_in);

    button.setEnabled(true);
    move(&button, QPoint(-5, 5));
    button.setEnabled(false);
    move(&button, inside);
    EXPECT_EQ(button.CurrentFace(), Bouton::blue_out);
    press(&button, inside);
    release(&button, inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(BoutonTest, HidingTheButtonFromItsOwnClickLetsGoAndPutsOutTheFace) {
    QWidget panel;
    auto* onPanel = new Bouton(&panel);
    panel.show();
    // The button's own Click hides its parent, so the release handler runs while the button is
    // being hidden.
    QObject::connect(onPanel, &Bouton::Click, &panel, &QWidget::hide);
    move(onPanel, inside);
    ASSERT_EQ(QWidget::mouseGrabber(), onPanel);
    press(onPanel, inside);
    release(onPanel, inside);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    panel.show();
    EXPECT_EQ(onPanel->CurrentFace(), Bouton::blue_out);
}

TEST_F(BoutonTest, PressOnTheCaptionClicksAtOnceElsewhereOnRelease) {
    button.setCaption(QStringLiteral("Lancer"));
    // The centre lies on the caption text.
    const QPoint caption = button.rect().center();

    press(&button, caption);
    EXPECT_EQ(clicks, 1) << "the caption clicks on the press";
    release(&button, caption);
    EXPECT_EQ(clicks, 1) << "and not again on the release";

    press(&button, inside);
    EXPECT_EQ(clicks, 1);
    release(&button, inside);
    EXPECT_EQ(clicks, 2) << "the body clicks on the release";

    press(&button, inside);
    // x 250 is past the 200-pixel width.
    release(&button, QPoint(250, 5));
    EXPECT_EQ(clicks, 2) << "a release away from the button is no click";

    button.setCaption({});
    press(&button, caption);
    EXPECT_EQ(clicks, 2) << "with no caption the centre is body";
    release(&button, caption);
    EXPECT_EQ(clicks, 3);
}

TEST_F(BoutonTest, SizeIsFixedAndStoredPropertiesComeBack) {
    button.resize(500, 100);
    EXPECT_EQ(button.size(), QSize(200, 37)) << "3000 x 555 twips whatever is asked";

    Bouton placed;
    // Empty properties give the defaults: no caption and the blue theme.
    placed.ReadProperties({});
    EXPECT_EQ(placed.Caption(), QString());
    EXPECT_EQ(placed.Colorr(), 1);
    placed.ReadProperties(
        {{QStringLiteral("Caption"), QStringLiteral("Quitter")}, {QStringLiteral("Color"), 2}});
    EXPECT_EQ(placed.CurrentFace(), Bouton::red_out);
    Bouton copy;
    copy.ReadProperties(placed.WriteProperties());
    EXPECT_EQ(copy.Caption(), QStringLiteral("Quitter"));
    EXPECT_EQ(copy.Colorr(), 2);
}

TEST_F(BoutonTest, FacesComeFromTheGameFolderAndAreDrawnWhenMissing) {
    const QImage drawn = test::shot(&button);
    // (100, 18) is the button's centre.
    EXPECT_NE(drawn.pixelColor(100, 18), QColor(Qt::black)) << "a missing face is drawn, not left empty";
    EXPECT_EQ(drawn.pixelColor(100, 18).blue() > drawn.pixelColor(100, 18).red(), true) << "blue theme";

    // Only red_in is written; the other faces are still drawn.
    folder.write(QStringLiteral("Interface/Widgets/red_in.png"),
                 test::SolidPng(200, 37, QColor(10, 200, 30)));
    button.setColorr(2);
    move(&button, inside);
    EXPECT_EQ(test::shot(&button).pixelColor(100, 18), QColor(10, 200, 30));
    move(&button, QPoint(-1, -1));
}

} // namespace
} // namespace ovs
