#include "shell/QtSceneScaling.h"
#include "support/GameFolder.h"
#include "widgets/KitArt.h"
#include "widgets/Mouse.h"
#include "widgets/PictureBox.h"
#include "widgets/ShownPicture.h"

#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// Every pixel's colour depends on its x and y, so any shift or rescale shows up; the ratio sets
// the logical size, 250 by 125 at 2.5 being 100 by 50.
QImage pattern(QSize size, qreal dpr) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage blackTarget(qreal dpr) {
    QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    target.fill(Qt::black);
    return target;
}

TEST(ShownPicture, APictureAtTheScreensRatioIsCopiedPixelForPixelInWholeOrInParts) {
    constexpr qreal Ratio = 2.5;
    const QImage picture = pattern(QSize(250, 125), Ratio);
    QImage byQt = blackTarget(Ratio);
    QImage whole = blackTarget(Ratio);
    QImage inParts = blackTarget(Ratio);
    const QRegion parts = QRegion(12, 22, 15, 9) + QRegion(40, 30, 20, 21);
    // All three targets get the same translation and drawing point, so only the way of drawing
    // differs.
    for (QImage* target : {&byQt, &whole, &inParts}) {
        QPainter p(target);
        p.translate(2, 4);
        if (target == &byQt)
            p.drawImage(QPointF(10, 20), picture);
        else
            DrawPixelForPixel(p, QPointF(10, 20), picture, target == &inParts ? parts : QRegion());
    }
    // An empty region means the whole picture, which must match Qt's own drawing exactly.
    EXPECT_EQ(whole, byQt);
    for (int y = 0; y < byQt.height(); ++y)
        for (int x = 0; x < byQt.width(); ++x) {
            // The centre of device pixel (x, y) in logical units, e.g. pixel (30, 55) is at (12.2,
            // 22.2).
            const QPointF at = QPointF(x + 0.5, y + 0.5) / Ratio;
            // A pixel counts as inside only if its point and both diagonal neighbours one logical
            // unit away lie in a part, and as outside only beyond the parts' bounds grown by one;
            // pixels near a part's edge are checked neither way.
            const bool inside = parts.contains(at.toPoint()) &&
                                parts.contains((at + QPointF(1, 1)).toPoint()) &&
                                parts.contains((at - QPointF(1, 1)).toPoint());
            const bool outside = !parts.boundingRect().adjusted(-1, -1, 1, 1).contains(at.toPoint());
            if (inside) {
                ASSERT_EQ(inParts.pixel(x, y), byQt.pixel(x, y)) << x << "," << y << " inside a part";
            } else if (outside) {
                ASSERT_EQ(inParts.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y << " outside the parts";
            }
        }
}

TEST(ShownPicture, OnAScaledScreenSmallPicturesKeepTheirCopyTillTheirWindowClosesLargeOnesNone) {
    test::GameFolder folder;
    const std::unique_ptr<SceneScaling> scaling = MakeQtSceneScaling();
    const auto unscaled = qScopeGuard([&] { scaling->SetFactor(1); });
    // SetFactor returns the factor it got; the scope guard puts it back to 1 even when the test
    // skips or fails.
    if (scaling->SetFactor(2.5) != 2.5) GTEST_SKIP() << "this screen cannot be scaled";
    // Clears the kept copies, so the counts below cover only this window.
    ForgetShownPictures();

    QWidget window;
    window.resize(800, 500);
    auto* small = new PictureBox(&window);
    small->setPicture(QPixmap::fromImage(pattern(QSize(40, 30), 1)));
    small->setGeometry(0, 0, 40, 30);
    auto* large = new PictureBox(&window);
    large->setPicture(QPixmap::fromImage(pattern(QSize(600, 400), 1)));
    large->setGeometry(100, 0, 600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), 2.5);
    window.repaint();
    // At 2.5 the 40 by 30 picture is kept as a scaled copy, the 600 by 400 one is not.
    EXPECT_EQ(ShownPicturesKept(), 1) << "the small picture's copy only";

    // Counts rescales across a second repaint: only the large picture, having no kept copy, is
    // scaled again, so the difference is one.
    const qint64 scaled = ShownPictureRescales();
    window.repaint();
    EXPECT_EQ(ShownPictureRescales() - scaled, 1)
        << "the large picture is scaled again, the small one is not";

    window.hide();
    EXPECT_EQ(ShownPicturesKept(), 0) << "a closed window's copies go";
}

TEST(GamePicture, APictureReadAheadIsItsFilesAndAMissingOneGetsItsStandIn) {
    test::GameFolder folder;
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    folder.write("Interface/Red.png", test::PngBytes(red));
    // Files are written with forward slashes and asked for with backslashes; the missing one has
    // no file at all.
    ReadPicturesAhead({QStringLiteral("Interface\\Red.png"), QStringLiteral("Interface\\Missing.png")});
    const auto blue = [] {
        QPixmap standIn(20, 10);
        standIn.fill(Qt::blue);
        return standIn;
    };
    EXPECT_EQ(
        GamePicture(QStringLiteral("Interface\\Red.png"), QSize(20, 10), blue).toImage().pixelColor(5, 5),
        QColor(Qt::red));
    EXPECT_EQ(
        GamePicture(QStringLiteral("Interface\\Missing.png"), QSize(20, 10), blue).toImage().pixelColor(5, 5),
        QColor(Qt::blue));
}

} // namespace
} // namespace ovs
