#pragma once

#include "runtime/Language.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ovs {

class HotArea;
class PictureBox;
class frmDemo;

// The roster screen: the list of players, the display options, play and quit.
class FrmLoadPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FrmLoadPlayer(QWidget* parent = nullptr);
    ~FrmLoadPlayer() override;

    // Runs at the first showing and again after a new player is made.
    void Form_Load();

    // Commands of the screen's controls.
    void NewPlayer_Click();
    void OVSLunch_Click();
    void DelPlayer_Click();
    void Quitte_Click();

    // The main screen of the game launched from here, once the loading has shown it.
    frmDemo* Game() const { return game_.get(); }
    // True while a launch runs: the screen then takes no input.
    bool Launching() const { return launching_; }

    // The controls, as the screen names them.
    PictureBox* PicMain = nullptr;
    QListWidget* LstPlayer = nullptr;
    QLabel* LstTitle = nullptr;
    QToolButton* NewPlayer = nullptr;
    HotArea* Image1 = nullptr;
    HotArea* Image2 = nullptr;
    QPushButton* OVSLunch = nullptr;
    QPushButton* Quitte = nullptr;
    QPushButton* DelPlayer = nullptr;
    QCheckBox* FPS = nullptr;
    QCheckBox* FullScreen = nullptr;
    QCheckBox* Fondu = nullptr;
    QCheckBox* DDXGate = nullptr;
    QCheckBox* LOGGate = nullptr;
    QLabel* Label1 = nullptr;
    // The game's language, GENERAL/LANGUE: one box a language, under their heading.
    QLabel* LblLangue = nullptr;
    QCheckBox* LangueFr = nullptr;
    QCheckBox* LangueEn = nullptr;
    QLabel* Picture1 = nullptr;

    // The three faces of the panel: normal, play area lit, quit area lit.
    QPixmap pMain;
    QPixmap Jouer;
    QPixmap Quitter;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    // Every text of the screen, in the language in use.
    void showTexts();
    void showNameProblems();
    void loadPictures();
    void showLanguage(Language language);
    // The player's choice, written at once; the screen's texts and pictures follow it at once.
    void chooseLanguage(Language language);
    void centrePanel();
    // Writes one of the options at once. When the file cannot take it (a full disk, a folder
    // protected from writing, a file too large), says so once, and the file stays as it was.
    bool keepOption(const QString& section, const QString& key, const QString& value);
    // The renderer's boxes showing the software view or the accelerated one, without writing.
    void showRenderer(bool software);
    // Whether the settings file chooses the software view.
    static bool softwareInFile();
    // The selected line's text, trimmed; empty when nothing usable is selected.
    QString selectedPlayer() const;
    // False, after telling the player, when no line is selected.
    bool requireSelection() const;
    void showFace(const QPixmap& face, bool hand);

    // The start-up video plays at the first load only, not at the reloads after a new player.
    bool startupVideoPlayed_ = false;
    bool launching_ = false;
    bool optionFailureTold_ = false;
    std::unique_ptr<frmDemo> game_;
};

} // namespace ovs
