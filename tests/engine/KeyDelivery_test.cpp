#include "KeyEvents.h"
#include "engine/BromKeyboard.h"
#include "support/GameFolder.h"

#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

namespace ovs {
namespace {

using namespace test::X11Key;

// Ignores every key, so that each goes on to the parent, and runs `during` inside the first press
// (the game can run a whole wait there: Entrée on the roster runs the loading).
class IgnoringBox : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> during;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (during) std::exchange(during, nullptr)();
        event->ignore();
    }
};

TEST(KeyDelivery, AStampedKeyGoingOnToTheParentsCountsOnce) {
    test::GameFolder folder;
    ASSERT_TRUE(BromEngine::InitKeyboard());
    BromEngine::ReleaseAllKeys();
    QWidget window;
    IgnoringBox box(&window);
    const auto send = [&](QEvent::Type type, quint64 stamp) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, Return, 0, 0);
        event.setTimestamp(stamp);
        QApplication::sendEvent(&box, &event);
    };
    // The key is let go while its press is still being delivered.
    box.during = [&] {
        EXPECT_EQ(BromEngine::ReadKeys(), QStringLiteral(" [Touche_Entrer]"));
        send(QEvent::KeyRelease, 2);
    };
    send(QEvent::KeyPress, 1);
    EXPECT_EQ(BromEngine::ReadKeys(), QString())
        << "the press reaching the window afterwards is the same press";

    send(QEvent::KeyPress, 3);
    EXPECT_EQ(BromEngine::ReadKeys(), QStringLiteral(" [Touche_Entrer]")) << "a new press counts";
    BromEngine::ReleaseAllKeys();
}

} // namespace
} // namespace ovs
