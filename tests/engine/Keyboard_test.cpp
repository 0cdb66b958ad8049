/*
 * Feeds synthetic key events into a window, each carrying an X keycode as its native scan code,
 * and checks the game's key names the engine reads from them. KeyNames maps scan codes to names,
 * and ReadKeys lists the held keys as " [name]" pieces in scan-code order. A KeyBoardControl
 * watcher polls on a 30 ms timer while Surveillance is on and emits KeyPress with the held set
 * each time it changes. The fixture releases every key when built and when destroyed, so no key
 * carries from one test into the next.
 */
#include "KeyEvents.h"
#include "engine/BromKeyboard.h"
#include "engine/KeyBoardControl.h"
#include "runtime/mod_dodo.h"
#include "support/GameFolder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace ovs {
namespace {

using BromEngine::KeyNames;
using BromEngine::ReadKeys;
using namespace test::X11Key;

// All keys are released before the watcher starts, and each KeyPress text the watcher sends is
// collected into events.
class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest() {
        BromEngine::ReleaseAllKeys();
        watcher.setSurveillance(true);
        QObject::connect(&watcher, &KeyBoardControl::KeyPress,
                         [this](const QString& keys) { events << keys; });
    }
    ~KeyboardTest() override { BromEngine::ReleaseAllKeys(); }

    void press(quint32 keycode) { test::sendX11Key(&window, QEvent::KeyPress, keycode); }
    void release(quint32 keycode) { test::sendX11Key(&window, QEvent::KeyRelease, keycode); }

    test::GameFolder folder; // virtual clock at 0
    QWidget window;
    // Destroyed before window, as a later member, so it leaves its parent before the parent would
    // delete it.
    KeyBoardControl watcher{&window};
    QStringList events;
};

TEST(KeyNamesTest, FollowTheGameTable) {
    // The index is the scan code. Gaps read "none" and entries from 222 are empty; some names
    // appear twice, as Touche_Z at 17 and 44.
    const std::pair<int, const char*> spots[] = {
        {0, "none"},
        {1, "Touche_Echap"},
        {2, "Touche_1"},
        {10, "Touche_9"},
        {11, "Touche_10"},
        {16, "Touche_A"},
        {17, "Touche_Z"},
        {28, "Touche_Entrer"},
        {29, "Touche_CtrlG"},
        {30, "Touche_Q"},
        {44, "Touche_Z"},
        {50, "Touche_?"},
        {59, "Touche_F1"},
        {68, "Touche_F10"},
        {84, "Touche_F14"},
        {86, "Touche_F13"},
        {87, "Touche_F11"},
        {88, "Touche_F12"},
        {89, "none"},
        {90, "none"},
        {91, "Touche_NUMPADCOMMA"},
        {156, "Touche_NUMPADENTER"},
        {200, "Touche_HAUT"},
        {202, "none"},
        {203, "Touche_GAUCHE"},
        {208, "Touche_BAS"},
        {221, "Touche_APPS"},
        {222, ""},
        {230, ""},
        {255, ""},
    };
    for (const auto& [index, name] : spots)
        EXPECT_EQ(KeyNames[index], QString::fromUtf8(name)) << index;

    int named = 0;
    // Below 222, each entry is either a Touche_ name or "none", and 107 of them are names.
    for (int i = 0; i < 222; ++i) {
        if (KeyNames[i].startsWith(QLatin1String("Touche_")))
            ++named;
        else
            EXPECT_EQ(KeyNames[i], QStringLiteral("none")) << i;
    }
    EXPECT_EQ(named, 107);
    for (int i = 222; i < 256; ++i)
        EXPECT_TRUE(KeyNames[i].isEmpty()) << i;
}

TEST_F(KeyboardTest, XKeycodesGiveTheNamesOfTheirPlaces) {
    // X keycode 67 (F1) gives scan code 59, Touche_F1, and Q at 24 gives 16, Touche_A, whatever
    // the layout.
    const std::pair<quint32, const char*> cases[] = {
        {F1, " [Touche_F1]"},
        {Escape, " [Touche_Echap]"},
        {Left, " [Touche_GAUCHE]"},
        {Down, " [Touche_BAS]"},
        {KeypadEnter, " [Touche_NUMPADENTER]"},
        {Return, " [Touche_Entrer]"},
        {Q, " [Touche_A]"}, // scan code 16: Q on a US board, A on a French one
        {ControlR, " [Touche_CtrlD]"},
        {AltR, " [Touche_AltD]"},
        {Delete, " [Touche_DELETE]"},
        {SuperL, " [Touche_WindowsG]"},
        {Menu, " [Touche_APPS]"},
        {98, ""},   // scan code 90 is named "none": left out
        {Wake, ""}, // scan code 227: beyond the named keys
        {4, ""},    // below the first X keycode
        {300, ""},  // no scan code at all
    };
    for (const auto& [keycode, expected] : cases) {
        press(keycode);
        EXPECT_EQ(ReadKeys(), QString::fromUtf8(expected)) << keycode;
        release(keycode);
        // Releasing empties the held set before the next case.
        EXPECT_EQ(ReadKeys(), QString()) << keycode;
    }
}

TEST_F(KeyboardTest, EventsFollowChangesOfTheHeldSet) {
    press(F1);
    press(F2);
    Pause(30);
    // F1 and F2 both pressed before the poll at 30 make one event.
    EXPECT_EQ(events, QStringList{" [Touche_F1] [Touche_F2]"}) << "a chord is one event";
    Pause(300);
    EXPECT_EQ(events.size(), 1) << "a held set fires once";

    release(F2);
    Pause(30);
    release(F1);
    Pause(30);
    EXPECT_EQ(events, (QStringList{" [Touche_F1] [Touche_F2]", " [Touche_F1]", ""}));

    press(ControlL);
    press(Q);
    Pause(30);
    EXPECT_EQ(events.last(), QStringLiteral(" [Touche_A] [Touche_CtrlG]")) << "scan-code order: 16 before 29";
    release(ControlL);
    release(Q);

    // Once Surveillance is off, new presses are never reported.
    watcher.setSurveillance(false);
    const qsizetype before = events.size();
    press(Escape);
    Pause(300);
    EXPECT_EQ(events.size(), before) << "no polling while Surveillance is off";
    EXPECT_FALSE(watcher.Surveillance());
}

TEST_F(KeyboardTest, AWatcherSleepsWhileNoKeyMovesAndWakesForTheReadItWouldHaveMadeNext) {
    press(F1);
    Pause(130); // reads at 30 (F1) and 60 (nothing new)
    // A poll that finds nothing new stops the timer.
    EXPECT_FALSE(watcher.KBCTimer.Enabled()) << "no reads while nothing moves";
    Pause(5);
    release(F1); // at 135: the reads fell at 90, 120, 150...
    Pause(14);
    // At 149 the release is not yet reported; it comes on the old grid at 150, not 30 ms after the
    // release at 165.
    EXPECT_EQ(events, QStringList{" [Touche_F1]"});
    Pause(1);
    EXPECT_EQ(events, (QStringList{" [Touche_F1]", ""}));
    EXPECT_TRUE(watcher.Surveillance());
}

TEST_F(KeyboardTest, ATapBetweenTwoPollsIsSeenOnce) {
    // Pressed and released at 10, before the poll at 30, Escape is still reported once, and the
    // empty set follows at 60.
    Pause(10);
    press(Escape);
    release(Escape);
    Pause(20); // the poll at 30
    EXPECT_EQ(events, QStringList{" [Touche_Echap]"});
    Pause(30);
    EXPECT_EQ(events, (QStringList{" [Touche_Echap]", ""}));
}

TEST_F(KeyboardTest, AWatcherThatStartsSeesTheKeysHeldThenNotEarlierTaps) {
    watcher.setSurveillance(false);
    press(Escape); // tapped while nobody watches
    release(Escape);
    press(F1); // still held when the watcher starts
    Pause(100);
    // Turned on again at 100, the watcher's first poll at 130 reports F1, which is held, and not
    // the earlier Escape tap.
    watcher.setSurveillance(true);
    Pause(30);
    EXPECT_EQ(events, QStringList{" [Touche_F1]"});
    release(F1);
    Pause(30);

    // A tap the watcher had no poll for before it stopped is not kept for the next one either.
    press(Escape);
    release(Escape);
    watcher.setSurveillance(false);
    KeyBoardControl later{&window};
    later.setSurveillance(true);
    QStringList laterEvents;
    QObject::connect(&later, &KeyBoardControl::KeyPress, [&](const QString& keys) { laterEvents << keys; });
    Pause(100);
    // The new watcher reports nothing, neither the tap nor an empty set.
    EXPECT_EQ(laterEvents, QStringList{});
}

TEST_F(KeyboardTest, AutoRepeatKeepsAKeyHeldAndLosingTheFocusReleasesAll) {
    press(Escape);
    Pause(30);
    for (int i = 0; i < 5; ++i) {
        // Auto-repeat pairs of release and press leave Escape held, so no event follows the first.
        test::sendX11Key(&window, QEvent::KeyRelease, Escape, true);
        Pause(15);
        test::sendX11Key(&window, QEvent::KeyPress, Escape, true);
        Pause(15);
    }
    EXPECT_EQ(events, QStringList{" [Touche_Echap]"});

    // The application losing the focus releases every key, and the next poll reports the empty
    // set.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    Pause(30);
    EXPECT_EQ(events, (QStringList{" [Touche_Echap]", ""}));
}

TEST_F(KeyboardTest, EventsWithoutANativeKeycodeFallBackOnTheKey) {
    // QTest events carry no native scan code, so F6 and keypad Enter are named from the Qt key; a
    // letter depends on the layout and gives nothing.
    QTest::keyPress(&window, Qt::Key_F6);
    QTest::keyPress(&window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ReadKeys(), QStringLiteral(" [Touche_F6] [Touche_NUMPADENTER]"));
    QTest::keyRelease(&window, Qt::Key_F6);
    QTest::keyRelease(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyPress(&window, Qt::Key_X); // letters depend on the layout: left out
    EXPECT_EQ(ReadKeys(), QString());
}

TEST_F(KeyboardTest, WatcherKeepsItsSize) {
    watcher.resize(300, 20);
    // Resizing has no effect on the watcher's 44×44 size, and its timer still polls every 30 ms.
    EXPECT_EQ(watcher.size(), QSize(44, 44));
    EXPECT_EQ(watcher.KBCTimer.Interval(), 30);
}

} // namespace
} // namespace ovs
