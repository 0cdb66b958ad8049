#include "shell/WindowMover.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace ovs {
namespace {

// A press on the top strip of a window moves the window (the window system does), anywhere else it
// goes to the control under it; a window that covers the screen does not move.
TEST(WindowMover, ThePlayerMovesAWindowByItsTopStripOnly) {
    QWidget form;
    form.setWindowFlag(Qt::FramelessWindowHint);
    form.resize(400, 300);
    auto* button = new QPushButton(&form); // a control at the very top, as a panel's edge is
    button->setGeometry(0, 0, 400, 300);
    int clicks = 0;
    QObject::connect(button, &QPushButton::pressed, [&] { ++clicks; });
    form.show();
    int moves = 0;
    new WindowMover(&form, [&](QWindow*) { return ++moves, true; });
    QWindow* window = form.windowHandle();
    ASSERT_NE(window, nullptr);

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, WindowMover::Strip - 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, WindowMover::Strip - 1));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(clicks, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, WindowMover::Strip));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, WindowMover::Strip));
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(200, 2));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(200, 2));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(clicks, 1);

    form.showFullScreen();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 2));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 2));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(clicks, 2);
}

// Where the window system cannot move windows, the press stays the control's.
TEST(WindowMover, APressTheWindowSystemCannotTakeGoesToTheControl) {
    QWidget form;
    form.resize(400, 300);
    auto* button = new QPushButton(&form);
    button->setGeometry(0, 0, 400, 300);
    int clicks = 0;
    QObject::connect(button, &QPushButton::pressed, [&] { ++clicks; });
    form.show();
    new WindowMover(&form, [](QWindow*) { return false; });
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, QPoint(200, 2));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(200, 2));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ovs
