// The research engine on the shipped catalogue: a player's table loads and saves in milliseconds,
// and IsAmelioDone, asked by every panel button and shield press, costs a hash look-up.
#include "research/Mod_Amelio.h"
#include "research/ResearchPanel.h"
#include "runtime/Paths.h"
#include "runtime/Timer.h"
#include "widgets/StockSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Player = QStringLiteral("Banc d'essai");

// A game folder holding the shipped catalogue and a saved player halfway through the tree.
bool prepareGame() {
    static QTemporaryDir folder;
    static const bool ready = [] {
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString shipped = QFileInfo(exe).dir().filePath(QStringLiteral("../game/Save/amelio.ovss"));
        ovs::SetProgramFolder(folder.path());
        if (!QDir(folder.path()).mkpath(QStringLiteral("Save")) ||
            !QFile::copy(shipped, ovs::AmelioCataloguePath()) || !ovs::LoadAmelioCatalogue())
            return false;
        for (int i = 0; i < ovs::AmelioTable.size(); i += 2)
            ovs::AmelioTable.setState(i, ovs::AmelioState::Completed);
        for (int i = 1; i < ovs::AmelioTable.size(); i += 4)
            ovs::AmelioTable.setState(i, ovs::AmelioState::Researching);
        ovs::ListAmelio();
        return ovs::SaveAmelio(Player);
    }();
    return ready;
}

#define OVS_NEEDS_GAME(state)                                                                                \
    if (!prepareGame()) {                                                                                    \
        state.SkipWithError("the shipped catalogue (build/game/Save/amelio.ovss) is missing");               \
        return;                                                                                              \
    }

void BM_IsAmelioDone(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    const QString codes[] = {QStringLiteral("AC0111"), QStringLiteral("AC0112"), QStringLiteral("AE011"),
                             QStringLiteral("AJ012"),  QStringLiteral("AG010"),  QStringLiteral("ZZ999")};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ovs::IsAmelioDone(codes[next]));
        next = (next + 1) % std::size(codes);
    }
}
BENCHMARK(BM_IsAmelioDone);

void BM_LoadAmelioSave(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ovs::LoadAmelioSave(Player));
}
BENCHMARK(BM_LoadAmelioSave)->Unit(benchmark::kMillisecond);

void BM_SaveAmelio(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ovs::SaveAmelio(Player));
}
BENCHMARK(BM_SaveAmelio)->Unit(benchmark::kMillisecond);

void BM_ListAmelio(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ovs::ListAmelio());
}
BENCHMARK(BM_ListAmelio)->Unit(benchmark::kMicrosecond);

// The panel's rebuild of its list (after a launch or a completion) late in a game, when every line
// of the tree shows its last level: sort, list, and a tile per item, the tiles of the previous list
// deleted as the event loop would.
void BM_ResearchListRebuild(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    const std::vector<ovs::AmelioRecord> saved = ovs::AmelioTable.records();
    for (int i = 0; i < ovs::AmelioTable.size(); ++i) {
        const QByteArray code(ovs::AmelioTable[i].Code.bytes.data(), 10);
        bool higher = false;
        for (const ovs::AmelioRecord& other : ovs::AmelioTable.records())
            higher = higher || (QByteArray(other.Code.bytes.data(), 5) == code.left(5) &&
                                other.Code.bytes[5] > code[5]);
        ovs::AmelioTable.setState(
            i, higher ? ovs::AmelioState::Completed
                      : (i % 3 == 0 ? ovs::AmelioState::Researching : ovs::AmelioState::Available));
    }
    ovs::ResearchPanel panel;
    panel.TmrAmelio->setEnabled(false);
    panel.show();
    for (auto _ : state) {
        panel.ListAmelio();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["items"] = panel.LstAmelio->ItemCount();
    ovs::AmelioTable.assign(saved);
}
BENCHMARK(BM_ResearchListRebuild)->Unit(benchmark::kMicrosecond);

// A clock tick with researches running and nothing completing: the work of every second of play.
void BM_TickAmelio(benchmark::State& state) {
    OVS_NEEDS_GAME(state);
    const QString selected = ovs::AmelioTable[1].Code.text();
    for (auto _ : state) {
        for (int i = 1; i < ovs::AmelioTable.size(); i += 4)
            ovs::AmelioTable.setSeconds(i, 1000);
        benchmark::DoNotOptimize(ovs::TickAmelio(selected));
    }
}
BENCHMARK(BM_TickAmelio)->Unit(benchmark::kMicrosecond);

} // namespace
