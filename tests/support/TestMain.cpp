#include "runtime/Scheduler.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

// Every test program runs on the virtual clock inside a QApplication. Listing the tests needs no
// display, so the application is only made when tests run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    ovs::Scheduler::instance().useVirtualClock();
    return RUN_ALL_TESTS();
}
