/*
 * Tests SelfDestructConsole without a window. A RecordingHost stands in for the main screen and
 * records panel, input and sound calls, and the Printed and Erased signals are logged to drawn.
 * Keys go in through KeyPress as character codes, with 8 for backspace and 13 for Enter. Timed
 * behaviour runs through Pause on the Scheduler's clock, and the tests rely on exact times such as
 * 100 ms to the first tick and 62 ms between ticks. The helpers build on each other: openCountdown
 * types both codes and Enter, arm then sets a time and presses the button once, and runUntil
 * advances the clock until a given count remains.
 */
#include "selfdestruct/SelfDestructConsole.h"

#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/RecordingHost.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

using Console = SelfDestructConsole;

class SelfDestructConsoleTest : public ::testing::Test {
protected:
    test::GameFolder folder;
    test::RecordingHost host;
    // Members are built in declaration order, so host exists before console takes a reference to
    // it.
    Console console{host};
    // What the console drew and cleared, in order.
    QStringList drawn;

    void SetUp() override {
        // The signals are connected only in SetUp, so anything drawn while the console was built
        // is not recorded.
        QObject::connect(&console, &Console::Printed, [this](int line, int column, QChar c) {
            drawn << QStringLiteral("print %1.%2 %3").arg(line).arg(column).arg(c);
        });
        QObject::connect(&console, &Console::Erased, [this](int line, int column) {
            drawn << QStringLiteral("erase %1.%2").arg(line).arg(column);
        });
    }

    void type(const QString& text) {
        // Each character's code goes through KeyPress, the same path a typed key takes.
        for (const QChar c : text)
            console.KeyPress(c.unicode());
    }
    void openCountdown() {
        type(Console::Code1 + Console::Code2);
        console.KeyPress(13);
        ASSERT_TRUE(console.CountdownVisible());
    }
    // Opens the countdown and arms `time`.
    void arm(const QString& time) {
        openCountdown();
        console.setTimeText(time);
        console.LblSDButton_Click();
        // One press only arms the countdown: the caption reads Lancer and nothing is counted yet.
        ASSERT_EQ(console.ButtonCaption(), Console::Lancer);
    }
    // Runs the clock until the countdown shows `seconds` left; the time it took.
    qint64 runUntil(int seconds) {
        const qint64 start = Scheduler::instance().now();
        // The clock advances one millisecond at a time. The loop gives up after 100000 ms, so a
        // count that never reaches `seconds` returns about 100000 instead of hanging.
        while (console.SDRemaining() != seconds && Scheduler::instance().now() - start < 100000)
            Pause(1);
        return Scheduler::instance().now() - start;
    }
    // Counts the host's "sound SELFDEST/ALARME @time" entries.
    int alarms() const { return int(host.calls.filter(QStringLiteral("SELFDEST/ALARME")).size()); }
};

TEST_F(SelfDestructConsoleTest, LowerCaseCodesAreStoredUpperCaseAndTheCursorFollowsBothLines) {
    // The top line holds 14 characters, so after 13 the cursor waits at 0.13 and only cell 12 has
    // a lit indicator.
    type(QStringLiteral("4bn6-8mj1-2pd"));
    EXPECT_EQ(console.TypedCode1(), QStringLiteral("4BN6-8MJ1-2PD"));
    EXPECT_EQ(drawn.front(), QStringLiteral("print 0.0 4"));
    EXPECT_EQ(drawn.back(), QStringLiteral("print 0.12 D"));
    EXPECT_EQ(std::pair(console.CursorLine(), console.CursorColumn()), std::pair(0, 13));
    EXPECT_TRUE(console.Indicator(0, 12));
    EXPECT_FALSE(console.Indicator(0, 13));

    // The 14th character completes the top line and moves the cursor to the start of the bottom
    // line.
    type(QStringLiteral("9"));
    EXPECT_EQ(console.TypedCode1(), Console::Code1);
    EXPECT_EQ(std::pair(console.CursorLine(), console.CursorColumn()), std::pair(1, 0))
        << "start of the bottom line";
    EXPECT_TRUE(console.CursorVisible());

    type(QStringLiteral("7qw2-5rt8-1zl3"));
    EXPECT_EQ(console.TypedCode2(), Console::Code2);
    EXPECT_EQ(drawn.back(), QStringLiteral("print 1.13 3"));
    EXPECT_FALSE(console.CursorVisible()) << "both lines full";

    drawn.clear();
    type(QStringLiteral("X"));
    // Both lines hold 14 characters each, 28 in all, and anything typed beyond that is dropped
    // without drawing.
    EXPECT_TRUE(drawn.isEmpty()) << "a 29th character is ignored";
    EXPECT_EQ(console.TypedCode2(), Console::Code2);
}

TEST_F(SelfDestructConsoleTest, OnlyTheDashDigitsLettersAndTheSignsBetweenThemAreTyped) {
    const struct {
        int key;
        const char* typed; // "" when ignored
    } cases[] = {
        {'-', "-"}, {'0', "0"}, {'9', "9"}, {'A', "A"}, {'z', "Z"}, {'[', "["}, {'_', "_"}, {'`', "`"},
        {' ', ""},  {'+', ""},  {'/', ""},  {':', ""},  {'@', ""},  {'{', ""},  {0xE9, ""}, {27, ""},
    };
    // Accepted keys are '-', the digits, the letters (stored uppercase) and the signs between 'Z'
    // and 'a'. Keys such as ':' and '@', which lie between digits and letters, are ignored, as are
    // space, 0xE9 and Escape (27).
    for (const auto& [key, typed] : cases) {
        // Each case gets a fresh console, so its key lands in an empty first cell.
        Console fresh(host);
        fresh.KeyPress(key);
        EXPECT_EQ(fresh.TypedCode1(), QString::fromLatin1(typed)) << "key " << key;
    }
}

TEST_F(SelfDestructConsoleTest, BackspaceTakesBackTheLastCharacterAcrossTheTwoLines) {
    console.KeyPress(8);
    EXPECT_TRUE(drawn.isEmpty()) << "nothing to take back";

    type(Console::Code1);
    drawn.clear();
    console.KeyPress(8);
    EXPECT_EQ(drawn, QStringList{QStringLiteral("erase 0.13")}) << "the 14th of the top line";
    EXPECT_EQ(console.TypedCode1(), QStringLiteral("4BN6-8MJ1-2PD"));
    EXPECT_EQ(std::pair(console.CursorLine(), console.CursorColumn()), std::pair(0, 13)) << "back on it";
    EXPECT_FALSE(console.Indicator(0, 13));

    // With both lines full, backspace erases from the bottom line first (1.13, then 1.12), and the
    // cursor shows again at 1.12.
    type(QStringLiteral("9") + Console::Code2);
    EXPECT_FALSE(console.CursorVisible());
    drawn.clear();
    console.KeyPress(8);
    console.KeyPress(8);
    EXPECT_EQ(drawn, (QStringList{QStringLiteral("erase 1.13"), QStringLiteral("erase 1.12")}));
    EXPECT_EQ(console.TypedCode1(), Console::Code1) << "the bottom line goes first";
    EXPECT_EQ(console.TypedCode2(), QStringLiteral("7QW2-5RT8-1Z"));
    EXPECT_TRUE(console.CursorVisible());
    EXPECT_EQ(std::pair(console.CursorLine(), console.CursorColumn()), std::pair(1, 12));
}

TEST_F(SelfDestructConsoleTest, WrongCodesLockTheConsoleAndAreClearedAfter2000Ms) {
    // The second code has its last character changed, so validation fails.
    type(Console::Code1 + QStringLiteral("7QW2-5RT8-1ZL4"));
    console.KeyPress(13);
    EXPECT_TRUE(console.ErrorVisible());
    EXPECT_EQ(console.ErrorText(), QStringLiteral("ERROR CODE : SELF DESTRUCT LOCKED"));
    EXPECT_FALSE(console.CountdownVisible());

    // The clear fires at exactly 2000 ms. At 1999 ms the codes remain; at 2000 ms all 28 cells are
    // erased, the cursor returns to 0.0 and the error timer stops.
    Pause(1999);
    EXPECT_EQ(console.TypedCode2(), QStringLiteral("7QW2-5RT8-1ZL4"));
    Pause(1);
    EXPECT_TRUE(console.TypedCode1().isEmpty());
    EXPECT_TRUE(console.TypedCode2().isEmpty());
    EXPECT_EQ(drawn.filter(QStringLiteral("erase")).size(), 28);
    EXPECT_FALSE(console.ErrorVisible());
    EXPECT_EQ(std::pair(console.CursorLine(), console.CursorColumn()), std::pair(0, 0));
    EXPECT_FALSE(console.tmr_error.Enabled());

    // Half-typed codes are wrong codes too.
    type(QStringLiteral("4BN"));
    // Three characters out of 28 are also refused on Enter.
    console.KeyPress(13);
    EXPECT_TRUE(console.ErrorVisible());
}

TEST_F(SelfDestructConsoleTest, EnterValidatesWithoutPowerWhileEngageNeedsIt) {
    // Without power, the engage label refuses with a malfunction message and clears the codes
    // after the same 2000 ms, while Enter validates regardless of power.
    host.powered = false;
    type(Console::Code1 + Console::Code2);
    console.LblEngSelfDest_Click();
    EXPECT_EQ(console.ErrorText(), QStringLiteral("SELF - DESTRUCT MALUFUNCTION"));
    EXPECT_FALSE(console.CountdownVisible());
    Pause(2000);
    EXPECT_TRUE(console.TypedCode1().isEmpty()) << "the codes are cleared as after wrong ones";
    EXPECT_FALSE(console.ErrorVisible());

    type(Console::Code1 + Console::Code2);
    console.KeyPress(13);
    EXPECT_TRUE(console.CountdownVisible());
    EXPECT_FALSE(console.ErrorVisible());
    EXPECT_EQ(console.TypedCode1(), Console::Code1) << "the codes stay on the display";

    // A second console on the same host, with power back, shows that the engage label opens the
    // countdown.
    Console powered(host);
    host.powered = true;
    for (const QChar c : Console::Code1 + Console::Code2)
        powered.KeyPress(c.unicode());
    powered.LblEngSelfDest_Click();
    EXPECT_TRUE(powered.CountdownVisible());
}

TEST_F(SelfDestructConsoleTest, TheSquaredKeyTypesBothCodesATenthOfASecondApart) {
    QList<qint64> times;
    QObject::connect(&console, &Console::Printed,
                     [&times](int, int, QChar) { times << Scheduler::instance().now(); });
    type(QStringLiteral("4B"));
    // The key replays Code1 then Code2 character by character, 100 ms apart. With "4B" already
    // typed, only 26 fit: the top line ends at "2P" and the bottom line starts with "D9".
    console.KeyPress(Console::BothCodesKey);
    EXPECT_EQ(console.TypedCode1(), QStringLiteral("4B4BN6-8MJ1-2P"))
        << "each character goes through the key handler, after what was there";
    EXPECT_EQ(console.TypedCode2(), QStringLiteral("D97QW2-5RT8-1Z"));
    ASSERT_EQ(times.size(), 2 + 26);
    EXPECT_EQ(times[2], 0);
    EXPECT_EQ(times[3], 100);
    // All 28 replayed characters take their 100 ms wait, including the last two that no longer
    // fit: 28 × 100 = 2800.
    EXPECT_EQ(Scheduler::instance().now(), 2800) << "28 characters, each followed by its wait";
}

TEST_F(SelfDestructConsoleTest, ReadSDTimeReadsHoursMinutesAndSecondsUpToWhatTheCountdownHolds) {
    const struct {
        const char* text;
        int seconds;
    } cases[] = {
        {"00 : 00 : 10", 10},
        {"1:30:00", 5400},
        {"00 : 75 : 00", 4500},
        {"0:0:0", 0},
        {" +0 : 1 : -30 ", 30},
        {"9 : 06 : 07", 32767},
        {"9 : 06 : 08", -1}, // more than the countdown can hold
        {"00 : 00", -1},
        {"0:0:0:0", -1},
        {"0::5", -1},
        {"0:0:-1", -1},
        {"0:a:5", -1},
        {"0:1 0:5", -1},
        {"0:0:5s", -1},
        {"0:0:-", -1},
        {"0 : 0 : 000000000000000000000000000000000000000010", 10},
        {"99999999999999999999999999 : 0 : 0", -1},
        {"0 : 0 : -99999999999999999999999999", -1},
        {"", -1},
    };
    // ReadSDTime gives seconds or -1. Hours, minutes and seconds each carry an optional sign and
    // leading zeros, and minutes may exceed 59: "1:30:00" is 5400 and " +0 : 1 : -30 " is 60 - 30
    // = 30. A negative total, a wrong field count, stray text or a total above 32767 gives -1.
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(Console::ReadSDTime(QString::fromLatin1(text)), seconds) << text;
}

TEST_F(SelfDestructConsoleTest, TenSecondsArmedThenCountedEndInTheMeltdown) {
    openCountdown();
    EXPECT_EQ(console.TimeText(), QStringLiteral("00 : 00 : 10"));
    // The first press arms the countdown: the time box is hidden, the status shows, and the button
    // offers LANCER.
    console.LblSDButton_Click();
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("LANCER"));
    EXPECT_FALSE(console.TimeBoxVisible());
    EXPECT_TRUE(console.StatusVisible());
    EXPECT_EQ(console.StatusText(), QStringLiteral("- : SELF DESTRUCT ACTIVED : -"));

    // Armed: it pulses, silent, and does not count.
    Pause(3000);
    EXPECT_EQ(console.CountText(), QStringLiteral("00 : 00 : 10"));
    EXPECT_EQ(alarms(), 0);

    console.LblSDButton_Click();
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("ANNULER"));
    EXPECT_TRUE(console.SDCounting());
    const qint64 toZero = runUntil(0);
    // Ten counted seconds take about 10000 ms, within one second.
    EXPECT_NEAR(toZero, 10000, 1000);
    EXPECT_EQ(console.CountText(), QStringLiteral("00 : 00 : 00"));
    EXPECT_GE(alarms(), 9);
    EXPECT_TRUE(host.calls.filter(QStringLiteral("energy panel")).isEmpty());

    // One 62 ms tick after zero the meltdown starts. The host receives energy panel, input off and
    // safeties off, in that order, and the timer stops.
    Pause(62);
    EXPECT_TRUE(console.MeltdownStarted());
    EXPECT_EQ(host.calls.mid(host.calls.size() - 3),
              (QStringList{QStringLiteral("energy panel"), QStringLiteral("input off"),
                           QStringLiteral("safeties off")}));
    EXPECT_FALSE(console.TmrSelfDestruction.Enabled());

    // The city is lost: nothing the console is asked any more does anything.
    const QStringList before = host.calls;
    // After the meltdown, backspace, both buttons and five seconds of time change neither the
    // codes, the caption nor the host's record.
    console.KeyPress(8);
    console.LblSDButton_Click();
    console.LblEngSelfDest_Click();
    Pause(5000);
    EXPECT_EQ(console.TypedCode2(), Console::Code2);
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("ANNULER"));
    EXPECT_EQ(host.calls, before);
}

TEST_F(SelfDestructConsoleTest, ThePulseCyclesSixteenRedsAndSoundsTheAlarmOnlyWhileCounting) {
    arm(QStringLiteral("0:5:0"));
    QList<int> reds;
    QList<qint64> ticks;
    QObject::connect(&console, &Console::Changed, [&] {
        reds << console.CountRed();
        ticks << Scheduler::instance().now();
    });
    // Counting starts before the first tick, so the ticks recorded below are those of a running
    // count.
    console.LblSDButton_Click(); // LANCER, before the first tick
    reds.clear();
    ticks.clear();
    // 100 + 62 × 16 = 1092 ms gives 17 ticks, one full 16-step red cycle plus the start of the
    // next. The 16th tick, at 100 + 62 × 15 = 1030 ms, is the only one that sounds. The count
    // drops to 299 on the 4th tick, at 286 ms.
    Pause(100 + 62 * 16);
    EXPECT_EQ(reds,
              (QList<int>{192, 128, 64, 0, 64, 128, 192, 255, 255, 255, 255, 255, 255, 255, 255, 255, 192}));
    EXPECT_EQ(ticks.first(), 100) << "the first tick comes after 100 ms";
    EXPECT_EQ(ticks[1] - ticks[0], 62) << "then every 62 ms";
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("sound SELFDEST/ALARME @1030")}) << "the 16th tick";
    EXPECT_EQ(console.SDRemaining(), 299) << "counted on the 4th tick";
}

TEST_F(SelfDestructConsoleTest, PausedCountdownKeepsPulsingAndResumesFromWhatWasLeft) {
    arm(QStringLiteral("00 : 00 : 10"));
    console.LblSDButton_Click(); // LANCER
    runUntil(7);
    console.LblSDButton_Click(); // ANNULER
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("LANCER"));
    EXPECT_FALSE(console.SDCounting());
    const int alarmsBefore = alarms();
    QSet<int> reds;
    // While paused, the red value keeps cycling between 0 and 255 while the count holds at 7 and
    // no alarm plays.
    QObject::connect(&console, &Console::Changed, [&] { reds << console.CountRed(); });
    Pause(20000);
    EXPECT_EQ(console.SDRemaining(), 7);
    EXPECT_EQ(alarms(), alarmsBefore);
    EXPECT_TRUE(reds.contains(0) && reds.contains(255)) << "still pulsing";

    console.LblSDButton_Click(); // LANCER again
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("ANNULER"));
    const qint64 left = runUntil(0);
    // Resuming takes between 5.9 s and 7 s, because part of the current second ran before the
    // pause.
    EXPECT_GT(left, 5900) << "seven seconds, the first of them already begun";
    EXPECT_LE(left, 7000);
    EXPECT_FALSE(console.MeltdownStarted());
}

TEST_F(SelfDestructConsoleTest, TimesAreArmedAsReadOrRefusedWithTheFormatMessage) {
    openCountdown();
    // ReadSDTime refuses this time, so the button stays ENGAGER, the time box stays visible and
    // the timer stays off.
    console.setTimeText(QStringLiteral("9 : 06 : 08"));
    console.LblSDButton_Click();
    EXPECT_EQ(console.StatusText(), QStringLiteral("/!\\ INVALIDE TIME FORMAT /!\\"));
    EXPECT_TRUE(console.StatusVisible());
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("ENGAGER"));
    EXPECT_TRUE(console.TimeBoxVisible());
    EXPECT_FALSE(console.TmrSelfDestruction.Enabled());

    // "00 : 75 : 00" is 4500 s, which the first tick at 100 ms shows in normal form as 01 : 15 :
    // 00.
    console.setTimeText(QStringLiteral("00 : 75 : 00"));
    console.LblSDButton_Click();
    EXPECT_EQ(console.SDRemaining(), 4500);
    EXPECT_EQ(console.StatusText(), QStringLiteral("- : SELF DESTRUCT ACTIVED : -"));
    Pause(100);
    EXPECT_EQ(console.CountText(), QStringLiteral("01 : 15 : 00"));
}

TEST_F(SelfDestructConsoleTest, AZeroTimeGoesStraightToTheMeltdown) {
    // With zero seconds armed, the first tick at 100 ms triggers the meltdown even though counting
    // was never started.
    arm(QStringLiteral("00 : 00 : 00"));
    Pause(99);
    EXPECT_FALSE(console.MeltdownStarted());
    Pause(1);
    EXPECT_TRUE(console.MeltdownStarted()) << "on the first tick, without LANCER";
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("energy panel"), QStringLiteral("input off"),
                                       QStringLiteral("safeties off")}));
}

TEST_F(SelfDestructConsoleTest, CodesSubmittedAgainTakeTheConsoleBackToItsButtonENGAGER) {
    arm(QStringLiteral("00 : 01 : 00"));
    console.LblSDButton_Click(); // LANCER
    runUntil(55);
    // Enter during a count returns the button to ENGAGER and stops the timer but leaves SDCounting
    // true, so the count holds at 55.
    console.KeyPress(13);
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("ENGAGER"));
    EXPECT_FALSE(console.TmrSelfDestruction.Enabled());
    EXPECT_TRUE(console.SDCounting()) << "kept";
    EXPECT_FALSE(console.TimeBoxVisible()) << "the time box stays hidden";
    Pause(5000);
    EXPECT_EQ(console.SDRemaining(), 55);

    console.LblSDButton_Click(); // ENGAGER, from the same text
    // ENGAGER reads the unchanged text again, giving 60 s. Because SDCounting stayed true,
    // counting resumes at once.
    EXPECT_EQ(console.SDRemaining(), 60);
    // Still counting, so the count runs at once, alarm and all, under a button that reads LANCER.
    EXPECT_EQ(console.ButtonCaption(), Console::Lancer);
    const int alarmsBefore = alarms();
    Pause(10000);
    const int counted = 60 - console.SDRemaining();
    // Ten seconds of clock count 9 or 10 seconds, depending on where the first second fell.
    EXPECT_GE(counted, 9);
    EXPECT_LE(counted, 10);
    EXPECT_NEAR(alarms() - alarmsBefore, counted, 1) << "an alarm each second";
    EXPECT_EQ(console.ButtonCaption(), Console::Lancer);
}

} // namespace
} // namespace ovs
