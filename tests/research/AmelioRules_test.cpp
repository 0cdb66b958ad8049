/*
 * Checks the research rules: launching an Available entry with StartAmelio, counting every running
 * entry down through TickAmelio, completing and unlocking, listing one level per line, the
 * descending sort key and the clock text. Each test fills the shared AmelioTable, which the
 * AmelioTest fixture empties before and after. It then calls the free functions in the order the
 * game does: assign, optionally sort or list, launch, tick. A tick returns an AmelioTickReport;
 * the tests expect its list only after a completion, and its selectedSeconds only for a selected
 * entry that is still researching.
 */
#include "research/AmelioSupport.h"

namespace ovs::test {
namespace {

using S = AmelioState;

class AmelioRulesTest : public AmelioTest {};

TEST_F(AmelioRulesTest, FiveMinuteResearchCountsDownAndCompletesOnTheTickAfterZero) {
    // AC0111 sorts above AE011 (key 100111 against 12011), so after the launch AE011 is the second
    // item.
    AmelioTable.assign({MakeAmelio("AE011", S::Available, 300), MakeAmelio("AC0111", S::Completed, 0)});

    // The tag is padded to ten characters, as list items carry it; the launch still finds AE011,
    // so the padding does not take part in the match.
    const std::optional<AmelioList> launched = StartAmelio(QStringLiteral("AE011     "));
    ASSERT_TRUE(launched);
    ASSERT_EQ(launched->size(), 2u);
    EXPECT_EQ(launched->at(1).BoxColour, ResearchingColour) << "the list is rebuilt with the new colour";
    EXPECT_EQ(AmelioTable[FindAmelio(QStringLiteral("AE011"))].Seconds, 300) << "launch keeps the full time";

    // The first tick after the launch takes the first second: 300 becomes 299, shown as 00:04:59.
    // Nothing completed, so the report carries no list.
    AmelioTickReport report = TickAmelio(QStringLiteral("AE011     "));
    EXPECT_EQ(report.selectedSeconds, 299);
    EXPECT_EQ(FormatAmelioClock(*report.selectedSeconds), QStringLiteral("00:04:59"));
    EXPECT_FALSE(report.list);

    // Ticks 2 to 300 bring the count to 0, but an entry at 0 seconds is still researching, so
    // completion waits for tick 301.
    for (int tick = 2; tick <= 300; ++tick)
        report = TickAmelio(QStringLiteral("AE011"));
    EXPECT_EQ(report.selectedSeconds, 0);
    EXPECT_TRUE(report.completed.isEmpty());
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AE011"))) << "researching with 0 seconds left is not done";

    // Tick 301 completes the entry. The report names it, stops reporting its seconds and carries a
    // rebuilt list in the completed colour; the seconds stay at 0.
    report = TickAmelio(QStringLiteral("AE011"));
    EXPECT_FALSE(report.selectedSeconds);
    EXPECT_EQ(report.completed, QStringList{QStringLiteral("AE011")});
    ASSERT_TRUE(report.list);
    EXPECT_EQ(report.list->at(1).BoxColour, CompletedColour);
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AE011")));
    EXPECT_EQ(AmelioTable[FindAmelio(QStringLiteral("AE011"))].Seconds, 0);

    // A completed entry is no longer counted down, so a further tick reports nothing at all.
    report = TickAmelio(QStringLiteral("AE011"));
    EXPECT_TRUE(report.completed.isEmpty() && !report.list && !report.selectedSeconds)
        << "nothing runs any more";
}

TEST_F(AmelioRulesTest, TwoResearchesCountDownTogetherAndOnlyTheSelectedOneIsReported) {
    AmelioTable.assign({MakeAmelio("AJ0131", S::Available, 120), MakeAmelio("AJ0111", S::Available, 61)});
    ASSERT_TRUE(StartAmelio(QStringLiteral("AJ0131")));
    ASSERT_TRUE(StartAmelio(QStringLiteral("AJ0111")));

    // Each tick takes one second from every researching entry, whatever is selected: the selected
    // AJ0111 goes 61→60 while AJ0131 goes 120→119.
    AmelioTickReport report = TickAmelio(QStringLiteral("AJ0111"));
    EXPECT_EQ(report.selectedSeconds, 60);
    EXPECT_EQ(AmelioTable[FindAmelio(QStringLiteral("AJ0131"))].Seconds, 119);
    report = TickAmelio(QStringLiteral("AJ0131"));
    EXPECT_EQ(report.selectedSeconds, 118);
    EXPECT_EQ(AmelioTable[FindAmelio(QStringLiteral("AJ0111"))].Seconds, 59);
    // Neither the no-selection marker -1 nor a code absent from the table yields selected seconds.
    EXPECT_FALSE(TickAmelio(QStringLiteral("-1")).selectedSeconds);
    EXPECT_FALSE(TickAmelio(QStringLiteral("AJ9999")).selectedSeconds);

    // Both end on the same tick when their times meet.
    AmelioTable.setSeconds(FindAmelio(QStringLiteral("AJ0131")), 0);
    AmelioTable.setSeconds(FindAmelio(QStringLiteral("AJ0111")), 0);
    // Both at 0 complete on the same tick and are reported in the order the table holds them,
    // AJ0131 first.
    report = TickAmelio(QStringLiteral("AJ0131"));
    EXPECT_EQ(report.completed, (QStringList{QStringLiteral("AJ0131"), QStringLiteral("AJ0111")}));
}

// Codes whose digits read the same number share a sort key, and the rebuild after a completion may
// exchange them; the tick still counts each running research down once.
TEST_F(AmelioRulesTest, ATickCountsEveryRunningResearchOnceWhenTheRebuildExchangesEqualKeys) {
    // Each case names codes that share the sort key 1301 and the one among them that completes.
    struct Case {
        std::vector<const char*> equalKeys; // all researching, 10 seconds left
        const char* completing;             // 0 seconds left: completes on this tick
    };
    const std::vector<Case> cases = {
        {{"AJ01A", "AJ01B"}, "AJ01A"},          {{"AJ01A", "AJ01B"}, "AJ01B"},
        {{"AJ01A", "AJ01B", "AJ01C"}, "AJ01A"}, {{"AJ01A", "AJ01B", "AJ01C"}, "AJ01B"},
        {{"AJ01A", "AJ01B", "AJ01C"}, "AJ01C"},
    };
    for (const Case& c : cases) {
        std::vector<AmelioRecord> records;
        for (const char* code : c.equalKeys)
            records.push_back(MakeAmelio(code, S::Researching, qstrcmp(code, c.completing) == 0 ? 0 : 10));
        records.push_back(MakeAmelio("AG01", S::Completed, 0)); // a lower key after them
        AmelioTable.assign(records);
        ListAmelio(); // the table is always in list order when the clock ticks

        // -1 selects nothing, so only the completions and each entry's seconds are checked.
        const AmelioTickReport report = TickAmelio(QStringLiteral("-1"));
        EXPECT_EQ(report.completed, QStringList{QString::fromLatin1(c.completing)}) << c.completing;
        for (const char* code : c.equalKeys) {
            const AmelioRecord& entry = AmelioTable[FindAmelio(QString::fromLatin1(code))];
            if (qstrcmp(code, c.completing) == 0)
                EXPECT_EQ(entry.State, S::Completed) << code;
            else
                EXPECT_EQ(entry.Seconds, 9) << code << " beside " << c.completing << " completing";
        }
    }
}

TEST_F(AmelioRulesTest, OnlyAnAvailableEntryCanBeLaunched) {
    // Each state other than Available is present, including the unknown value 9 on AG011.
    AmelioTable.assign({MakeAmelio("AJ0112", S::Available), MakeAmelio("AC0211", S::Locked),
                        MakeAmelio("AC0311", S::Completed), MakeAmelio("AG010", S::Inactive),
                        MakeAmelio("AG011", 9)});
    // AJ0112 (key 130112) outranks AC0311 (100311), AC0211 (100211), AG011 (11011) and AG010
    // (11010), so it sorts to index 0.
    SortAmelio();
    ASSERT_EQ(FindAmelio(QStringLiteral("AJ0112")), 0) << "highest key first";

    // Locked, Completed, Inactive and unknown states are refused, as are an absent code, the -1
    // marker and an empty string; the refused launches leave every state as it was.
    for (const char* code : {"AC0211", "AC0311", "AG010", "AG011", "ZZ999", "-1", ""})
        EXPECT_FALSE(StartAmelio(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(StartAmelio(QStringLiteral("AJ0112"))) << "the entry at index 0 is found";
    EXPECT_EQ(stateOf("AJ0112"), S::Researching);
    EXPECT_FALSE(StartAmelio(QStringLiteral("AJ0112"))) << "a second launch does nothing";
    EXPECT_EQ(stateOf("AC0211"), S::Locked);
    EXPECT_EQ(stateOf("AG011"), 9);
}

// A prerequisite is met by an entry with no research time left: every completed entry, and also one
// still researching at 0 seconds.
TEST_F(AmelioRulesTest, CompletionUnlocksEntriesWhosePrerequisitesHaveNoTimeLeft) {
    // AJ0111 starts Available with 0 seconds, so it completes on the first tick after its launch.
    AmelioTable.assign({
        MakeAmelio("AJ0111", S::Available, 0),
        MakeAmelio("AJ0112", S::Locked, 60, {"AJ0111"}),         // next level of the line
        MakeAmelio("AJ0113", S::Locked, 60, {"AJ0112"}),         // two steps away: not in this pass
        MakeAmelio("AJ012", S::Locked, 60, {"AJ0111", "AG010"}), // needs both
        MakeAmelio("AG010", S::Available, 300),
        MakeAmelio("AE011", S::Locked, 60, {"", "AZ999"}), // blank and absent slots are ignored
        MakeAmelio("AC0111", S::Locked, 60, {"AJ0211"}),
        MakeAmelio("AJ0211", S::Researching, 2), // ticks before AJ0111 in the pass
    });
    // AJ0211 goes 2→1 and nothing completes; AE011, whose slots name no entry that is present,
    // still stays Locked.
    EXPECT_TRUE(TickAmelio(QStringLiteral("-1")).completed.isEmpty());
    EXPECT_EQ(stateOf("AE011"), S::Locked) << "only a completion unlocks";

    ASSERT_TRUE(StartAmelio(QStringLiteral("AJ0111")));
    // This tick brings AJ0211 to 0 before AJ0111 completes. The unlock pass then frees AJ0112
    // (AJ0111 completed), AE011 (no real prerequisite) and AC0111 (AJ0211 at 0 seconds). It does
    // not free AJ0113, whose prerequisite has only just become Available with 60 seconds, nor
    // AJ012, which waits on AG010.
    AmelioTickReport report = TickAmelio(QStringLiteral("-1"));
    EXPECT_EQ(report.completed, QStringList{QStringLiteral("AJ0111")});
    EXPECT_EQ(stateOf("AJ0112"), S::Available);
    EXPECT_EQ(stateOf("AJ0113"), S::Locked);
    EXPECT_EQ(stateOf("AJ012"), S::Locked);
    EXPECT_EQ(stateOf("AE011"), S::Available);
    EXPECT_EQ(stateOf("AC0111"), S::Available) << "AJ0211 is still researching, at 0 seconds left";
    ASSERT_TRUE(report.list);
    QStringList listed;
    for (const AmelioListItem& item : *report.list)
        listed << item.Tag.trimmed();
    // Listed by descending key: AJ0211 130211, AJ0112 130112, AC0111 100111, AE011 12011, AG010
    // 11010. The Locked AJ0113 and AJ012 and the completed AJ0111 are hidden.
    EXPECT_EQ(listed, (QStringList{"AJ0211", "AJ0112", "AC0111", "AE011", "AG010"}))
        << "AJ0112 replaces AJ0111";

    // AJ0211, now at 0 seconds, completes on the next tick.
    report = TickAmelio(QStringLiteral("-1"));
    EXPECT_EQ(report.completed, QStringList{QStringLiteral("AJ0211")});
    EXPECT_EQ(stateOf("AJ012"), S::Locked) << "AG010 still has its 300 seconds";
}

TEST_F(AmelioRulesTest, EachLineListsOneLevel) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, qint16>> entries;
        QStringList listed;
    };
    // Each case gives one line's codes with their states and the codes expected in the rebuilt
    // list, in list order.
    const std::vector<Case> cases = {
        {"level 1 done, level 2 locked", {{"AC0111", S::Completed}, {"AC0112", S::Locked}}, {"AC0111"}},
        {"level 2 available", {{"AC0111", S::Completed}, {"AC0112", S::Available}}, {"AC0112"}},
        {"level 2 researching", {{"AC0111", S::Completed}, {"AC0112", S::Researching}}, {"AC0112"}},
        {"level 3 waits for level 2",
         {{"AC0111", S::Completed},
          {"AC0112", S::Completed},
          {"AC0113", S::Available},
          {"AC0114", S::Locked}},
         {"AC0113"}},
        {"a level shows once every lower level is completed",
         {{"AC0111", S::Available}, {"AC0112", S::Available}},
         {}},
        {"a five-character code is below level 1",
         {{"AG011", S::Completed}, {"AG0111", S::Available}, {"AG0121", S::Available}},
         {"AG0121", "AG0111"}},
        {"inactive, locked and unknown states are not listed",
         {{"AJ0111", S::Inactive},
          {"AJ0211", S::Locked},
          {"AJ0311", 7},
          {"AJ0411", -1},
          {"AJ0511", S::Available}},
         {"AJ0511"}},
    };
    for (const Case& c : cases) {
        std::vector<AmelioRecord> records;
        for (const auto& [code, state] : c.entries)
            records.push_back(MakeAmelio(code, state));
        // Each case replaces the whole table, so nothing from an earlier case remains.
        AmelioTable.assign(records);
        EXPECT_EQ(listedCodes(), c.listed) << c.name;
    }
}

TEST_F(AmelioRulesTest, ListItemsCarryTagTitleMinutesIconAndColour) {
    // 359 seconds must show as 5Mn, so the minutes are whole minutes, rounded down.
    AmelioRecord shield = MakeAmelio("AG010", S::Available, 359);
    // The padded title must come back trimmed in the list item.
    shield.Title.set(QStringLiteral("  Bouclier de l'Orbalune  "));
    AmelioTable.assign({shield, MakeAmelio("AJ012", S::Researching, 61), MakeAmelio("AE011", S::Completed, 0),
                        MakeAmelio("AC0111", S::Available, 300)});

    // The items come out in descending key order, whatever order the table was assigned in.
    const AmelioList items = ListAmelio();
    ASSERT_EQ(items.size(), 4u);
    // Sorted: AC0111 (100111), AJ012 (13012), AE011 (12011), AG010 (11010).
    const std::vector<std::tuple<QString, QString, qint32, quint32>> expected = {
        {QStringLiteral("AC0111    "), QStringLiteral("5Mn"), 13, AvailableColour},
        {QStringLiteral("AJ012     "), QStringLiteral("1Mn"), 0, ResearchingColour},
        {QStringLiteral("AE011     "), QStringLiteral("0Mn"), 16, CompletedColour},
        {QStringLiteral("AG010     "), QStringLiteral("5Mn"), 15, AvailableColour},
    };
    // Tags are padded to ten characters, and quantities are whole minutes (61→1Mn, 0→0Mn,
    // 300→5Mn). The two Available entries get different icons, so the icon depends on more than
    // the state.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [tag, quantity, icon, colour] = expected[i];
        EXPECT_EQ(items[i].Tag, tag);
        EXPECT_EQ(items[i].Quantity, quantity) << tag.toStdString();
        EXPECT_EQ(items[i].IconType, icon) << tag.toStdString();
        EXPECT_EQ(items[i].BoxColour, colour) << tag.toStdString();
        EXPECT_TRUE(items[i].Enabled);
    }
    EXPECT_EQ(items[3].Title, QStringLiteral("Bouclier de l'Orbalune"));
    // MakeAmelio gives each record the title Titre followed by its code.
    EXPECT_EQ(items[0].Title, QStringLiteral("Titre AC0111"));
}

TEST_F(AmelioRulesTest, SortIsDescendingByFamilyAndCode) {
    AmelioTable.assign({MakeAmelio("AG010", S::Available), MakeAmelio("AE011", S::Available),
                        MakeAmelio("AC0111", S::Available), MakeAmelio("AJ012", S::Available),
                        MakeAmelio("AC0112", S::Available)});
    SortAmelio();
    QStringList order;
    for (const AmelioRecord& record : AmelioTable.records())
        order << record.Code.trimmed();
    // Keys: AC0112 100112, AC0111 100111, AJ012 13012, AE011 12011, AG010 11010.
    EXPECT_EQ(order, (QStringList{"AC0112", "AC0111", "AJ012", "AE011", "AG010"}));
    EXPECT_EQ(FindAmelio(QStringLiteral("AC0112")), 0);
    EXPECT_EQ(FindAmelio(QStringLiteral("AG010")), 4);

    // A key is the family's number followed by the code's digits. Spaces are skipped (AC 01
    // 1→10011), reading stops at the first other character (AJ0x12→130), and a code with no digits
    // is its family number alone (AC→10).
    const std::vector<std::pair<const char*, qint32>> keys = {
        {"AJ012", 13012},   {"AC0111", 100111}, {"AE011", 12011},           {"AG010", 11010},
        {"AC 01 1", 10011}, {"AJ0x12", 130},    {"AJ99999999", 1399999999}, {"AC", 10},
    };
    for (const auto& [code, key] : keys) {
        AmelioRecord record = MakeAmelio(code, S::Available);
        EXPECT_EQ(AmelioSortKey(record), key) << code;
        // Computing the key leaves the stored code unchanged.
        EXPECT_EQ(record.Code.trimmed(), QString::fromLatin1(code).trimmed()) << "family codes stay";
    }
}

TEST_F(AmelioRulesTest, ForeignCodesBecomeZeroAndAreNeverListed) {
    AmelioTable.assign({MakeAmelio("ZZ001", S::Available), MakeAmelio("aj012", S::Available),
                        MakeAmelio("AJ012", S::Available)});
    // Listing rewrites ZZ001 and the lower-case aj012 to code 0 and hides both; only the
    // upper-case family code is listed.
    EXPECT_EQ(listedCodes(), QStringList{QStringLiteral("AJ012")});
    EXPECT_EQ(FindAmelio(QStringLiteral("ZZ001")), -1);
    // Code 0 has the lowest key, so both rewritten entries sort below AJ012, and the search stops
    // at the first of them, index 1.
    EXPECT_EQ(FindAmelio(QStringLiteral("0")), 1) << "the rewritten entries sort below the family ones";
    EXPECT_EQ(AmelioTable[1].Code.text(), QStringLiteral("0         "));
    EXPECT_EQ(AmelioTable[2].Code.text(), QStringLiteral("0         "));

    // The rewrite lives in the table itself, so the save writes the rewritten code.
    ASSERT_TRUE(SaveAmelio(QStringLiteral("Alpha")));
    const QByteArray saved = folder.read(QStringLiteral("Save/Alpha/amelio.ovssp"));
    EXPECT_EQ(saved.mid(3 * 2375, 10), QByteArray("0         "));
}

TEST_F(AmelioRulesTest, IsAmelioDoneOnlyForACompletedEntry) {
    AmelioTable.assign({MakeAmelio("AC0111", S::Completed, 0), MakeAmelio("AC0112", S::Researching, 0),
                        MakeAmelio("AC0111", S::Available)});
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AC0111"))) << "the first of two equal codes decides";
    // The code passed in is trimmed before it is compared.
    EXPECT_TRUE(IsAmelioDone(QStringLiteral(" AC0111  ")));
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AC0112")));
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("ac0111"))) << "codes are case-sensitive";
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AG010")));
    EXPECT_FALSE(IsAmelioDone(QString()));
    // After the replace, AG010 is found at index 0, and AC0111 resolves to the remaining Available
    // copy.
    AmelioTable.replace(0, MakeAmelio("AG010", S::Completed));
    EXPECT_TRUE(IsAmelioDone(QStringLiteral("AG010"))) << "the index follows a replaced code";
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AC0111")));
    // An empty table simply answers false.
    AmelioTable.assign({});
    EXPECT_FALSE(IsAmelioDone(QStringLiteral("AG010")));
}

// Seconds split into hours, minutes and seconds: 3725 is 1 h 2 min 5 s, and 32767, the largest
// qint16, is 9 h 6 min 7 s. Negative input shows as zero.
TEST(AmelioClock, HoursMinutesSecondsTwoDigitsEach) {
    const std::vector<std::pair<qint32, const char*>> cases = {
        {0, "00:00:00"},    {59, "00:00:59"},   {61, "00:01:01"},    {299, "00:04:59"},
        {3600, "01:00:00"}, {3725, "01:02:05"}, {32767, "09:06:07"}, {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatAmelioClock(seconds), QString::fromLatin1(text));
}

} // namespace
} // namespace ovs::test
