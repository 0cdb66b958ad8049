/*
 * Builds and runs the game's main screen: the constructor lays out a scene of six panels, a column
 * of buttons, the log with its hidden cheat line and two frames, then wires the power logic, the
 * gate room and the auto-save to them. Buttons and function keys both go through openPanel, which
 * shows one panel at a time once its upgrade is done. After DisableInput, keys and window closes
 * are ignored. Quitting goes through SaveBeforeQuitting, whose false keeps the player in the game;
 * the self-destruct ending hides the screen, plays its film and ends the program.
 */
#include "shell/frmDemo.h"

#include "energy/PowerPlantPanel.h"
#include "engine/KeyBoardControl.h"
#include "gate/GateRoom.h"
#include "media/Mod_Video.h"
#include "media/Sound.h"
#include "media/Volume.h"
#include "research/Mod_Amelio.h"
#include "research/ResearchPanel.h"
#include "runtime/Paths.h"
#include "runtime/Program.h"
#include "runtime/Timer.h"
#include "runtime/mod_dodo.h"
#include "selfdestruct/SelfDestruction.h"
#include "shell/AutoSave.h"
#include "shell/CheatConsole.h"
#include "shell/GameSettings.h"
#include "shell/MainScreenLayout.h"
#include "shell/MainScreenPower.h"
#include "shell/MainScreenSelfDestruct.h"
#include "shell/Module_Res.h"
#include "shell/PlayerLaunch.h"
#include "shell/ReguleArtLayout.h"
#include "stock/JumperPanel.h"
#include "widgets/Bouton.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/GameFonts.h"
#include "widgets/Interupteur.h"
#include "widgets/KitArt.h"
#include "widgets/LightUser.h"
#include "widgets/PictureBox.h"
#include "widgets/TextBoxes.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>

namespace ovs {

namespace {

namespace Layout = MainScreenLayout;

// Rules select by object name, so the names set in the build methods must match these selectors;
// renaming TxtLog or cheet would drop their colours.
const char* const StyleSheet = R"(
QPlainTextEdit#TxtLog { background: black; color: #40c8c8; border: 1px solid #1f6f84;
                        selection-background-color: #0f6d86; selection-color: white; }
QLineEdit#cheet { background: black; color: #00ff00; border: 1px solid #1f6f84; }
QScrollBar:vertical { background: #02121c; width: 11px; margin: 0; border-left: 1px solid #0c3a48; }
QScrollBar::handle:vertical { background: #1f7f96; min-height: 18px; border-radius: 3px; margin: 1px; }
QScrollBar::handle:vertical:hover { background: #46d3ef; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
QFrame#Frame1, QFrame#Frame2 { background: transparent; }
QLabel { background: transparent; color: #bff6ff; }
QLabel#LblRegule { color: #dff8ff; }
QLabel#LblBientot { color: #7fe9ff; }
QLabel#EnrDispo, QLabel#EnrUsing { color: #9ff3ff; }
)";

// A plain panel when its picture is missing: dark water with a rim, the panel's name faint on it.
QPixmap drawnPanel(const QString& name) {
    // Drawn at the size of Layout::Panels: a vertical gradient, a 2-pixel rim, and the name
    // centred in a faint colour.
    return DrawnPicture(Layout::Panels.width(), Layout::Panels.height(), [&](QPainter& p) {
        QLinearGradient sea(0, 0, 0, Layout::Panels.height());
        sea.setColorAt(0, QColor(4, 18, 32));
        sea.setColorAt(1, QColor(2, 8, 14));
        p.fillRect(QRect(QPoint(0, 0), Layout::Panels.size()), sea);
        p.setPen(QPen(QColor(30, 110, 130), 2));
        p.drawRect(QRect(QPoint(0, 0), Layout::Panels.size()).adjusted(1, 1, -1, -1));
        p.setPen(QColor(30, 110, 130, 90));
        p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 18, true));
        p.drawText(QRect(QPoint(0, 0), Layout::Panels.size()), Qt::AlignCenter, name);
    });
}

// The scene without its picture: black, with the panels' place and the column outlined.
QPixmap drawnScene() {
    // Each area is outlined one pixel inside its right and bottom edges, since a QPainter rect of
    // full size reaches one pixel past them.
    return DrawnPicture(Layout::Scene.width(), Layout::Scene.height(), [](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), Layout::Scene), QColor(2, 8, 14));
        p.setPen(QColor(30, 110, 130));
        for (const QRect& area :
             {Layout::Panels, Layout::Column, Layout::LogFrame, Layout::SoundFrame, Layout::InfoFrame})
            p.drawRect(area.adjusted(0, 0, -1, -1));
    });
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& area, const QFont& font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    // The object name is what the style sheet selects on.
    auto* control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(area);
    control->setFont(font);
    control->setAlignment(alignment);
    return control;
}

// A frame of the scene: its art is on the scene's picture; the frame holds the controls, placed in
// scene coordinates.
QFrame* frame(QWidget* parent, const char* name, const QRect& area) {
    auto* control = new QFrame(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(area);
    return control;
}

// Turns a scene rect into one local to container: a rect at (110, 20) inside a frame at (100, 0)
// becomes (10, 20).
QRect inside(const QRect& area, const QRect& container) {
    return area.translated(-container.topLeft());
}

} // namespace

frmDemo::frmDemo(QWidget* parent) : SceneForm(QStringLiteral("OVS:Le Jeu"), parent) {
    setObjectName(QStringLiteral("frmDemo"));
    setStyleSheet(QString::fromLatin1(StyleSheet));
    // drawnScene is the picture used when the scene's file is missing.
    Scene()->setPicture(GamePicture(QString::fromLatin1(Layout::ScenePicture), Layout::Scene, drawnScene));

    // Sound comes before buildPanels, whose gate room takes this pointer; KBC must exist before
    // its signal is connected below.
    Sound = new ovs::Sound(this);
    Sound->setObjectName(QStringLiteral("Sound"));
    Sound->hide();
    KBC = new KeyBoardControl(this);
    KBC->setObjectName(QStringLiteral("KBC"));

    // The order matters: buildPanels creates Energy and SelfDestruction, which the power wiring
    // and the auto-save below use.
    buildPanels();
    buildButtons();
    buildLog();
    buildFrames();

    // From the plant's launch on, its 10 ms tick runs the city's power logic.
    power_ = std::make_unique<MainScreenPower>(*this);
    // Energy exists by now, from buildPanels, and is wired to the power logic built just above.
    Energy->Wire(*power_);
    Hooks.LaunchPowerPlant = [this] { Energy->LaunchPowerPlant(); };
    Hooks.SwitchSystemsOn = [this] { Energy->SwitchSystemsOn(); };

    connect(KBC, &KeyBoardControl::KeyPress, this, &frmDemo::KBC_KeyPress);

    // The city's end leaves the saves as they were before its count.
    autoSave_ = std::make_unique<AutoSave>([this] { return !SelfDestruction->Console().CountStarted(); },
                                           [this](const QString& line) { DispLog(line); });
}

frmDemo::~frmDemo() = default;

void frmDemo::buildPanels() {
    // Table order is also the order in panels_, with the self-destruct console added after it.
    const struct {
        PictureBox*& panel;
        const char* name;
        const char* title;
    } panels[] = {
        {PicGate, "PicGate", "Salle de l'Orbalune"},
        {Zarudiz, "Zarudiz", "Énergie de la cité"},
        {PictureReguleEnergie, "PictureReguleEnergie", "Régulation des stocks"},
        {PicJumper, "PicJumper", "Hangar des Rerava Vodudi"},
        {PicD3D, "PicD3D", "Améliorations"},
    };
    int k = 0;
    // Each picture loads from Interface\Panels\<name>.png, with the fallback drawing the title;
    // every panel starts hidden.
    for (const auto& [panel, name, title] : panels) {
        panel = new PictureBox(Scene());
        panel->setObjectName(QString::fromLatin1(name));
        panel->setGeometry(Layout::Panels);
        const QString file = QStringLiteral("Interface\\Panels\\%1.png").arg(QString::fromLatin1(name));
        const QString caption = QString::fromUtf8(title);
        panel->setPicture(
            GamePicture(file, Layout::Panels.size(), [&caption] { return drawnPanel(caption); }));
        panel->hide();
        panels_[k++] = panel;
    }
    // The self-destruct console is a panel of its own, with its picture and its code display.
    selfDestructHost_ = std::make_unique<MainScreenSelfDestruct>(*this);
    SelfDestruction = new ovs::SelfDestruction(*selfDestructHost_, Scene());
    SelfDestruction->setGeometry(Layout::Panels);
    SelfDestruction->hide();
    // k is 5 here, past the five table entries, so panels_ holds six panels and ShowPanel covers
    // the console too.
    panels_[k] = SelfDestruction;

    // Both labels sit on the stock-regulation panel at places from ReguleArtLayout.
    LblRegule = label(PictureReguleEnergie, "LblRegule", QStringLiteral("Régulation des stocks"),
                      ReguleArtLayout::Title, GameFont(QStringLiteral("Neuropol X Free"), 20.25, true),
                      Qt::AlignCenter);
    LblBientot =
        label(PictureReguleEnergie, "LblBientot", QStringLiteral("Bientot ..."), ReguleArtLayout::Notice,
              GameFont(QStringLiteral("Neuropol X Free"), 36, true), Qt::AlignCenter);

    // Each panel object is built on its picture box.
    Research = new ResearchPanel(PicD3D);
    Hangar = new JumperPanel(PicJumper);
    Energy = new PowerPlantPanel(Zarudiz);
    // Last, because its hooks read Energy and its sound is the Sound made in the constructor.
    buildGateRoom();
}

void frmDemo::buildGateRoom() {
    // The gate room reaches the screen only through these callbacks; the shield counts as
    // researched once upgrade AG010 is done.
    GateRoomHooks gate;
    gate.sound = Sound;
    gate.DispLog = [this](const QString& text) { DispLog(text); };
    gate.cityMessage = [this](const QString& text) { CtrlMsgBox->setText(text); };
    gate.shieldResearched = [] { return IsAmelioDone(QStringLiteral("AG010")); };
    gate.shieldPowered = [this] { return Energy->ShieldPowered(); };
    gate.gatePowered = [this] { return Energy->GatePowered(); };
    Gate = new GateRoom(PicGate, std::move(gate), this);
    // Each lambda calls Gate when run, so Gate must be set before any hook is used.
    Hooks.StartGateView = [this] { return Gate->StartAcceleratedView(); };
    Hooks.UseGateView = [this](bool doubleRender) { Gate->UseAcceleratedView(doubleRender); };
    Hooks.UseSoftwareGate = [this] { Gate->UseSoftwareView(); };
    Hooks.PrepareAddressBook = [this] { Gate->PrepareAddressBook(); };
    Hooks.ShieldKey = [this] { Gate->ShieldKey(); };
    Hooks.EngageKey = [this] { Gate->EngageKey(); };
}

void frmDemo::buildButtons() {
    const struct {
        Bouton*& button;
        const char* name;
        const char* caption;
        void (frmDemo::*handler)();
    } buttons[] = {
        {bouton2, "bouton2", "OrbaLune", &frmDemo::bouton2_Click},
        {bouton3, "bouton3", "Energie", &frmDemo::bouton3_Click},
        {bouton6, "bouton6", "Gestion Stock", &frmDemo::bouton6_Click},
        {bouton7, "bouton7", "Rerava Vodudis", &frmDemo::bouton7_Click},
        {bouton4, "bouton4", "Améliorations", &frmDemo::bouton4_Click},
        {bouton5, "bouton5", "Auto-Destruct", &frmDemo::bouton5_Click},
        {bouton1, "bouton1", "Quitter", &frmDemo::bouton1_Click},
    };
    // Rows follow the table: the first Layout::BlueButtons rows get colour 1, the rest colour 2,
    // each placed at Layout::ButtonY(row) in the column.
    int row = 0;
    for (const auto& [button, name, caption, handler] : buttons) {
        button = new Bouton(Scene());
        button->setObjectName(QString::fromLatin1(name));
        button->setCaption(QString::fromUtf8(caption));
        button->setColorr(row < Layout::BlueButtons ? 1 : 2);
        button->move(Layout::ButtonLeft, Layout::ButtonY(row));
        // Function keys in KBC_KeyPress call these same handlers.
        connect(button, &Bouton::Click, this, handler);
        ++row;
    }
}

void frmDemo::buildLog() {
    const QFont font = GameFont(QStringLiteral("Neuropol X Free"), 8.25);
    TxtLog = new ReadingTextBox(Scene());
    TxtLog->setObjectName(QStringLiteral("TxtLog"));
    TxtLog->setGeometry(Layout::TxtLog);
    TxtLog->setFont(font);
    // The box keeps at most EventLog::MaxLines lines, dropping the oldest.
    TxtLog->setMaximumBlockCount(EventLog::MaxLines);
    connect(TxtLog, &ReadingTextBox::DblClick, this, &frmDemo::TxtLog_DblClick);

    cheet = new CommandTextBox(Scene());
    cheet->setObjectName(QStringLiteral("cheet"));
    cheet->setGeometry(Layout::Cheet);
    cheet->setFont(font);
    // The cheat line stays hidden until the log is double-clicked.
    cheet->hide();
    connect(cheet, &CommandTextBox::KeyDown, this, &frmDemo::cheet_KeyDown);
}

void frmDemo::buildFrames() {
    const QFont title = GameFont(QStringLiteral("Neuropol X Free"), 8.25, true);

    Frame1 = frame(Scene(), "Frame1", Layout::SoundFrame);
    // Frame children are placed with inside, since the layout rects are in scene coordinates.
    label(Frame1, "Frame1Caption", QStringLiteral("Configuration Son"),
          inside(Layout::SoundTitle, Layout::SoundFrame), title);
    IntSound = new Interupteur(Frame1);
    IntSound->setObjectName(QStringLiteral("IntSound"));
    IntSound->move(inside(Layout::IntSound, Layout::SoundFrame).topLeft());
    // Sound starts on: the switch and the light are both set to 1.
    IntSound->setSwitch(1);
    LightSound = new LightUser(Frame1);
    LightSound->setObjectName(QStringLiteral("LightSound"));
    LightSound->move(inside(Layout::LightSound, Layout::SoundFrame).topLeft());
    LightSound->setLight(1);
    LightSound->setSwitch(1);
    LblSon = label(Frame1, "LblSon", QStringLiteral("Son"), inside(Layout::SonLabel, Layout::SoundFrame),
                   GameFont(QStringLiteral("Neuropol X Free"), 12, true));
    Volume1 = new Volume(Frame1);
    Volume1->setObjectName(QStringLiteral("Volume1"));
    Volume1->setGeometry(inside(Layout::Volume1, Layout::SoundFrame));
    connect(IntSound, &Interupteur::Click, this, &frmDemo::IntSound_Click);

    CtrlMsgBox = new ovs::CtrlMsgBox(Scene());
    CtrlMsgBox->setObjectName(QStringLiteral("CtrlMsgBox"));
    // The message line takes the layout's place and width but keeps the control's own height.
    CtrlMsgBox->setGeometry(Layout::MessageLine.x(), Layout::MessageLine.y(), Layout::MessageLine.width(),
                            CtrlMsgBox->height());

    Frame2 = frame(Scene(), "Frame2", Layout::InfoFrame);
    label(Frame2, "Frame2Caption", QStringLiteral("Générateur Information"),
          inside(Layout::InfoTitle, Layout::InfoFrame), title);
    const QFont figures = GameFont(QStringLiteral("Neuropol X Free"), 9.75, true);
    EnrDispo = label(Frame2, "EnrDispo", QStringLiteral("Energie Disponible : "),
                     inside(Layout::EnrDispo, Layout::InfoFrame), figures);
    EnrUsing = label(Frame2, "EnrUsing", QStringLiteral("Energie Utilisée : "),
                     inside(Layout::EnrUsing, Layout::InfoFrame), figures);
}

void frmDemo::DispLog(const QString& text) {
    // When the log reports Cleared, the box is emptied and this line is not shown; otherwise the
    // line is added and the box scrolls to its end.
    if (log_.Add(text) == EventLog::Change::Cleared) {
        TxtLog->clear();
        return;
    }
    TxtLog->appendLine(text);
    TxtLog->showEnd();
}

void frmDemo::UnloadShow() {
    // Pauses first, then closes the loading screen if one is set.
    Pause(100);
    if (loadingScreen_) loadingScreen_->close();
}

void frmDemo::FIN_AVEC_AUTODESTRUCTION() {
    // Runs at most once: a second call returns at once, so the film is not played twice.
    if (endingStarted_) return;
    endingStarted_ = true;
    // The screen is hidden before the film plays, and EndProgram follows it.
    hide();
    PlayVideo(ProgramFolder() + QStringLiteral("\\Movies\\auto.avi"), 16000);
    EndProgram();
}

void frmDemo::DisableInput() {
    // inputOff_ is what KBC_KeyPress and closeEvent check.
    inputOff_ = true;
    setEnabled(false);
}

void frmDemo::ShowPanel(QWidget* panel) {
    // Only the given panel is shown; a widget not in panels_ hides all six.
    for (PictureBox* each : panels_)
        each->setVisible(each == panel);
}

bool frmDemo::openPanel(QWidget* panel, const char* upgrade) {
    // A null upgrade always opens; an undone upgrade leaves the current panel showing and returns
    // false.
    if (upgrade && !IsAmelioDone(QString::fromLatin1(upgrade))) return false;
    ShowPanel(panel);
    return true;
}

void frmDemo::bouton2_Click() {
    openPanel(PicGate, "AC0111");
}

void frmDemo::bouton3_Click() {
    openPanel(Zarudiz, "AC0112");
}

void frmDemo::bouton6_Click() {
    openPanel(PictureReguleEnergie, "AC0111");
}

void frmDemo::bouton7_Click() {
    // The stock list is filled only when the hangar opens.
    if (openPanel(PicJumper, "AJ012")) Hangar->ListCityStock();
}

void frmDemo::bouton4_Click() {
    openPanel(PicD3D, nullptr);
}

void frmDemo::bouton5_Click() {
    // Focus goes to the console so it gets the typed code.
    if (openPanel(SelfDestruction, "AE011")) SelfDestruction->setFocus();
}

void frmDemo::bouton1_Click() {
    QuitGame();
}

void frmDemo::QuitGame() {
    if (!SaveBeforeQuitting()) return; // the player goes back to the game
    // The display is restored only when GameDisplay is set; the current planet is released before
    // EndProgram.
    if (GameSettings::GameDisplay()) Module_Res::RestoreDisplay();
    Gate->Controller().ReleaseCurrentPlanet();
    EndProgram();
}

void frmDemo::StartAutoSave() {
    autoSave_->Start(GameSettings::AutoSaveMinutes());
}

void frmDemo::closeEvent(QCloseEvent* event) {
    // The close is always refused; quitting goes through QuitGame, which ends the program itself,
    // and while input is off a close does nothing.
    event->ignore();
    if (!inputOff_) QuitGame();
}

void frmDemo::KBC_KeyPress(const QString& keys) {
    if (inputOff_) return;
    // Key names are trimmed and matched exactly, e.g. "[Touche_F1]" opens the gate panel like
    // bouton2.
    const QString key = keys.trimmed();
    // A hook may be unset; run calls it only when it holds a function.
    const auto run = [](const std::function<void()>& hook) {
        if (hook) hook();
    };
    if (key == u"[Touche_F1]")
        bouton2_Click();
    else if (key == u"[Touche_F2]")
        bouton3_Click();
    else if (key == u"[Touche_F3]")
        bouton6_Click();
    else if (key == u"[Touche_F4]")
        bouton7_Click();
    else if (key == u"[Touche_F5]")
        bouton4_Click();
    else if (key == u"[Touche_F6]")
        bouton5_Click();
    else if (key == u"[Touche_Echap]")
        QuitGame();
    else if (key == u"[Touche_GAUCHE]")
        run(Hooks.ShieldKey);
    else if (key == u"[Touche_BAS]")
        run(Hooks.EngageKey);
    // F11, F12, A and Z are known keys with nothing to do; every other name does nothing either.
}

void frmDemo::TxtLog_DblClick() {
    // Makes room for the cheat line by giving the log the TxtLogWithConsole height, then shows the
    // line with the focus.
    TxtLog->resize(TxtLog->width(), Layout::TxtLogWithConsole);
    cheet->show();
    cheet->setFocus();
}

void frmDemo::cheet_KeyDown(int KeyCode) {
    // Only Enter, key code 13, runs the typed line; the line is cleared before it is interpreted.
    if (KeyCode != 13) return;
    const QString typed = cheet->text();
    cheet->clear();
    const CheatConsole::Answer answer = CheatConsole::Interpret(typed);
    // The effect is applied before any of the answer's lines are logged.
    switch (answer.effect) {
    case CheatConsole::Effect::FastResearch:
        Research->TmrAmelio->setInterval(CheatConsole::FastResearchMs);
        break;
    case CheatConsole::Effect::NormalResearch:
        Research->TmrAmelio->setInterval(CheatConsole::NormalResearchMs);
        break;
    case CheatConsole::Effect::OpenGate:
        ShowPanel(PicGate);
        break;
    case CheatConsole::Effect::None:
        break;
    }
    for (const QString& line : answer.lines)
        DispLog(line);
    // Lines after the pause appear once the pause has run; a zero or negative pauseMs skips it.
    if (answer.pauseMs > 0) Pause(answer.pauseMs);
    for (const QString& line : answer.linesAfterPause)
        DispLog(line);
}

void frmDemo::IntSound_Click(int& Switch) {
    // Any non-zero switch turns sound on and the light with it; zero turns both off.
    Sound->setActive(Switch != 0);
    LightSound->setSwitch(Switch != 0 ? 1 : 0);
}

} // namespace ovs
