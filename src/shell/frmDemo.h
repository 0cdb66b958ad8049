#pragma once

#include "shell/EventLog.h"
#include "shell/SceneForm.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;

namespace ovs {

class AutoSave;
class Bouton;
class CommandTextBox;
class CtrlMsgBox;
class GateRoom;
class Interupteur;
class JumperPanel;
class MainScreenPower;
class KeyBoardControl;
class LightUser;
class MainScreenSelfDestruct;
class PictureBox;
class PowerPlantPanel;
class ReadingTextBox;
class ResearchPanel;
class SelfDestruction;
class Sound;
class Volume;

// Calls into the panels that plug into the main screen. Each stays empty until its panel exists;
// the loading sequence then keeps that step's text, progress and pauses, and the key does nothing.
struct PanelHooks {
    // Loading, "Lancement DirectX (Direct3D)": starts the accelerated gate view (GateD2D.Init);
    // true when it runs.
    std::function<bool()> StartGateView;
    // The accelerated view chosen: GateD2D.SetTimer(true), SetDoubleRender(doubleRender),
    // StartCalcul, Clear; the software view GATE disabled.
    std::function<void(bool doubleRender)> UseGateView;
    // The software view chosen, after the warning: GateD2D hidden, GATE enabled.
    std::function<void()> UseSoftwareGate;
    // The address book folded away (gauche at -7905 twips) and the home address in GFTK(0).
    std::function<void()> PrepareAddressBook;
    // "Lancement de l'énérgie cité ...": EnergieCite.Lunch, then VG(0) to VG(4).Start.
    std::function<void()> LaunchPowerPlant;
    // SysCtrl(0) to SysCtrl(2).inter_Click(1), in that order.
    std::function<void()> SwitchSystemsOn;
    // "[Touche_GAUCHE]": the keypad's shield handler with (GlyphPad1.Shi, 1).
    std::function<void()> ShieldKey;
    // "[Touche_BAS]": the keypad's engage handler with (false, 0).
    std::function<void()> EngageKey;
};

// The main screen, "OVS:Le Jeu": six panels of the city in one place, the column of buttons that
// opens them as research allows, the function keys, the event log with its hidden command line,
// the sound settings and the generators' figures. Loaded hidden by the loading screen.
class frmDemo : public SceneForm {
    Q_OBJECT
public:
    explicit frmDemo(QWidget* parent = nullptr);
    ~frmDemo() override;

    // Adds a line to the event log, or empties it on the exact text "CLEAR".
    void DispLog(const QString& text);
    // Waits 100 ms, then closes the loading screen.
    void UnloadShow();
    // The screen UnloadShow closes.
    void setLoadingScreen(QWidget* screen) { loadingScreen_ = screen; }
    // The ending after a completed self-destruct: the ending video, then the end without saving.
    // Asked again while the video plays, it does nothing.
    void FIN_AVEC_AUTODESTRUCTION();
    // The self-destruct's meltdown: the screen takes no more input, its keyboard commands and the
    // desktop's close included, so that nothing can save the game the city has lost.
    void DisableInput();

    // Shows `panel` and hides the five others.
    void ShowPanel(QWidget* panel);
    // Restores the display, lets go of the open planet, saves the player's jumpers, stores and
    // research, and ends the program.
    void QuitGame();
    // From now on the player's jumpers, stores and research are saved every GENERAL/AUTOSAVE minutes
    // of game time, until the self-destruct's count starts. The loading starts it as the game shows.
    void StartAutoSave();

    // Handlers of the controls.
    void bouton2_Click(); // "OrbaLune"
    void bouton3_Click(); // "Energie"
    void bouton6_Click(); // "Gestion Stock"
    void bouton7_Click(); // "Rerava Vodudis"
    void bouton4_Click(); // "Améliorations"
    void bouton5_Click(); // "Auto-Destruct"
    void bouton1_Click(); // "Quitter"
    void KBC_KeyPress(const QString& keys);
    void TxtLog_DblClick();
    void cheet_KeyDown(int KeyCode);
    void IntSound_Click(int& Switch);

    // The event log's text, line by line.
    const EventLog& Log() const { return log_; }

    PanelHooks Hooks;

    // The panels.
    PictureBox* PicGate = nullptr;
    PictureBox* Zarudiz = nullptr;
    PictureBox* PictureReguleEnergie = nullptr;
    PictureBox* PicJumper = nullptr;
    PictureBox* PicD3D = nullptr;
    ovs::SelfDestruction* SelfDestruction = nullptr;
    // What they hold so far.
    QLabel* LblRegule = nullptr;
    QLabel* LblBientot = nullptr;
    ResearchPanel* Research = nullptr;
    JumperPanel* Hangar = nullptr;
    // The city's power plant on Zarudiz: generators, energy bar and the three city systems.
    PowerPlantPanel* Energy = nullptr;
    // The gate control room on PicGate: the gate GATE, the keypad GlyphPad1, the dial device, the
    // clock, the address book and the dialling controller, which holds the current planet.
    GateRoom* Gate = nullptr;

    // The button column, top to bottom.
    Bouton* bouton2 = nullptr;
    Bouton* bouton3 = nullptr;
    Bouton* bouton6 = nullptr;
    Bouton* bouton7 = nullptr;
    Bouton* bouton4 = nullptr;
    Bouton* bouton5 = nullptr;
    Bouton* bouton1 = nullptr;

    // The log and the command line under it.
    ReadingTextBox* TxtLog = nullptr;
    CommandTextBox* cheet = nullptr;

    // "Configuration Son".
    QFrame* Frame1 = nullptr;
    Interupteur* IntSound = nullptr;
    LightUser* LightSound = nullptr;
    QLabel* LblSon = nullptr;
    Volume* Volume1 = nullptr;

    // "Générateur Information" and the message line above it.
    QFrame* Frame2 = nullptr;
    QLabel* EnrDispo = nullptr;
    QLabel* EnrUsing = nullptr;
    ovs::CtrlMsgBox* CtrlMsgBox = nullptr;

    // Unseen: the sound effects and the keyboard watcher.
    ovs::Sound* Sound = nullptr;
    KeyBoardControl* KBC = nullptr;

protected:
    // The desktop's own close (a key of the window manager) quits as "Quitter" does: nothing lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels();
    void buildGateRoom();
    void buildButtons();
    void buildLog();
    void buildFrames();
    // A panel button: shows `panel` when `upgrade` is completed (or empty); false otherwise.
    bool openPanel(QWidget* panel, const char* upgrade);

    EventLog log_;
    std::array<PictureBox*, 6> panels_{};
    // What the city's power logic reaches on this screen.
    std::unique_ptr<MainScreenPower> power_;
    QPointer<QWidget> loadingScreen_;
    bool endingStarted_ = false;
    // What the self-destruct console reaches on this screen.
    std::unique_ptr<MainScreenSelfDestruct> selfDestructHost_;
    std::unique_ptr<AutoSave> autoSave_;
    bool inputOff_ = false;
};

} // namespace ovs
