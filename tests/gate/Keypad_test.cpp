/*
 * Tests drive a glyph keypad and a wormhole clock through their setters and press methods, record
 * each signal through lambdas connected with QObject::connect, and compare what was recorded. The
 * first clock test switches the scheduler to a virtual clock before building the clock, so Pause
 * advances time without real waiting.
 */
#include "gate/GlyphKeypad.h"
#include "gate/WormholeClock.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(GlyphKeypad, EachGlyphKeyGoesDownOnceAndCountsUntilReset) {
    GlyphKeypad pad;
    QList<int> counts;
    // Glyphs are pressed in order 0 to 35, so the nth emission carries glyph n - 1 and count n;
    // the lambda checks that pairing on each press.
    QObject::connect(&pad, &GlyphKeypad::ClickGlyph, [&](qint16 glyph, qint16 n) {
        EXPECT_EQ(glyph, n - 1);
        counts << n;
    });
    for (int g = 0; g < 36; ++g)
        pad.pressGlyph(g);
    // A second press of glyph 0 must emit nothing, because each key goes down once until a reset.
    pad.pressGlyph(0);
    EXPECT_EQ(counts.size(), 36);
    EXPECT_EQ(counts.last(), 36);
    EXPECT_FALSE(pad.KeyEnabled(0));

    pad.setEna(false);
    // Ena is turned off first, so the checks below show that InitGlyph clears the count and
    // re-enables the keys without touching Ena.
    pad.InitGlyph();
    EXPECT_EQ(pad.Count(), 0);
    EXPECT_TRUE(pad.KeyEnabled(35));
    EXPECT_FALSE(pad.Ena()) << "a reset leaves Ena alone";
}

TEST(GlyphKeypad, DisabledKeypadIgnoresGlyphsButStillReportsEngageAndShield) {
    GlyphKeypad pad;
    QStringList events;
    QObject::connect(&pad, &GlyphKeypad::ClickGlyph,
                     [&](qint16 g, qint16 n) { events << QStringLiteral("glyph %1 %2").arg(g).arg(n); });
    QObject::connect(&pad, &GlyphKeypad::ClickEng,
                     [&](bool e, qint16 n) { events << QStringLiteral("eng %1 %2").arg(e).arg(n); });
    QObject::connect(&pad, &GlyphKeypad::ClickShi,
                     [&](bool s, qint16 n) { events << QStringLiteral("shi %1 %2").arg(s).arg(n); });
    pad.pressGlyph(4);
    pad.setEna(false);
    // Ignored while disabled: no ClickGlyph, and key 5 stays enabled.
    pad.pressGlyph(5);
    EXPECT_TRUE(pad.KeyEnabled(5));
    pad.setEng(false);
    // Engage and shield still emit with the count of 1 from glyph 4; engage reports the false set
    // just above, shield reports true.
    pad.pressEngage();
    pad.pressShield();
    EXPECT_EQ(events, (QStringList{"glyph 4 1", "eng 0 1", "shi 1 1"}));
}

TEST(WormholeClock, CountsSecondsIntoMinutesAndHoursAndReportsEachTick) {
    // Set before the clock is built, so that its ticks follow the virtual time that Pause
    // advances.
    Scheduler::instance().useVirtualClock();
    WormholeClock clock;
    QStringList seen;
    QObject::connect(&clock, &WormholeClock::TimeChange,
                     [&] { seen << clock.Minute() + ' ' + clock.Time(); });
    Pause(5000);
    EXPECT_TRUE(seen.isEmpty()) << "stopped at creation";
    clock.setEnabled(true);
    // 2280 seconds is 38 minutes with one TimeChange per second, so the last entry joins Minute
    // "38" and Time "00:38:00".
    Pause(2280 * 1000);
    EXPECT_EQ(seen.size(), 2280);
    EXPECT_EQ(seen.last(), "38 00:38:00");

    clock.setEnabled(false);
    Pause(10000);
    clock.setEnabled(true);
    Pause(1000);
    EXPECT_EQ(clock.Time(), "00:38:01") << "re-enabled without a reset it goes on";

    clock.setTime(QStringLiteral("hello"));
    EXPECT_EQ(clock.Time(), "hello");
    Pause(1000);
    // setTime replaces only the shown text; the next tick rebuilds it from the counters, which
    // "hello" left unchanged.
    EXPECT_EQ(clock.Time(), "00:38:02") << "a written text lasts until the next tick";
}

TEST(WormholeClock, WrittenCountersCarryOnceAndHoursGrowPastTwoDigits) {
    struct Case {
        void (WormholeClock::*set)(const QString&);
        const char* value;
        const char* shown;
    };
    // A written value past 59 carries one unit up and the rest is dropped (75 seconds shows
    // 00:01:00, not 00:01:15); hours have no limit, and text that is not a number gives zero.
    const Case cases[] = {
        {&WormholeClock::setSeconde, "75", "00:01:00"},
        {&WormholeClock::setMinute, "61", "01:00:00"},
        {&WormholeClock::setHeure, "123", "123:00:00"},
        {&WormholeClock::setMinute, "abc", "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        WormholeClock clock;
        (clock.*c.set)(QString::fromLatin1(c.value));
        EXPECT_EQ(clock.Time(), c.shown);
        clock.UserControl_Initialize();
        EXPECT_EQ(clock.Time(), "00:00:00");
    }
}

} // namespace
} // namespace ovs
