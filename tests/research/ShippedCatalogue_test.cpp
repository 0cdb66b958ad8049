// The research tree shipped in the game folder, played by a player who launches every research as
// soon as it is offered.
#include "research/AmelioSupport.h"
#include "runtime/Files.h"

#include <QCoreApplication>
#include <map>

namespace ovs::test {
namespace {

using S = AmelioState;

// Fixture that copies the catalogue generated by the build into the test's game folder, so each
// test here loads the shipped research tree rather than a hand-made one.
class ShippedCatalogueTest : public AmelioTest {
protected:
    void SetUp() override {
        AmelioTest::SetUp();
        const QString shipped = QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss");
        // The read is capped at 1 << 24 bytes (16 MiB); ReadWholeFile gives nullopt for a missing
        // file or one over the cap, and the assertion then stops the test before anything is
        // loaded.
        const std::optional<QByteArray> bytes = ReadWholeFile(shipped, 1 << 24);
        ASSERT_TRUE(bytes) << "the build generates " << shipped.toStdString();
        folder.write(QStringLiteral("Save/amelio.ovss"), *bytes);
        // Loading has to come after the write, because it reads the file that was just placed in
        // the folder.
        ASSERT_TRUE(LoadAmelioCatalogue());
    }
};

TEST_F(ShippedCatalogueTest, ANewGameOffersOnlyTheFirstUpgrades) {
    for (const char* code : {"AC0111", "AC0112", "AE011", "AJ012", "AG010"}) {
        EXPECT_GE(FindAmelio(QString::fromLatin1(code)), 0) << code;
        EXPECT_FALSE(IsAmelioDone(QString::fromLatin1(code))) << code;
    }
    const AmelioList offered = ListAmelio();
    ASSERT_FALSE(offered.empty());
    for (const AmelioListItem& item : offered)
        EXPECT_EQ(item.BoxColour, AvailableColour) << item.Tag.toStdString();
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](const AmelioListItem& item) {
        return item.Tag.trimmed() == QStringLiteral("AC0111");
    }));

    std::map<QByteArray, std::map<QByteArray, int>> levelsByFamily; // family -> line -> levels
    for (const AmelioRecord& entry : AmelioTable.records()) {
        EXPECT_FALSE(entry.Title.trimmed().isEmpty() || entry.Description.trimmed().isEmpty())
            << entry.Code.text().toStdString();
        EXPECT_GT(entry.Seconds, 0) << entry.Code.text().toStdString();
        // The first 10 bytes of each code are taken. The two-byte prefix is the family and the
        // five-byte prefix is the line, so AC0111 counts one level in line AC011 of family AC.
        const QByteArray code(entry.Code.bytes.data(), 10);
        ++levelsByFamily[code.left(2)][code.left(5)];
    }
    // Exactly four families are expected, and each one needs at least one line with three or more
    // levels.
    EXPECT_EQ(levelsByFamily.size(), 4u);
    for (const auto& [family, lines] : levelsByFamily)
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.second >= 3; }))
            << family.toStdString() << " has a line of several levels";
}

TEST_F(ShippedCatalogueTest, FeaturesOpenOneAfterAnotherInTheFirstQuarterHourAndEverythingCanBeResearched) {
    const QStringList features = {"AC0111", "AC0112", "AG010", "AJ012", "AE011"}; // in the order they open
    std::map<QString, int> openedAt;
    int second = 0;
    const auto allCompleted = [] {
        return std::all_of(AmelioTable.records().begin(), AmelioTable.records().end(),
                           [](const AmelioRecord& entry) { return entry.State == S::Completed; });
    };
    // Each pass stands for one second of play: every research offered is started, then the clock
    // ticks. The 10-hour cap (36000 passes) ends the loop if some research can never be completed.
    for (; second < 10 * 3600 && !allCompleted(); ++second) {
        for (const AmelioListItem& item : ListAmelio())
            if (item.BoxColour == AvailableColour) StartAmelio(item.Tag);
        TickAmelio(QStringLiteral("-1"));
        for (const QString& code : features)
            if (IsAmelioDone(code)) openedAt.try_emplace(code, second + 1);
    }
    EXPECT_TRUE(allCompleted()) << "every upgrade can be reached";
    ASSERT_EQ(openedAt.size(), 5u);
    for (qsizetype i = 1; i < features.size(); ++i)
        EXPECT_LT(openedAt[features[i - 1]], openedAt[features[i]]) << features[i].toStdString();
    EXPECT_LE(openedAt[QStringLiteral("AC0111")], 2 * 60) << "the gate opens in the first minutes";
    EXPECT_LE(openedAt[QStringLiteral("AE011")], 15 * 60)
        << "the self-destruct opens last, within 15 minutes";
    // Together with the check above, AE011 must open between 600 and 900 seconds.
    EXPECT_GE(openedAt[QStringLiteral("AE011")], 10 * 60);
}

} // namespace
} // namespace ovs::test
