/*
 * Runs DiallingController end to end through a DialRig: keypad presses, the wormhole clock, the
 * dial device and the gate device are wired as on the main screen, and hooks collect the log, gate
 * and city lines. Each case checks which chevrons lock, which sounds play, what is said, and
 * whether ExpectReady finds the dial back at its starting state. Time passes through Pause.
 * Interruptions such as a reset, an engage or an off-world activation are queued with
 * Scheduler::after so that they land in the middle of a spin, a flight or an activation.
 */
#include "gate/DialFixture.h"
#include "runtime/Module_Ini.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

using test::DialRig;
using test::HomeAddress;

// Gets a planet file with a lock in every case of the failure test; its last glyph is 0.
const ChevronAddress LockedAddress{33, 18, 28, 6, 12, 35, 0};
// No planet file is written for this address unless a case writes one.
const ChevronAddress UnknownAddress{1, 2, 3, 4, 5, 7, 8};

// Copies the seven glyphs into the vector that DialRig::type takes.
std::vector<int> glyphsOf(const ChevronAddress& address) {
    return {address.begin(), address.end()};
}

// The dial is back where a new address starts.
void ExpectReady(const DialRig& rig) {
    EXPECT_TRUE(rig.keypad.Ena());
    EXPECT_TRUE(rig.keypad.Eng());
    EXPECT_EQ(rig.keypad.Count(), 0);
    // Every key from 0 to 35 must be released again.
    for (int g = 0; g < 36; ++g)
        EXPECT_TRUE(rig.keypad.KeyEnabled(g)) << g;
    EXPECT_FALSE(rig.gate.m_Opened);
    EXPECT_EQ(rig.gate.m_Chevron, 0);
    EXPECT_TRUE(rig.view.litChevrons().isEmpty());
    // A Count of 1 is the dial device's empty state.
    EXPECT_EQ(rig.display.Count(), 1);
    EXPECT_TRUE(rig.canvas.landed.isEmpty());
    EXPECT_FALSE(rig.clock.Enabled());
    EXPECT_EQ(rig.clock.Time(), "00:00:00");
    EXPECT_FALSE(rig.sounds.water);
}

TEST(DiallingController, HomeAddressTypedGlyphByGlyphLocksEachChevronAndOpens) {
    DialRig rig;
    rig.type({9, 6, 33});
    EXPECT_EQ(rig.view.litChevrons(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(rig.keypad.Ena()) << "the keypad is back between glyphs";
    EXPECT_FALSE(rig.keypad.KeyEnabled(6)) << "a pressed key stays down";
    // For example, glyphs 9, 6 and 33 land as pictures 10, 7 and 34.
    EXPECT_EQ(rig.canvas.landed, (QList<int>{10, 7, 34})) << "glyph pictures are numbered glyph + 1";
    EXPECT_EQ(rig.log.mid(0, 4),
              (QStringList{"Numero = 1", "Numeros = 1", "m_Chevron = 1", "Chevron index : 9"}));

    rig.type({25, 27, 19, 18});
    // The fourth to seventh glyphs light chevrons 6 to 9, so chevron names skip 4 and 5.
    EXPECT_EQ(rig.view.litChevrons(), (QStringList{"1", "2", "3", "6", "7", "8", "9"}));
    EXPECT_FALSE(rig.keypad.Ena()) << "seven glyphs complete the address";
    EXPECT_EQ(rig.canvas.landed.size(), 6);
    // The seventh glyph is drawn in the centre and never kept, so only six have landed.
    EXPECT_EQ(rig.canvas.shown, 19) << "the seventh glyph shows in the centre";
    EXPECT_EQ(rig.controller.DialChevrons, HomeAddress);
    // One lock sound for each of the seven glyphs.
    EXPECT_EQ(rig.sounds.names().count("GATE/CH1"), 7);

    rig.keypad.pressEngage();
    EXPECT_TRUE(rig.gate.m_Opened);
    EXPECT_TRUE(rig.view.open);
    EXPECT_EQ(rig.gateLine, (QStringList{"Vortex établi sur Varirav"}));
    EXPECT_EQ(rig.messages(), (QStringList{"Vortex établi sur Varirav"}));
    EXPECT_EQ(rig.controller.CurrentPlanet()->Code(), "PJW-OQI");
    EXPECT_TRUE(rig.sounds.names().contains("GATE/OPEN"));
    EXPECT_TRUE(rig.sounds.water);
    EXPECT_FALSE(rig.keypad.Eng()) << "the Engage key now closes";
    // The clock counts the time the wormhole has been open: 3000 ms reads as three seconds.
    Pause(3000);
    EXPECT_EQ(rig.clock.Time(), "00:00:03");
}

TEST(DiallingController, OpenWormholeClosesByEngageByTheDownArrowAndAfter38Minutes) {
    enum class Way { EngageKey, DownArrow, Clock };
    // Each way of closing runs on a fresh rig.
    for (Way way : {Way::EngageKey, Way::DownArrow, Way::Clock}) {
        SCOPED_TRACE(int(way));
        DialRig rig;
        rig.dialHome();
        rig.keypad.pressEngage();
        ASSERT_TRUE(rig.gate.m_Opened);
        // Cleared so that names() begins with the sounds of the close.
        rig.sounds.log.clear();
        switch (way) {
        case Way::EngageKey:
            rig.keypad.pressEngage();
            break;
        case Way::DownArrow:
            rig.controller.ClickEng(false, 0);
            break;
        case Way::Clock: {
            QStringList shown;
            QObject::connect(&rig.clock, &WormholeClock::CaptionChanged,
                             [&](const QString& t) { shown << t; });
            // One millisecond short of 38 minutes, the wormhole is still open.
            Pause(38 * 60 * 1000 - 1);
            EXPECT_TRUE(rig.gate.m_Opened);
            EXPECT_EQ(rig.clock.Time(), "00:37:59");
            Pause(1);
            // The last two captions show that the close happens on the tick that reaches 38
            // minutes and that the clock then reads zero.
            EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList{"00:38:00", "00:00:00"}))
                << "closed in the tick that shows 38 minutes";
            break;
        }
        }
        // In all three ways the water stops before the closing sound.
        EXPECT_EQ(rig.sounds.names().mid(0, 2), (QStringList{"Stop_Eau", "GATE/CLOSE"}));
        ExpectReady(rig);
    }
}

TEST(DiallingController, UnknownLockedOrDamagedPlanetFailsAndResets) {
    struct Case {
        const char* what;
        ChevronAddress address;
        // The locked case uses the file from WritePlanet; the damaged case overwrites the unknown
        // address's file with a bad line.
        QByteArray fileContent; // empty: no file written
    };
    for (const Case& c :
         {Case{"no planet file", UnknownAddress, {}}, Case{"locked planet", LockedAddress, {}},
          Case{"damaged file", UnknownAddress, "garbage\r\n"}}) {
        SCOPED_TRACE(c.what);
        DialRig rig;
        // Written in every case, although only the locked case dials it.
        test::WritePlanet(LockedAddress, QStringLiteral("Azurine"), QStringLiteral("quarantaine"));
        if (!c.fileContent.isEmpty())
            rig.folder.write("Planet/" + OvsPlanet::TranslateChevrToCode(c.address) + ".ovsp", c.fileContent);
        rig.type(glyphsOf(c.address));
        // After all seven glyphs the last chevron locked is 9, so any engage failure comes from
        // the planet and not from an incomplete address.
        ASSERT_EQ(rig.gate.m_Chevron, 9);
        rig.keypad.pressEngage();
        EXPECT_EQ(rig.messages(), (QStringList{"Erreur, Chevron non engagé"}));
        EXPECT_EQ(rig.gateLine, (QStringList{"Erreur, Chevron non engagé"}));
        // The gate keeps the error text for GateDevice::MessageFrames ticks.
        EXPECT_EQ(rig.gate.m_MsgTicks, GateDevice::MessageFrames);
        EXPECT_TRUE(rig.gate.m_MsgText.contains("Planète inconnue"));
        EXPECT_FALSE(rig.sounds.names().contains("GATE/OPEN"));
        ExpectReady(rig);
    }
}

TEST(DiallingController, EngageWithAnIncompleteAddressResetsSilently) {
    DialRig rig;
    rig.type({9, 6, 33});
    // Only three chevrons are locked, so m_Chevron is 3 and not 9; engage resets without a
    // message.
    rig.keypad.pressEngage();
    EXPECT_TRUE(rig.messages().isEmpty());
    EXPECT_TRUE(rig.gateLine.isEmpty());
    EXPECT_EQ(rig.gate.m_MsgTicks, 0);
    ExpectReady(rig);
}

TEST(DiallingController, ShieldNeedsItsUpgradeAndPowerAndTheKeyFollowsTheShieldWhoeverMovesIt) {
    DialRig rig;
    rig.researched = false;
    // Without the upgrade the press has no effect and no message.
    rig.keypad.pressShield();
    EXPECT_FALSE(rig.gate.Bouclier());
    EXPECT_TRUE(rig.gateLine.isEmpty()) << "no upgrade: no effect and no message";

    rig.researched = true;
    rig.shieldPowered = false;
    rig.keypad.pressShield();
    EXPECT_FALSE(rig.gate.Bouclier());
    // With the upgrade but no power, the gate line explains the refusal.
    EXPECT_EQ(rig.gateLine, (QStringList{"Bouclier hors tension"}));

    rig.shieldPowered = true;
    rig.keypad.pressShield();
    EXPECT_TRUE(rig.gate.Bouclier());
    EXPECT_TRUE(rig.view.shield);
    // While the shield is up the key shows the opposite state.
    EXPECT_FALSE(rig.keypad.Shi());
    // Passes the key's current state, with 1 for the left arrow, straight to the controller.
    rig.controller.ClickShi(rig.keypad.Shi(), 1); // the left arrow
    EXPECT_FALSE(rig.gate.Bouclier());
    EXPECT_TRUE(rig.keypad.Shi());

    // The power logic lowers a raised shield by itself; the next press raises it again.
    rig.keypad.pressShield();
    // Called while the shield is up, RaiseShield leaves it down, and the key follows with no
    // press.
    rig.gate.RaiseShield();
    EXPECT_FALSE(rig.view.shield);
    EXPECT_TRUE(rig.keypad.Shi());
    rig.keypad.pressShield();
    EXPECT_TRUE(rig.gate.Bouclier());
    EXPECT_TRUE(rig.view.shield);
}

TEST(DiallingController, OffWorldPlaysAnIncomingActivationAndLeavesTheDialAlone) {
    DialRig rig;
    rig.type({9, 6});
    const qint64 start = GetTickCount();
    rig.controller.Btsg_test2_Click();
    // The click blocks for the whole activation, which lasts 3700 + 8000 + 3000 = 14700 ms.
    EXPECT_EQ(GetTickCount() - start, 3700 + 8000 + 3000);
    EXPECT_EQ(rig.cityLine, (QStringList{"Activation exterieur"}));
    QStringList heard = rig.sounds.names();
    // Lock and button sounds are dropped so that only the activation's own sequence is compared.
    heard.removeIf([](const QString& s) { return s.startsWith("GATE/CH") || s.contains("BUTTON"); });
    EXPECT_EQ(heard.mid(heard.indexOf("SYSTEM/WARN")),
              (QStringList{"SYSTEM/WARN", "GATE/OPEN", "Jouer_Eau", "Stop_Eau", "GATE/CLOSE"}));
    EXPECT_FALSE(rig.gate.m_Opened);
    EXPECT_EQ(rig.clock.Time(), "00:00:00");
    EXPECT_FALSE(rig.clock.Enabled());
    EXPECT_EQ(rig.canvas.landed.size(), 2) << "the dial device keeps its glyphs";
    EXPECT_TRUE(rig.keypad.Ena());

    // Its chevrons are gone, so the next glyph is refused and the keypad waits for a reset.
    EXPECT_TRUE(rig.view.litChevrons().isEmpty());
    // After the activation m_Chevron is 0, so glyph 33 locks nothing and the keypad stays off
    // until engage resets it.
    rig.type({33});
    EXPECT_EQ(rig.gate.m_Chevron, 0);
    EXPECT_FALSE(rig.keypad.Ena());
    rig.keypad.pressEngage();
    ExpectReady(rig);
}

TEST(DiallingController, OffWorldDoesNothingOnAnOpenWormholeOrDuringAnotherActivation) {
    DialRig rig;
    rig.dialHome();
    rig.keypad.pressEngage();
    // On an open wormhole the click is ignored and m_Ext_act stays false.
    rig.controller.Btsg_test2_Click();
    EXPECT_TRUE(rig.cityLine.isEmpty());
    EXPECT_FALSE(rig.gate.m_Ext_act);

    rig.keypad.pressEngage();
    // A second click 500 ms into the activation must neither lengthen it beyond 14700 ms nor add a
    // city line.
    Scheduler::instance().after(500, [&] { rig.controller.Btsg_test2_Click(); });
    const qint64 start = GetTickCount();
    rig.controller.Btsg_test2_Click();
    EXPECT_EQ(GetTickCount() - start, 14700) << "a second press mid-activation starts nothing";
    EXPECT_EQ(rig.cityLine.size(), 1);
}

TEST(DiallingController, OffWorldDuringASpinRunsWholeInsideItThenTheSpinLocks) {
    DialRig rig;
    rig.type({9, 6});
    int chevronsDuringActivation = -1;
    // Fires 200 ms into the third glyph's spin; during the activation the chevron count is 0.
    Scheduler::instance().after(200, [&] {
        rig.controller.Btsg_test2_Click();
        chevronsDuringActivation = rig.gate.m_Chevron;
    });
    rig.type({33});
    EXPECT_EQ(chevronsDuringActivation, 0);
    EXPECT_EQ(rig.gate.m_Chevron, 3) << "the spin resumed after the activation closed";
    // Chevrons 1 and 2 were cleared by the activation, so only 3 is lit.
    EXPECT_EQ(rig.view.litChevrons(), (QStringList{"3"}));
    EXPECT_TRUE(rig.keypad.Ena());
    rig.type({25, 27, 19, 18});
    EXPECT_EQ(rig.gate.m_Chevron, 9);
    rig.keypad.pressEngage();
    EXPECT_TRUE(rig.gate.m_Opened) << "the dial carried on from there";
}

TEST(DiallingController, AddressBookDialsTheHomeWorldByItself) {
    DialRig rig;
    // Glyphs 1 and 2 start a dial that selecting a planet must drop.
    rig.type({1, 2}); // a dial under way is dropped first
    rig.controller.SelectPlanet(0);
    EXPECT_TRUE(rig.gate.m_Opened);
    EXPECT_EQ(rig.controller.CurrentPlanet()->Code(), "PJW-OQI");
    EXPECT_EQ(rig.gateLine, (QStringList{"Vortex établi sur Varirav"}));
    // The book dials without pressing keys, so the keypad count stays 0 and key 9 is still up.
    EXPECT_EQ(rig.keypad.Count(), 0) << "the keypad itself is bypassed";
    EXPECT_TRUE(rig.keypad.KeyEnabled(9));
    EXPECT_FALSE(rig.keypad.Ena());
    // Six glyphs have landed, each shown as glyph + 1; the seventh is the centre one.
    EXPECT_EQ(rig.canvas.landed, (QList<int>{10, 7, 34, 26, 28, 20}));
}

TEST(DiallingController, EngageDuringTheSeventhSpinFailsAndLeavesACleanDial) {
    DialRig rig;
    rig.type({9, 6, 33, 25, 27, 19});
    // Engage fires 300 ms into the seventh glyph's spin, before that glyph has locked.
    Scheduler::instance().after(300, [&] { rig.keypad.pressEngage(); });
    rig.type({18});
    EXPECT_FALSE(rig.gate.m_Opened);
    EXPECT_FALSE(rig.sounds.names().contains("GATE/OPEN"));
    EXPECT_FALSE(rig.sounds.water);
    EXPECT_TRUE(rig.gateLine.filter("Vortex").isEmpty());
    EXPECT_EQ(rig.messages(), (QStringList{"Erreur, Chevron non engagé"}));
    ExpectReady(rig);
}

TEST(DiallingController, ResetDuringAGlyphsFlightLeavesAnEmptyDialDevice) {
    DialRig rig;
    rig.type({9, 6});
    // The third chevron spins for 1.2 s; its glyph is then in flight.
    Scheduler::instance().after(1400, [&] { rig.keypad.pressEngage(); });
    rig.type({33});
    ExpectReady(rig);
    rig.type({9});
    // After the reset, glyph 9 lands alone and Count is 2.
    EXPECT_EQ(rig.canvas.landed, (QList<int>{10}));
    EXPECT_EQ(rig.display.Count(), 2);
}

TEST(DiallingController, ResetDuringASpinLeavesTheNextDialAlone) {
    DialRig rig;
    // The first chevron spins for 1.2 s: reset the dial during it and, before the old spin has
    // taken its next turn, start a new dial with the home address's first glyph.
    Scheduler::instance().after(300, [&] {
        rig.keypad.pressEngage();
        rig.keypad.pressGlyph(9);
    });
    rig.type({4});
    // Had the old spin resumed, it would have added a second chevron.
    EXPECT_EQ(rig.gate.m_Chevron, 1) << "the new dial's lock stands";
    EXPECT_EQ(rig.view.litChevrons(), (QStringList{"1"}));
    EXPECT_EQ(rig.canvas.landed, (QList<int>{10}));
    EXPECT_TRUE(rig.keypad.Ena());

    rig.type({6, 33, 25, 27, 19, 18});
    EXPECT_EQ(rig.gate.m_Chevron, 9);
    rig.keypad.pressEngage();
    EXPECT_TRUE(rig.gate.m_Opened);
    EXPECT_EQ(rig.controller.CurrentPlanet()->Code(), "PJW-OQI");
}

TEST(DiallingController, AddressBookDialWhoseGlyphsWereRefusedFails) {
    DialRig rig;
    // An activation after the third glyph takes the chevrons away; the last four are refused.
    Scheduler::instance().after(5000, [&] { rig.controller.Btsg_test2_Click(); });
    rig.controller.SelectPlanet(0);
    EXPECT_FALSE(rig.gate.m_Opened);
    EXPECT_TRUE(rig.gateLine.filter("Vortex").isEmpty());
    EXPECT_TRUE(rig.messages().contains("Erreur, Chevron non engagé"));
    ExpectReady(rig);
}

TEST(DiallingController, AddressBookOnAnOpenWormholeClosesItWhollyAndNoClockLingers) {
    DialRig rig;
    rig.dialHome();
    rig.keypad.pressEngage();
    // Open for 30 minutes before another book entry is chosen.
    Pause(30 * 60 * 1000);
    rig.book.push_back(LockedAddress);
    test::WritePlanet(LockedAddress, QStringLiteral("Azurine"), QStringLiteral("quarantaine"));
    rig.sounds.log.clear();
    rig.controller.SelectPlanet(1);
    EXPECT_EQ(rig.sounds.names().mid(0, 2), (QStringList{"Stop_Eau", "GATE/CLOSE"}));
    ExpectReady(rig);

    // A new dial under way is not cut short by a clock of the old wormhole.
    rig.type({9, 6, 33});
    // 30 + 20 = 50 minutes would pass 38 minutes from the old opening; the new dial must keep its
    // three chevrons.
    Pause(20 * 60 * 1000);
    EXPECT_EQ(rig.gate.m_Chevron, 3);
    EXPECT_EQ(rig.clock.Time(), "00:00:00");
}

TEST(DiallingController, WormholeClosesAfter38MinutesAcrossThe32BitTickBoundary) {
    DialRig rig;
    // The clock starts 60 s before 2^32 ms, so the 38-minute countdown crosses that value.
    Scheduler::instance().useVirtualClock((qint64(1) << 32) - 60 * 1000);
    rig.dialHome();
    rig.keypad.pressEngage();
    const qint64 opened = GetTickCount();
    Pause(38 * 60 * 1000 - 1);
    EXPECT_TRUE(rig.gate.m_Opened);
    Pause(1);
    EXPECT_FALSE(rig.gate.m_Opened);
    // The close comes exactly 2,280,000 ms after opening.
    EXPECT_EQ(GetTickCount() - opened, 38 * 60 * 1000);
    EXPECT_GT(GetTickCount(), qint64(1) << 32);
}

TEST(DiallingController, KeypadComesBackOnlyOnAPoweredGate) {
    DialRig rig;
    rig.type({9});
    // The gate loses power after the first glyph, and the keypad is then switched on by hand.
    rig.gatePowered = false;
    rig.keypad.setEna(true);
    rig.type({6});
    // The second chevron still locks without power.
    EXPECT_EQ(rig.gate.m_Chevron, 2);
    EXPECT_FALSE(rig.keypad.Ena()) << "the lock does not switch an unpowered keypad back on";
    rig.keypad.pressEngage();
    EXPECT_FALSE(rig.keypad.Ena()) << "nor does a reset";
}

// The planet files hold the French names; the English game takes the names its list renames.
TEST(DiallingController, TheWormholeOpensOnTheWorldsNameInTheGamesLanguage) {
    // The only address given a renamed English name in these cases.
    const ChevronAddress isles{26, 0, 15, 8, 23, 32, 4};
    const struct {
        const char* language;
        ChevronAddress address;
        const char* line;
    } cases[] = {
        {"en", isles, "Vortex établi sur The Isles of Èbre"},
        {"en", HomeAddress, "Vortex établi sur Varirav"}, // not renamed
        {"fr", isles, "Vortex établi sur Les Îles d'Èbre"},
    };
    for (const auto& c : cases) {
        DialRig rig;
        test::WritePlanet(isles, QStringLiteral("Les Îles d'Èbre"));
        // The English rename list gives the isles' code a name under [NAME].
        rig.folder.write("Lang/en/planets.ovss", "[NAME]\r\n" +
                                                     OvsPlanet::TranslateChevrToCode(isles).toLatin1() +
                                                     "=The Isles of \xc8"
                                                     "bre\r\n");
        // The folder that holds the language setting written on the next line.
        rig.folder.makeDir("Config");
        IniSetString("GENERAL", "LANGUE", c.language, rig.folder.path("Config/OVS.ovss"));
        rig.type(glyphsOf(c.address));
        rig.keypad.pressEngage();
        // Each case builds its own rig and files, so gateLine holds only this dial's line.
        EXPECT_EQ(rig.gateLine, QStringList{QString::fromUtf8(c.line)}) << c.language;
    }
}

} // namespace
} // namespace ovs
