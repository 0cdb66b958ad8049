#include "energy/Energi.h"
#include "energy/PowerPlantPanel.h"
#include "gate/GateRoom.h"
#include "gate/GlyphPad.h"
#include "gate/HORLOGE.h"
#include "scenarios/ScenarioFixture.h"
#include "selfdestruct/SelfDestruction.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"
#include "support/RecordingSounds.h"
#include "support/ScriptedVideo.h"

namespace ovs::test {
namespace {

// The journal of the whole game, stored for a reviewer to read. After a change of the game made on
// purpose, write it again with
//   OVS_WRITE_TRANSCRIPT=1 build/tests/test_scenarios --gtest_filter='WholeGame.*'
// and read the difference before committing it.
const QString TranscriptPath = QStringLiteral(OVS_TESTS_DIR "/scenarios/WholeGame.transcript");

// The script, phase by phase, laid out as a script file reads.
// clang-format off
// First launch: a new player researches the gate room and the power plant with the cheat, starts
// the shield's research and quits while it runs.
const QStringList FirstLaunch = NewPlayerAlphaLaunched + QStringList{
    // Nothing but research opens yet.
    "key Touche_F1", "key Touche_F2", "key Touche_F3", "key Touche_F4", "key Touche_F6",
} + GateRoomResearchedWithTheCheat + QStringList{
    "key Touche_F5",
    "select LstAmelio AC0112", "click BntAmelio",
    "select LstAmelio AG0111", "click BntAmelio",
    "select LstAmelio AJ0111", "click BntAmelio",
    "wait 1500",
    "select LstAmelio AG010", "click BntAmelio",
    "wait 500",
    "key Touche_Echap",
    "wait 1000",
};

// Second launch: the cheat typed again, the shield, the hangar and the self-destruct researched,
// then research at its own pace again.
const QStringList Relaunch{"select LstPlayer Alpha", "key Touche_Entrer", "wait 7000"};
const QStringList KeyUpgrades{
    "key Touche_F5",
    "dblclick TxtLog", "type intrus venko tout rapid boosts", "key Touche_Entrer",
    "wait 2000",
    "select LstAmelio AJ012", "click BntAmelio",
    "select LstAmelio AE0211", "click BntAmelio",
    "wait 2500",
    "select LstAmelio AE0212", "click BntAmelio",
    "wait 3100",
    "select LstAmelio AE011", "click BntAmelio",
    "wait 2500",
    "click cheet", "type intrus venko rapid boosts", "key Touche_Entrer",
};

// The home world dialled and its wormhole opened, the shield raised; then lowered; then the
// wormhole left open until it closes by itself.
const QStringList HomeWorld{
    "key Touche_F1",
    "click GlyphPad1.Glyph(9)", "wait 2000",
    "click GlyphPad1.Glyph(6)", "wait 2000",
    "click GlyphPad1.Glyph(33)", "wait 2000",
    "click GlyphPad1.Glyph(25)", "wait 2000",
    "click GlyphPad1.Glyph(27)", "wait 2000",
    "click GlyphPad1.Glyph(19)", "wait 2000",
    "click GlyphPad1.Glyph(18)", "wait 2000",
    "click GlyphPad1.Engage", "wait 1000",
    "key Touche_GAUCHE", "wait 1000",
};
const QStringList ShieldDown{"key Touche_GAUCHE", "wait 1000"};
const QStringList ThirtyEightMinutes{"wait 2280000"};

// Generators 3 and 5 stopped, then generator 1: the self-destruct system goes, then the gate and
// the shield. Then the three back at their launch activities and the systems switched on again.
const QStringList PowerDrop{
    "key Touche_F2",
    "click Generateur_Zarudiz(2) 20 150", "click Generateur_Zarudiz(4) 20 150",
    "wait 12000",
    "click Generateur_Zarudiz(0) 20 150",
    "wait 12000",
};
const QStringList PowerBack{
    "click Generateur_Zarudiz(0) 20 81", "click Generateur_Zarudiz(2) 20 75", "click Generateur_Zarudiz(4) 20 95",
    "wait 15000",
    "click SysCtrl(0)", "click SysCtrl(1)", "click SysCtrl(2)",
    "wait 1000",
};

// The codes typed (the first in lower case) and engaged; a time of 20 seconds typed over the ten.
const QStringList Codes{
    "key Touche_F6",
    "type 4bn6-8mj1-2pd9", "type 7QW2-5RT8-1ZL3",
    "click LblEngSelfDest",
    "click txt_destruction", "key Touche_END",
    "key Touche_Retour", "key Touche_Retour", "key Touche_Retour", "key Touche_Retour",
    "key Touche_Retour", "key Touche_Retour", "key Touche_Retour", "key Touche_Retour",
    "key Touche_Retour", "key Touche_Retour", "key Touche_Retour", "key Touche_Retour",
    "type 00 : 00 : 20",
};
// Armed, started, paused after five counted seconds; then started again, to the end.
const QStringList Countdown{
    "click LblSDButton", "wait 2000",
    "click LblSDButton", "wait 5100",
    "click LblSDButton", "wait 3000",
};
const QStringList ToTheEnd{"click LblSDButton", "wait 120000"};
// clang-format on

// A new player plays the whole game through the real screens, from the roster to the city's end,
// quitting and launching again on the way.
class WholeGame : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        useShippedFiles({"Planet", "Sound/Gate", "Sound/System", "Sound/SelfDestruct"});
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
    int heard(const char* what) const { return int(sounds.log.filter(QLatin1String(what)).size()); }

    RecordingSounds sounds;
    ScriptedVideos videos;
};

TEST_F(WholeGame, FromANewPlayerToTheCitysEnd) {
    // First launch, up to the quit.
    startProgram();
    ASSERT_TRUE(play(FirstLaunch));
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
    ASSERT_TRUE(play(Relaunch));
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
    ASSERT_TRUE(play(KeyUpgrades));
    for (const char* code : {"AC0111", "AC0112", "AG010", "AJ012", "AE011"})
        EXPECT_EQ(state(code), AmelioState::Completed) << code;

    // Every panel opens on its key.
    const struct {
        const char* key;
        QWidget* panel;
    } panels[] = {
        {"Touche_F1", game().PicGate},
        {"Touche_F2", game().Zarudiz},
        {"Touche_F3", game().PictureReguleEnergie},
        {"Touche_F4", game().PicJumper},
        {"Touche_F5", game().PicD3D},
        {"Touche_F6", game().SelfDestruction},
    };
    for (const auto& [key, panel] : panels) {
        ASSERT_TRUE(play({QStringLiteral("key ") + QLatin1String(key)}));
        EXPECT_EQ(shownPanel(), panel) << key;
    }
    ASSERT_TRUE(play({"key Touche_F4", "click JumperBut(0)"}));
    EXPECT_EQ(game().Hangar->SSCity->ItemCount(), 6);
    EXPECT_EQ(game().Hangar->SSJump->ItemCount(), 1);

    // The home world: the wormhole opens, the shield goes up and down, and 38 minutes later the
    // wormhole closes by itself.
    GateRoom& room = *game().Gate;
    ASSERT_TRUE(play(HomeWorld));
    EXPECT_TRUE(room.GATE.m_Opened);
    EXPECT_TRUE(room.GATE.Bouclier());
    ASSERT_TRUE(play(ShieldDown));
    EXPECT_FALSE(room.GATE.Bouclier());
    ASSERT_TRUE(play(ThirtyEightMinutes));
    EXPECT_FALSE(room.GATE.m_Opened);
    EXPECT_EQ(room.horloge1->Time(), QStringLiteral("00:00:00"));

    // The power drops: the systems shut down and the gate takes no glyph; then it comes back.
    PowerPlantPanel& energy = *game().Energy;
    ASSERT_TRUE(play(PowerDrop));
    EXPECT_FALSE(energy.GatePowered() || energy.ShieldPowered() || energy.SelfDestructPowered());
    EXPECT_FALSE(room.GlyphPad1->Ena());
    EXPECT_EQ(lines().filter(QStringLiteral("[ENERGIE] ALERTE")).size(), 2);
    ASSERT_TRUE(play(PowerBack));
    EXPECT_TRUE(energy.GatePowered() && energy.ShieldPowered() && energy.SelfDestructPowered());
    EXPECT_TRUE(room.GlyphPad1->Ena());
    EXPECT_EQ(energy.Power->Energie(), 9);

    // The self-destruct: codes, a time, started, paused and resumed.
    const SelfDestructConsole& console = game().SelfDestruction->Console();
    ASSERT_TRUE(play(Codes));
    EXPECT_TRUE(console.CountdownVisible());
    EXPECT_EQ(console.TypedCode1(), SelfDestructConsole::Code1);
    EXPECT_EQ(console.TimeText(), QStringLiteral("00 : 00 : 20"));
    ASSERT_TRUE(play(Countdown));
    EXPECT_EQ(console.ButtonCaption(), QStringLiteral("LANCER")) << "paused";
    EXPECT_EQ(console.SDRemaining(), 15);
    EXPECT_EQ(console.CountText(), QStringLiteral("00 : 00 : 15"));
    // An alarm opens each counted second: five counted and a sixth begun, none while armed or paused.
    EXPECT_EQ(heard("SelfDestruct"), 6);

    // At zero the generators run away on the energy panel and the city's end plays.
    ASSERT_TRUE(play(ToTheEnd));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(console.MeltdownStarted());
    EXPECT_FALSE(game().Zarudiz->isHidden()) << "the energy panel, behind the ending";
    EXPECT_EQ(energy.Power->Energie(), 101);
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(videos.log.filter(QStringLiteral("auto.avi")).size(), 1);
    EXPECT_EQ(program.ends, 2) << "the quit's and the ending's";
    EXPECT_EQ(saves(), lastQuit) << "the ending saves nothing: the saves are the last quit's";
    EXPECT_TRUE(dialogs.messages.empty());

    const QString transcript = QStringLiteral("== First launch, up to the quit ==") + firstJournal +
                               QStringLiteral("\r\n== Second launch, up to the end ==") + game().Log().Text();
    const QString readable = QString(transcript).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + '\n';
    if (qEnvironmentVariableIsSet("OVS_WRITE_TRANSCRIPT")) {
        QFile out(TranscriptPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(readable.toUtf8());
    }
    QFile stored(TranscriptPath);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << "write it with OVS_WRITE_TRANSCRIPT=1";
    EXPECT_EQ(QString::fromUtf8(stored.readAll()).split('\n'), readable.split('\n'));
}

} // namespace
} // namespace ovs::test
