#pragma once

#include "engine/BromKeyboard.h"
#include "research/Mod_Amelio.h"
#include "runtime/Scheduler.h"
#include "selfdestruct/SelfDestruction.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/ScriptRunner.h"
#include "shell/frmDemo.h"
#include "stock/JumperPanel.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"
#include "support/EndingProgram.h"
#include "support/GameFolder.h"
#include "widgets/PictureBox.h"

#include <QDirIterator>
#include <QFile>

namespace ovs::test {

// A new player, Alpha, made on the roster and launched; the main screen shows.
const QStringList NewPlayerAlphaLaunched{
    "answer Alpha", "click NewPlayer", "select LstPlayer Alpha", "key Touche_Entrer", "wait 7000",
};

// On the main screen: the research cheat typed in the command line, the gate room (AC0111)
// researched, and "OrbaLune" clicked.
const QStringList GateRoomResearchedWithTheCheat{
    "key Touche_F5",     "dblclick TxtLog",         "type intrus venko tout rapid boosts",
    "key Touche_Entrer", "select LstAmelio AC0111", "click BntAmelio",
    "wait 1000",         "click bouton2",
};

// Whole games played through the real screens by scripted play, on the virtual clock.
class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile shipped(QStringLiteral(OVS_GAME_DIR "/Save/amelio.ovss"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "the build generates the research tree";
        folder.write("Save/amelio.ovss", shipped.readAll());
        folder.makeDir("Config");
    }

    // Copies the shipped files of these folders of the game folder, and the sound list.
    void useShippedFiles(std::initializer_list<const char*> folders) {
        for (const char* folderName : folders) {
            QDirIterator files(QStringLiteral(OVS_GAME_DIR "/") + QLatin1String(folderName), QDir::Files);
            while (files.hasNext()) {
                QFile file(files.next());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                folder.write(QLatin1String(folderName) + '/' + files.fileInfo().fileName(), file.readAll());
            }
        }
        QFile soundList(QStringLiteral(OVS_GAME_DIR "/Config/Sound.ovss"));
        ASSERT_TRUE(soundList.open(QIODevice::ReadOnly));
        folder.write("Config/Sound.ovss", soundList.readAll());
    }

    // Starts the program as `ovs` does: the roster screen, loaded.
    void startProgram() {
        ResetProgramEnding();
        BromEngine::ReleaseAllKeys(); // a new program holds no key
        roster = std::make_unique<FrmLoadPlayer>();
        roster->show();
        roster->Form_Load();
    }

    // Plays `lines`; false (with the runner's line) when the script failed.
    ::testing::AssertionResult play(const QStringList& lines) {
        ScriptPlay::Script script;
        if (const auto error = ScriptPlay::Parse(lines.join(QLatin1Char('\n')), script))
            return ::testing::AssertionFailure()
                   << "line " << error->line << ": " << error->message.toStdString();
        ScriptRunner runner(std::move(script), QDir(folder.path()), true);
        runner.setExitOnError(false);
        runner.Start();
        if (runner.RunVirtualClock() != 0)
            return ::testing::AssertionFailure() << runner.Error()->text().toStdString();
        ended = runner.GameEnded();
        return ::testing::AssertionSuccess();
    }

    frmDemo& game() const { return *roster->Game(); }
    QWidget* shownPanel() const {
        for (PictureBox* panel :
             {game().PicGate, game().Zarudiz, game().PictureReguleEnergie, game().PicJumper, game().PicD3D,
              static_cast<PictureBox*>(game().SelfDestruction)})
            if (panel->isVisible()) return panel;
        return nullptr;
    }
    // The player's saved research entry.
    AmelioRecord saved(const char* code) const {
        EXPECT_TRUE(LoadAmelioSave(QStringLiteral("Alpha")));
        const qint16 i = FindAmelio(QString::fromLatin1(code));
        EXPECT_GE(i, 0) << code;
        return i >= 0 ? AmelioTable[i] : AmelioRecord{};
    }

    GameFolder folder;
    RecordingDialogs dialogs;
    EndingProgram program;
    FakeDisplay display;
    std::unique_ptr<FrmLoadPlayer> roster;
    bool ended = false;
};

} // namespace ovs::test
