// Real key events from the X server (xdotool through XTEST) into a focused game window.
#include "engine/BromKeyboard.h"
#include "engine/KeyBoardControl.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"
#include "support/XInput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace ovs {
namespace {

using BromEngine::ReadKeys;

using test::deliverUntil;
using test::xdotool;

// The window is shown and focused through xdotool, then events are delivered until Qt sees the
// window as active; otherwise key events from the server would not reach it.
class RealKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BromEngine::InitKeyboard());
        BromEngine::ReleaseAllKeys();
        window.resize(200, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId())}));
        ASSERT_TRUE(deliverUntil([this] { return window.isActiveWindow(); }))
            << "the window never got the focus";
    }
    void TearDown() override {
        // Lets go of F1 and F2 on the X server, so a test that failed while holding them leaves
        // nothing pressed, then clears the engine's own set.
        xdotool({QStringLiteral("keyup"), QStringLiteral("F1"), QStringLiteral("F2")});
        BromEngine::ReleaseAllKeys();
    }

    // Holds the keys, checks what the engine reads, then lets them go.
    void expectHeld(const QStringList& keys, const QString& expected) {
        ASSERT_TRUE(xdotool(QStringList{QStringLiteral("keydown")} + keys));
        EXPECT_TRUE(deliverUntil([&] { return ReadKeys() == expected; }))
            << keys.join(' ').toStdString() << " read as \"" << ReadKeys().toStdString() << '"';
        ASSERT_TRUE(xdotool(QStringList{QStringLiteral("keyup")} + keys));
        EXPECT_TRUE(deliverUntil([] { return ReadKeys().isEmpty(); }));
    }

    test::GameFolder folder;
    QWidget window;
};

TEST_F(RealKeysTest, KeysOfTheGameReadWithTheirNames) {
    expectHeld({"F1"}, " [Touche_F1]");
    expectHeld({"F1", "F2"}, " [Touche_F1] [Touche_F2]");
    expectHeld({"Escape"}, " [Touche_Echap]");
    expectHeld({"Left"}, " [Touche_GAUCHE]");
    expectHeld({"Down"}, " [Touche_BAS]");
    expectHeld({"KP_Enter"}, " [Touche_NUMPADENTER]");
    expectHeld({"Return"}, " [Touche_Entrer]");
    expectHeld({"24"}, " [Touche_A]"); // X keycode 24 = scan code 16 whatever the layout
}

// The 30 ms pauses match the watcher's poll interval, so each held set is polled before the next
// change.
TEST_F(RealKeysTest, WatcherReportsAChordThenTheKeyLeftThenNothing) {
    KeyBoardControl watcher(&window);
    QStringList events;
    QObject::connect(&watcher, &KeyBoardControl::KeyPress, [&](const QString& keys) { events << keys; });
    watcher.setSurveillance(true);

    ASSERT_TRUE(xdotool({"keydown", "F1", "F2"}));
    ASSERT_TRUE(deliverUntil([] { return ReadKeys() == " [Touche_F1] [Touche_F2]"; }));
    Pause(30);
    ASSERT_TRUE(xdotool({"keyup", "F2"}));
    ASSERT_TRUE(deliverUntil([] { return ReadKeys() == " [Touche_F1]"; }));
    Pause(30);
    ASSERT_TRUE(xdotool({"keyup", "F1"}));
    ASSERT_TRUE(deliverUntil([] { return ReadKeys().isEmpty(); }));
    Pause(30);
    // Three events: the chord, F1 alone, and an empty string once nothing is held.
    EXPECT_EQ(events, (QStringList{" [Touche_F1] [Touche_F2]", " [Touche_F1]", ""}));
}

} // namespace
} // namespace ovs
