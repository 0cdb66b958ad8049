/*
 * Runs the loading screen that builds the main screen behind a random picture, a progress bar and
 * a step text, then hands it over. Form_Load is the whole sequence: it fades this screen in,
 * creates the frmDemo, walks its PanelHooks step by step with pauses between them, shows the main
 * screen and lets it close this one. Each hook left empty by the main screen is skipped, so the
 * texts, progress and pauses stay the same either way. The loaded screen stays owned here until
 * takeMainScreen moves it out.
 */
#include "shell/frmSplash.h"

#include "engine/KeyBoardControl.h"
#include "media/Sound.h"
#include "research/ResearchPanel.h"
#include "runtime/Dialogs.h"
#include "runtime/Paths.h"
#include "runtime/Random.h"
#include "runtime/mod_dodo.h"
#include "shell/GameSettings.h"
#include "shell/Mod_Trans.h"
#include "shell/Module_Res.h"
#include "shell/SplashArtLayout.h"
#include "shell/Version.h"
#include "shell/frmDemo.h"
#include "widgets/CtrlMsgBox.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QProgressBar>

namespace ovs {

namespace {

// Names like revisionlbl match the objectName each control is given, so the second rule colours
// only the revision number.
const char* const StyleSheet = R"(
QLabel { background: transparent; color: #bff6ff; }
QLabel#revisionlbl { color: white; }
QProgressBar { background: rgba(2, 14, 24, 220); border: 1px solid #2fa3bf; border-radius: 4px; }
QProgressBar::chunk { border-radius: 3px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9ff3ff, stop:0.45 #2fb3cf, stop:1 #0b5d72); }
)";

// A loading picture when its file is missing: the sea at night under the game's name.
QPixmap drawnPicture() {
    // Drawn at the scene's size so it fills the background as a loaded picture would.
    return DrawnPicture(SceneForm::SceneSize.width(), SceneForm::SceneSize.height(), [](QPainter& p) {
        const QRect all(QPoint(0, 0), SceneForm::SceneSize);
        QLinearGradient sea(0, 0, 0, all.height());
        sea.setColorAt(0, QColor(3, 12, 24));
        sea.setColorAt(0.6, QColor(6, 40, 62));
        sea.setColorAt(1, QColor(1, 6, 12));
        p.fillRect(all, sea);
        p.setPen(QColor(120, 230, 255, 150));
        p.setFont(GameFont(QStringLiteral("Neuropol X Free"), 26, true));
        // Trimming 200 px off the bottom puts the centre 100 px higher: for a 600 px scene the
        // text sits at 200 instead of 300.
        p.drawText(all.adjusted(0, 0, 0, -200), Qt::AlignCenter,
                   QStringLiteral("ORBALUNE VELMORIS SIMULATION"));
    });
}

// The fade sets alpha to 10, 20, ... 250 over 25 steps of about 5 ms each, then 255.
constexpr int FadeSteps = 25;
constexpr int FadeStepMs = 5;

} // namespace

frmSplash::frmSplash(QWidget* parent) : SceneForm(tr("OVS : Chargement"), parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QString::fromLatin1(StyleSheet));

    // Every picture is loaded, but each stays hidden; Form_Load copies only the chosen one onto
    // the scene.
    for (int k = 0; k < PictureCount; ++k) {
        PictureBox* picture = new PictureBox(Scene());
        picture->setObjectName(QStringLiteral("PicStart(%1)").arg(k));
        picture->setPicture(GamePicture(QString::fromLatin1(SplashArtLayout::PicturePattern).arg(k),
                                        SplashArtLayout::Picture, drawnPicture));
        picture->hide();
        PicStart[k] = picture;
    }

    const QFont text = GameFont(QStringLiteral("Neuropol X Free"), 9.75, true);
    Label2 = new QLabel(tr("Chargement en cours : "), Scene());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(SplashArtLayout::Label2);
    Label2->setFont(text);
    Label3 = new QLabel(tr("Chargement des fichiers textures ..."), Scene());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(SplashArtLayout::Label3);
    Label3->setFont(text);

    ProgressBar1 = new QProgressBar(Scene());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(SplashArtLayout::ProgressBar1);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    revisionlbl = new QLabel(Scene());
    revisionlbl->setObjectName(QStringLiteral("revisionlbl"));
    revisionlbl->setGeometry(SplashArtLayout::Revisionlbl);
    revisionlbl->setFont(GameFont(QStringLiteral("DS-Digital"), 11.25));
    revisionlbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

frmSplash::~frmSplash() = default;

// Moves ownership out; MainScreen() returns null afterwards.
std::unique_ptr<frmDemo> frmSplash::takeMainScreen() {
    return std::move(main_);
}

// WaitLoad is read on every call, so a setting changed during loading applies at the next pause.
void frmSplash::pauseW() {
    Pause(GameSettings::WaitLoad());
}

void frmSplash::step(const QString& text) {
    Label3->setText(text);
}

void frmSplash::progress(int value) {
    ProgressBar1->setValue(value);
    // Paints at once rather than waiting for a queued update, so each step's bar is seen while the
    // sequence keeps running.
    repaint();
}

void frmSplash::fadeIn() {
    for (int i = 1; i <= FadeSteps; ++i) {
        Mod_Trans::SetWindowAlpha(this, 10 * i, Mod_Trans::TransparentKey);
        repaint();
        Pause(FadeStepMs);
    }
    // The last step reaches only 250, so full opacity needs this separate call.
    Mod_Trans::SetWindowAlpha(this, 255, Mod_Trans::TransparentKey);
}

// Three outcomes: with no accelerated view, the software one quietly; with it chosen and started,
// the accelerated one at the ForceRender setting; otherwise the warning, then the software view.
void frmSplash::chooseGateRenderer() {
    const PanelHooks& hooks = main_->Hooks;
    if (!hooks.StartGateView) {
        // No accelerated view in this game: the software view draws the gate, nothing failed.
        if (hooks.UseSoftwareGate) hooks.UseSoftwareGate();
        return;
    }
    // With the software view chosen the accelerated one is not started at all: its device would
    // hold the graphics driver for nothing.
    if (!GameSettings::SoftwareGate() && hooks.StartGateView()) {
        if (hooks.UseGateView) hooks.UseGateView(GameSettings::ForceRender());
        return;
    }
    MsgBox(tr("Vous avez décidez de lancer la Orbalune en rendu logiciel ou le directX n'as pu "
              "s'initialisé !"),
           MsgIcon::Warning, tr("Erreur d'initialisation DirectX !"));
    if (hooks.UseSoftwareGate) hooks.UseSoftwareGate();
}

// The order matters: the main screen must exist before any hook, and its sound stays off until the
// panels have started.
void frmSplash::Form_Load() {
    const double r = Rnd();
    // shown_ indexes PicStart, so StartPicture must return 0 to 5 for any r.
    shown_ = GameSettings::StartPicture(r);
    Scene()->setPicture(PicStart[shown_]->Picture());

    if (GameSettings::GameDisplay())
        Module_Res::EnterGameDisplay();
    else
        MsgBox(tr("Attention vous avez choisi de ne pas changer votre résolution, des bugs "
                  "graphiques pouront survenir pendant le jeu!"),
               MsgIcon::Error, tr("ATTENTION"));

    ProgressBar1->setValue(0);
    revisionlbl->setText(QString::number(Revision));
    const bool fade = GameSettings::FadeIn();
    if (fade) Mod_Trans::SetWindowAlpha(this, 0, Mod_Trans::TransparentKey); // no flash before the fade
    showScene(Module_Res::InGameDisplay());

    if (fade) fadeIn();

    repaint();
    step(QString());
    pauseW();

    // Later steps, the main screen's files included, resolve relative paths from the program's
    // folder.
    QDir::setCurrent(ProgramFolder());

    step(tr("Lancement du programme"));
    main_ = std::make_unique<frmDemo>();
    main_->setLoadingScreen(this);
    // Runs before any panel starts, so whatever it installs in Hooks is used by the steps below.
    if (OnMainScreenLoaded) OnMainScreenLoaded(*main_);
    pauseW();

    // The power plant's launch and the systems' switches below run while it is off; it is switched
    // back on after the last step.
    main_->Sound->setActive(false);
    progress(10);
    pauseW();

    step(tr("Initialisation des animations ..."));
    progress(40);
    pauseW();

    step(tr("Lancement DirectX (Direct3D)"));
    chooseGateRenderer();
    AcceleratedGateRunning = true;
    progress(50);

    // Runs after either gate view is set up.
    if (main_->Hooks.PrepareAddressBook) main_->Hooks.PrepareAddressBook();

    progress(60);
    step(tr("Lancement DirectX (DirectInput)"));
    pauseW();

    main_->KBC->setSurveillance(true);
    progress(70);

    step(tr("Lancement des controles utilisateur"));
    main_->CtrlMsgBox->setEnabled(true);
    main_->CtrlMsgBox->setText(QString());
    pauseW();
    progress(80);
    pauseW();

    // Lists the research before the power plant launches, so the research state is in place when
    // LaunchPowerPlant and SwitchSystemsOn run.
    main_->Research->ListAmelio();

    step(tr("Lancement de l'énérgie cité ..."));
    if (main_->Hooks.LaunchPowerPlant) main_->Hooks.LaunchPowerPlant();
    Pause(500);

    progress(90);
    if (main_->Hooks.SwitchSystemsOn) main_->Hooks.SwitchSystemsOn();
    pauseW();

    step(tr("... Lancement terminé, effectué avec succes !"));
    pauseW();
    ProgressBar1->setValue(100);

    // The exact text CLEAR empties the log, so the banner becomes its first line.
    main_->DispLog(QStringLiteral("CLEAR"));
    main_->DispLog(BannerText());

    main_->Sound->setActive(true);
    Pause(1000);

    main_->showScene(Module_Res::InGameDisplay());
    main_->CtrlMsgBox->setText(BannerText());
    // Started only once the main screen is shown, so no save runs during loading.
    main_->StartAutoSave();

    // Must be last: it closes this screen after 100 ms, and the caller can take the main screen
    // once Form_Load returns.
    main_->UnloadShow();
}

} // namespace ovs
