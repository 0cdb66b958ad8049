/*
 * Drives DrawerSlide on the virtual clock. Click starts TmrMoveGlyph with a tag of 100 or -100,
 * and each 10 ms tick moves Left by the tag until Open or Folded is reached, when the tag becomes
 * 0. A click made while the drawer moves does not turn it round.
 */
#include "gate/DrawerSlide.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(DrawerSlide, OpensAndClosesIn80TicksAndIgnoresAClickWhileMoving) {
    Scheduler::instance().useVirtualClock();
    DrawerSlide drawer;
    EXPECT_EQ(drawer.Left(), DrawerSlide::Folded);
    drawer.Click();
    EXPECT_EQ(drawer.TmrMoveGlyph.Tag(), "100");
    Pause(400);
    const int halfway = drawer.Left();
    drawer.Click();
    Pause(10);
    EXPECT_EQ(drawer.Left(), halfway + 100) << "the second click did not turn it round";
    // 790 - 410 = 380 ms more brings the total to 79 ticks, one short of the 80 that open the
    // drawer.
    Pause(79 * 10 - 410);
    EXPECT_LT(drawer.Left(), 0);
    Pause(10);
    EXPECT_EQ(drawer.Left(), DrawerSlide::Open);
    EXPECT_FALSE(drawer.Moving());
    EXPECT_EQ(drawer.TmrMoveGlyph.Tag(), "0");

    drawer.Click();
    EXPECT_EQ(drawer.TmrMoveGlyph.Tag(), "-100");
    Pause(800);
    EXPECT_EQ(drawer.Left(), DrawerSlide::Folded);
    EXPECT_FALSE(drawer.Moving());
}

} // namespace
} // namespace ovs
