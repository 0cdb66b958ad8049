/*
 * Gives each test its own temporary program folder, a virtual clock and a freshly reset set of
 * process-wide game state. The game state is reset again when the folder goes, so a test neither
 * inherits nor leaves behind another test's player, tables, key state or program ending. The file
 * helpers take paths relative to that folder. RecordingDialogs logs every dialog and answers it
 * from queues the test fills in advance.
 */
#include "support/GameFolder.h"

#include "engine/BromKeyboard.h"
#include "research/Mod_Amelio.h"
#include "runtime/Paths.h"
#include "runtime/Program.h"
#include "runtime/Scheduler.h"
#include "runtime/mod_dodo.h"
#include "shell/GameState.h"
#include "shell/Module_Res.h"
#include "stock/CityStock.h"
#include "stock/JumperFleet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ovs::test {

// Runs both when a GameFolder is built and when it is destroyed.
void ResetGameState() {
    CurrentPlayer.clear();
    AmelioTable.assign({});
    CityStock = CityStockRecord{};
    JumperFleet = JumperFleetTable{};
    AcceleratedGateRunning = false;
    SetGateFrameStep({});
    ResetProgramEnding();
    Module_Res::Reset();
    BromEngine::ReleaseAllKeys();
}

// startFolder_ is declared before dir_, so the current folder is recorded before anything changes
// it. Clearing the installed data folder leaves this temporary folder as the only place the game
// reads from.
GameFolder::GameFolder() : startFolder_(QDir::currentPath()) {
    SetProgramFolder(dir_.path());
    SetInstalledDataFolder({});
    Scheduler::instance().useVirtualClock();
    ResetGameState();
}

// Game state is reset while the program folder still points here, and only then are the folders
// cleared.
GameFolder::~GameFolder() {
    ResetGameState();
    SetProgramFolder({});
    SetInstalledDataFolder({});
    QDir::setCurrent(startFolder_); // the loading makes the program folder current
}

// An empty path gives the folder itself, and "Save/a" gives "<folder>/Save/a".
QString GameFolder::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
}

// Parent folders are created first. If the file cannot be opened, ASSERT_TRUE fails the test and
// returns before anything is written.
void GameFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
    file.write(bytes);
}

// A missing or unreadable file reads as empty bytes, the same as an empty file.
QByteArray GameFolder::read(const QString& relative) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool GameFolder::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void GameFolder::makeDir(const QString& relative) const {
    QDir().mkpath(path(relative));
}

// Keys are paths relative to `folder`, such as "Save/amelio.ovss". A file that cannot be opened
// maps to empty bytes.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(QDir(folder).relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// The Save folder is made before the catalogue is written into it.
void GameFolder::writeCatalogue() const {
    makeDir(QStringLiteral("Save"));
    AmelioRecord entry;
    entry.Code.set(QStringLiteral("AC0111"));
    entry.Title.set(QStringLiteral("Salle de contrôle"));
    entry.State = AmelioState::Available;
    entry.Seconds = 60;
    ASSERT_TRUE(WriteAmelioCatalogue(path(QStringLiteral("Save/amelio.ovss")), {entry}));
}

// Answers are taken in order from the front of the queue. Once the queue is empty, every message
// box answers Ok.
MsgResult RecordingDialogs::MsgBox(const QString& text, MsgIcon icon, const QString& title,
                                   MsgButtons buttons) {
    messages.push_back({text, icon, title, buttons});
    if (msgAnswers.empty()) return MsgResult::Ok;
    const MsgResult answer = msgAnswers.front();
    msgAnswers.pop_front();
    return answer;
}

// An unscripted prompt fails the test but does not stop it: the prompt is answered as cancelled
// (nullopt), so the code under test keeps running.
std::optional<QString> RecordingDialogs::InputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultAnswer) {
    prompts.push_back({prompt, title, defaultAnswer});
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "Unscripted prompt \"" << title.toStdString() << "\": " << prompt.toStdString();
        return std::nullopt;
    }
    const std::optional<QString> answer = std::move(inputAnswers.front());
    inputAnswers.pop_front();
    return answer;
}

} // namespace ovs::test
