#include "energy/Energi.h"
#include "energy/PowerPlantPanel.h"
#include "gate/GateRoom.h"
#include "gate/GlyphPad.h"
#include "gate/HORLOGE.h"
#include "runtime/Translation.h"
#include "scenarios/ScenarioFixture.h"
#include "selfdestruct/SelfDestruction.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "support/ClippedTexts.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedVideo.h"

namespace ovs::test {
namespace {

// The script of the whole game, in phases.
const QString ScriptPath = QStringLiteral(OVS_TESTS_DIR "/scenarios/WholeGame.script");
// The journal of the whole game in each language, stored for a reviewer to read. After a change of
// the game made on purpose, write them again with
//   OVS_WRITE_TRANSCRIPT=1 build/tests/test_scenarios --gtest_filter='WholeGame.*'
// and read the difference before committing them.
QString transcriptPath(Language language) {
    return QStringLiteral(OVS_TESTS_DIR "/scenarios/WholeGame") +
           (language == Language::French ? QString() : QLatin1Char('.') + LanguageCode(language)) +
           QStringLiteral(".transcript");
}

// A new player plays the whole game through the real screens, from the roster to the city's end,
// quitting and launching again on the way; in French, and in English chosen on the roster, with
// the same game states, and no text running over its control.
class WholeGame : public ScenarioTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        QFile script(ScriptPath);
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        for (const ScriptPlay::Phase& phase : ScriptPlay::Phases(QString::fromUtf8(script.readAll())))
            phases.insert(phase.name, phase.lines);
        useShippedFiles({"Planet", "Sound/Gate", "Sound/System", "Sound/SelfDestruct", "Lang/en"});
        ForgetUnfitTexts();
        videos.endAfterMs = 12000;
        // Sounds shorter than a counted second, so that each alarm is heard.
        sounds.lengthMs = 500;
    }

    // The player's three saves, as the disk holds them.
    QList<QByteArray> saves() const {
        QList<QByteArray> files;
        for (const char* name :
             {"Save/Alpha/amelio.ovssp", "Save/Alpha/City.ovssp", "Save/Alpha/Jumper.ovssp"})
            files << folder.read(name);
        return files;
    }
    qint16 state(const char* code) const {
        const qint16 i = FindAmelio(QString::fromLatin1(code));
        return i >= 0 ? AmelioTable[i].State : qint16(-1);
    }
    QStringList lines() const {
        return QStringList(game().Log().Lines().begin(), game().Log().Lines().end());
    }
    // A journal line as the game writes it in the language played.
    static QString said(const char* context, const char* french) {
        return Translated(context, QString::fromUtf8(french));
    }
    // In English, what the window shows that runs over its control. (The French texts are the
    // game's own, as they have always been shown.)
    ::testing::AssertionResult fits(QWidget& window) {
        const QStringList clipped = ClippedTexts(window);
        ForgetUnfitTexts();
        if (clipped.isEmpty() || GetParam() == Language::French) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "clipped: " << clipped.join(QStringLiteral(" | ")).toStdString();
    }
    int heard(const char* what) const { return int(sounds.log.filter(QLatin1String(what)).size()); }

    // Plays the phase of the script of that name.
    ::testing::AssertionResult playPhase(const char* name) {
        const QString key = QString::fromLatin1(name);
        if (!phases.contains(key)) return ::testing::AssertionFailure() << "no phase " << name;
        return play(phases.value(key));
    }

    QHash<QString, QStringList> phases;
    RecordingSounds sounds;
    ScriptedVideos videos;
};

TEST_P(WholeGame, FromANewPlayerToTheCitysEnd) {
    // First launch, up to the quit; the language chosen on the roster first.
    startProgram();
    if (GetParam() == Language::English) {
        ASSERT_TRUE(play({QStringLiteral("click LangueEn")}));
    }
    EXPECT_TRUE(fits(*roster));
    ASSERT_TRUE(playPhase("FirstLaunch"));
    ASSERT_TRUE(ended);
    const QString firstJournal = game().Log().Text();
    for (const char* code : {"AC0111", "AC0112", "AG0111", "AJ0111"})
        EXPECT_EQ(state(code), AmelioState::Completed) << code;
    ASSERT_EQ(state("AG010"), AmelioState::Researching);
    const std::vector<AmelioRecord> research = AmelioTable.records();
    const CityStockRecord stock = CityStock;
    std::array<JumperRecord, 6> jumpers;
    for (int n = 1; n <= 6; ++n)
        jumpers[n - 1] = JumperFleet(n);
    const QList<QByteArray> lastQuit = saves();
    for (const QByteArray& file : lastQuit)
        ASSERT_FALSE(file.isEmpty()) << "the quit saved the three files";

    // The next launch goes on from there: research, stores and jumpers as they were.
    AmelioTable.assign({});
    CityStock = {};
    startProgram();
    ASSERT_TRUE(playPhase("Relaunch"));
    EXPECT_EQ(GameLanguage(), GetParam()) << "kept from the first launch";
    ASSERT_EQ(AmelioTable.records().size(), research.size());
    for (std::size_t i = 0; i < research.size(); ++i) {
        EXPECT_EQ(AmelioTable[int(i)].State, research[i].State) << i;
        if (research[i].State != AmelioState::Researching) {
            EXPECT_EQ(AmelioTable[int(i)].Seconds, research[i].Seconds) << i;
        }
    }
    EXPECT_EQ(CityStock, stock);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(JumperFleet(n), jumpers[n - 1]) << n;

    // The five upgrades that open the city.
    ASSERT_TRUE(playPhase("KeyUpgrades"));
    for (const char* code : {"AC0111", "AC0112", "AG010", "AJ012", "AE011"})
        EXPECT_EQ(state(code), AmelioState::Completed) << code;

    // Every panel opens on its key, and the hangar shows its goods and a jumper's cargo.
    const QList<QWidget*> expectedPanels{game().PicGate,   game().Zarudiz, game().PictureReguleEnergie,
                                         game().PicJumper, game().PicD3D,  game().SelfDestruction,
                                         game().PicJumper};
    const QStringList everyPanel = phases.value(QStringLiteral("EveryPanel"));
    ASSERT_EQ(everyPanel.filter(QStringLiteral("key ")).size(), expectedPanels.size());
    int keys = 0;
    for (const QString& line : everyPanel) {
        ASSERT_TRUE(play({line}));
        if (line.startsWith(QStringLiteral("key "))) {
            EXPECT_EQ(shownPanel(), expectedPanels[keys++]) << line.toStdString();
            EXPECT_TRUE(fits(game())) << line.toStdString();
        }
    }
    EXPECT_EQ(game().Hangar->SSCity->ItemCount(), 6);
    EXPECT_EQ(game().Hangar->SSJump->ItemCount(), 1);
    // A line of a list is picked by the text it shows.
    const bool english = GetParam() == Language::English;
    ASSERT_TRUE(
        play({english ? QStringLiteral("select SSCity Water") : QStringLiteral("select SSCity Eau")}));
    EXPECT_EQ(game().Hangar->StokcSelect1->Title(),
              english ? QStringLiteral("Water stores") : QStringLiteral("Stock d'eau"));

    // The home world: the wormhole opens, the shield goes up and down, and 38 minutes later the
    // wormhole closes by itself.
    GateRoom& room = *game().Gate;
    ASSERT_TRUE(playPhase("HomeWorld"));
    EXPECT_TRUE(room.GATE.m_Opened);
    EXPECT_TRUE(room.GATE.Bouclier());
    ASSERT_TRUE(playPhase("ShieldDown"));
    EXPECT_FALSE(room.GATE.Bouclier());
    ASSERT_TRUE(playPhase("ThirtyEightMinutes"));
    EXPECT_FALSE(room.GATE.m_Opened);
    EXPECT_EQ(room.horloge1->Time(), QStringLiteral("00:00:00"));

    // The power drops: the systems shut down and the gate takes no glyph; then it comes back.
    PowerPlantPanel& energy = *game().Energy;
    ASSERT_TRUE(playPhase("PowerDrop"));
    EXPECT_FALSE(energy.GatePowered() || energy.ShieldPowered() || energy.SelfDestructPowered());
    EXPECT_FALSE(room.GlyphPad1->Ena());
    EXPECT_TRUE(fits(game()));
    for (const char* alert : {"[ENERGIE] ALERTE FAIBLE NIVEAU D'ENERGIE, ARRET AUTO DES SYSTEMES SECONDAIRE",
                              "[ENERGIE] ALERTE NIVEAU D'ENERGIE CRITIQUE, ARRET AUTO DES SYSTEMES PRIMAIRE"})
        EXPECT_EQ(lines().filter(said("ovs::PowerLogic", alert)).size(), 1) << alert;
    ASSERT_TRUE(playPhase("PowerBack"));
    EXPECT_TRUE(energy.GatePowered() && energy.ShieldPowered() && energy.SelfDestructPowered());
    EXPECT_TRUE(room.GlyphPad1->Ena());
    EXPECT_EQ(energy.Power->Energie(), 9);

    // The self-destruct: codes, a time, started, paused and resumed.
    const SelfDestructConsole& console = game().SelfDestruction->Console();
    ASSERT_TRUE(playPhase("Codes"));
    // The autosave has kept the game so far; from the count on, nothing saves it any more.
    ASSERT_FALSE(lines().filter(said("ovs::AutoSave", "[SAUVEGARDE] Partie sauvegardée.")).isEmpty());
    const QList<QByteArray> beforeTheCount = saves();
    EXPECT_NE(beforeTheCount, lastQuit);
    EXPECT_TRUE(console.CountdownVisible());
    EXPECT_EQ(console.TypedCode1(), SelfDestructConsole::Code1);
    EXPECT_EQ(console.TimeText(), QStringLiteral("00 : 00 : 20"));
    ASSERT_TRUE(playPhase("Countdown"));
    EXPECT_TRUE(fits(game()));
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("LANCER")) << "paused";
    EXPECT_EQ(console.SDRemaining(), 15);
    EXPECT_EQ(console.CountText(), QStringLiteral("00 : 00 : 15"));
    // An alarm opens each counted second: five counted and a sixth begun, none while armed or paused.
    EXPECT_EQ(heard("SelfDestruct"), 6);

    // At zero the generators run away on the energy panel and the city's end plays.
    ASSERT_TRUE(playPhase("Meltdown"));
    ASSERT_TRUE(console.MeltdownStarted());
    EXPECT_FALSE(ended);
    EXPECT_EQ(shownPanel(), game().Zarudiz);
    EXPECT_FALSE(game().isEnabled()) << "the screen takes no more input";
    ASSERT_TRUE(playPhase("ToTheEnd"));
    EXPECT_TRUE(ended);
    EXPECT_EQ(energy.Power->Energie(), 101);
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(videos.log.filter(QStringLiteral("auto.avi")).size(), 1);
    EXPECT_EQ(program.ends, 2) << "the quit's and the ending's";
    EXPECT_EQ(saves(), beforeTheCount) << "the ending saves nothing: the saves are those of before the count";
    EXPECT_TRUE(dialogs.messages.empty());

    const QString transcript = QStringLiteral("== First launch, up to the quit ==") + firstJournal +
                               QStringLiteral("\r\n== Second launch, up to the end ==") + game().Log().Text();
    const QString readable = QString(transcript).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + '\n';
    const QString transcriptFile = transcriptPath(GetParam());
    if (qEnvironmentVariableIsSet("OVS_WRITE_TRANSCRIPT")) {
        QFile out(transcriptFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(readable.toUtf8());
    }
    QFile stored(transcriptFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << "write it with OVS_WRITE_TRANSCRIPT=1";
    EXPECT_EQ(QString::fromUtf8(stored.readAll()).split('\n'), readable.split('\n'));
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, ::testing::Values(Language::French, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::French ? "French" : "English";
                         });

} // namespace
} // namespace ovs::test
