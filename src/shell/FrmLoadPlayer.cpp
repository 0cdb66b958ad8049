/*
 * Builds and runs the roster screen: a black form holding a fixed-size panel with the player list,
 * option boxes tied to Config\OVS.ovss, and two hot areas for play and quit. The constructor
 * builds the controls and texts but keeps the panel hidden. Form_Load, run at the first showing
 * and after each new player, applies the display scale, plays the start-up video once, loads
 * pictures, reads the options and refills the list. Each tick on an option writes the file at once
 * through keepOption, and the box falls back to the file's value when that write fails.
 * OVSLunch_Click disables the screen while a launch runs, keeps the main screen the splash hands
 * over, then closes and destroys this window.
 */
#include "shell/FrmLoadPlayer.h"

#include "media/Mod_Video.h"
#include "runtime/Dialogs.h"
#include "runtime/GameError.h"
#include "runtime/Mod_MkDir.h"
#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "runtime/Program.h"
#include "runtime/Translation.h"
#include "runtime/mod_dodo.h"
#include "shell/GameSettings.h"
#include "shell/Leftovers.h"
#include "shell/NewPlayer.h"
#include "shell/PlayerLaunch.h"
#include "shell/Roster.h"
#include "shell/RosterLayout.h"
#include "shell/SceneScale.h"
#include "shell/frmDemo.h"
#include "shell/frmSplash.h"
#include "widgets/BlackForm.h"
#include "widgets/GameFonts.h"
#include "widgets/KitArt.h"
#include "widgets/PictureBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

namespace ovs {

namespace {

// Backslash-joined onto ProgramFolder(), like the Save, Movies and Interface paths built here.
// Every option read or write in this file goes to this one file.
QString configFile() {
    return ProgramFolder() + QStringLiteral("\\Config\\OVS.ovss");
}

// A box shows 1 ticked, 0 clear, and any other stored value as neither.
void setBoxValue(QCheckBox* box, int value) {
    // Tristate is needed only to show PartiallyChecked: a stored 2 leaves the box tristate and
    // partly checked, while 0 or 1 makes it a plain two-state box.
    box->setTristate(value != 0 && value != 1);
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// When a picture is missing the panel still reads: a plain dark plate.
QPixmap plainPanel(const QColor& glow, const QRect& lit) {
    // Sized to RosterLayout::Panel so a fallback plate takes a picture's place without moving any
    // control. An empty `lit`, as pMain passes, leaves the plate with no glow.
    QPixmap pixmap(RosterLayout::Panel);
    pixmap.fill(QColor(8, 24, 40));
    if (!lit.isNull()) {
        QPainter painter(&pixmap);
        painter.fillRect(lit, glow);
    }
    return pixmap;
}

// The fallback is handed over as a lambda that captures glow and lit by reference, so it is valid
// only during this call.
QPixmap loadFace(const QString& name, const QColor& glow, const QRect& lit) {
    return GamePicture(QStringLiteral("Interface\\Roster\\") + name, RosterLayout::Panel,
                       [&] { return plainPanel(glow, lit); });
}

// The object names in the selectors (LstTitle, NewPlayer, Picture1, LblLangue) must match the
// setObjectName calls in buildControls, or those rules stop applying. The indeterminate rule is
// what shows a stored value other than 0 or 1.
const char* const StyleSheet = R"(
QListWidget { background: rgba(2, 14, 26, 215); color: #bff6ff; border: 1px solid #1f7f96;
              selection-background-color: #0f6d86; selection-color: white; outline: none; }
QListWidget::item { padding: 2px 4px; }
QListWidget::item:hover { background: rgba(31, 127, 150, 90); }
QLabel#LstTitle { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c6f86, stop:1 #0b3a4c);
                  color: white; border: 1px solid #2fb3cf; padding-left: 6px; }
QToolButton#NewPlayer { background: #0b3a4c; color: #9ff3ff; border: 1px solid #2fb3cf; font-weight: bold; }
QToolButton#NewPlayer:hover, QToolButton#NewPlayer:focus { background: #18a5c2; color: white; }
QCheckBox { color: white; spacing: 6px; }
QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid #46d3ef; background: #03202c; }
QCheckBox::indicator:checked { background: #46d3ef; image: none; }
QCheckBox::indicator:indeterminate { background: #24697a; }
QCheckBox:hover { color: #aef4ff; }
QLabel#Picture1 { background: rgba(0, 20, 32, 230); color: #bff6ff; border: 1px solid #46d3ef; }
QLabel#LblLangue { color: white; }
)";

// A roster or settings file that an editor saved in another encoding: the game neither reads nor
// writes it, and says which file to save again.
void reportForeignFiles() {
    // The shared tail of both warnings. It starts with a space so it can follow the sentence that
    // names the file.
    const QString fix = QCoreApplication::translate(
        "ovs::FrmLoadPlayer", " Elle n'est enregistrée ni en Windows-1252 ni en UTF-8 (peut-être en UTF-16, "
                              "par un éditeur de texte) : le jeu ne la lit pas et ne la modifie pas. "
                              "Enregistrez-la à nouveau dans l'un de ces deux codages.");
    // Each file is checked on its own, so a player can see two warnings in a row.
    if (IniFileForeign(Roster::RosterFile()))
        MsgBox(QCoreApplication::translate("ovs::FrmLoadPlayer",
                                           "La liste des joueurs (Save\\ListPlayer.ovspl) est endommagée.") +
                   fix,
               MsgIcon::Warning, QCoreApplication::translate("ovs::FrmLoadPlayer", "Fichier endommagé"));
    if (IniFileForeign(configFile()))
        MsgBox(QCoreApplication::translate("ovs::FrmLoadPlayer",
                                           "La configuration du jeu (Config\\OVS.ovss) est endommagée.") +
                   fix +
                   QCoreApplication::translate("ovs::FrmLoadPlayer",
                                               " D'ici là, le jeu prend ses réglages par défaut."),
               MsgIcon::Warning, QCoreApplication::translate("ovs::FrmLoadPlayer", "Fichier endommagé"));
}

} // namespace

FrmLoadPlayer::FrmLoadPlayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmLoadPlayer"));
    SetUpBlackForm(this, QString());
    setStyleSheet(QString::fromLatin1(StyleSheet));
    // showTexts sets text on every control that buildControls creates, so it has to run after it.
    buildControls();
    showTexts();
    // The panel and its pictures come with the first load: until then the screen is black.
    PicMain->hide();
}

FrmLoadPlayer::~FrmLoadPlayer() = default;

void FrmLoadPlayer::buildControls() {
    using namespace RosterLayout;
    // PicMain is the parent of almost every control, so hiding, showing or moving it (centrePanel)
    // carries them all. The three push buttons sit on the form itself and stay hidden.
    PicMain = new PictureBox(this);
    PicMain->setFixedSize(Panel);

    const QFont text = GameFont(QStringLiteral("Neuropol X Free"), 8.25);
    const QFont bold = GameFont(QStringLiteral("Neuropol X Free"), 8.25, true);

    LstTitle = new QLabel(PicMain);
    LstTitle->setObjectName(QStringLiteral("LstTitle"));
    LstTitle->setFont(bold);
    LstTitle->setGeometry(List.x(), List.y(), List.width(), ListTitleHeight);
    NewPlayer = new QToolButton(PicMain);
    NewPlayer->setObjectName(QStringLiteral("NewPlayer"));
    NewPlayer->setText(QStringLiteral("+"));
    NewPlayer->setFont(bold);
    // The + button sits inside the right end of the title bar, inset 2 pixels on each side: with a
    // title height h, it is h-4 pixels square and starts at List.right()-h+2.
    NewPlayer->setGeometry(List.right() - ListTitleHeight + 2, List.y() + 2, ListTitleHeight - 4,
                           ListTitleHeight - 4);
    LstPlayer = new QListWidget(PicMain);
    LstPlayer->setFont(text);
    LstPlayer->setUniformItemSizes(true);
    LstPlayer->setGeometry(List.x(), List.y() + ListTitleHeight, List.width(),
                           List.height() - ListTitleHeight);

    // Rows of 20 pixels: the three boxes, then two headings, each over a pair of boxes side by side.
    auto option = [&](QCheckBox*& box, int y, int column = -1) {
        box = new QCheckBox(PicMain);
        box->setFont(bold);
        // Reached by Tab, not taken by a click: the keyboard stays on the list, where Entrée plays.
        box->setFocusPolicy(Qt::TabFocus);
        // A column of 0 or 1 puts the box in a side-by-side pair, 12 pixels in and OptionPairStep
        // apart. Each box is 4 pixels narrower than a step so the two do not touch. Without a
        // column, the box spans the whole options area.
        if (column < 0)
            box->setGeometry(Options.x(), Options.y() + y, Options.width(), 20);
        else
            box->setGeometry(Options.x() + 12 + column * OptionPairStep, Options.y() + y, OptionPairStep - 4,
                             20);
    };
    auto heading = [&](int y) {
        auto* label = new QLabel(PicMain);
        label->setFont(bold);
        label->setGeometry(Options.x(), Options.y() + y, Options.width(), 20);
        return label;
    };
    option(FPS, 0);
    option(FullScreen, 20);
    option(Fondu, 40);
    // Each heading starts a little below the row above it (60 becomes 62, 102 becomes 106), which
    // leaves a gap before it.
    Label1 = heading(62);
    option(DDXGate, 82, 0);
    option(LOGGate, 82, 1);
    // This runs before the toggled connections below exist, so it neither writes the file nor
    // touches LOGGate, which simply starts unticked.
    DDXGate->setChecked(true);
    LblLangue = heading(106);
    option(LangueFr, 126, 0);
    option(LangueEn, 126, 1);

    Image1 = new HotArea(PicMain);
    Image1->setGeometry(PlayArea);
    Image2 = new HotArea(PicMain);
    Image2->setGeometry(QuitArea);

    // The hidden buttons keep the screen's command names. OVSLunch's enabled state is what gates
    // the play area, and a click on Image1 goes through it.
    OVSLunch = new QPushButton(this);
    Quitte = new QPushButton(this);
    DelPlayer = new QPushButton(this);
    for (QPushButton* hidden : {OVSLunch, Quitte, DelPlayer})
        hidden->hide();

    Picture1 = new QLabel(PicMain);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFont(bold);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setGeometry(Notice);

    // Every control answers to its name (scripted play finds them so).
    const std::pair<QWidget*, const char*> names[] = {
        {PicMain, "PicMain"},       {LstPlayer, "LstPlayer"},
        {Image1, "Image1"},         {Image2, "Image2"},
        {OVSLunch, "OVSLunch"},     {Quitte, "Quitte"},
        {DelPlayer, "DelPlayer"},   {FPS, "FPS"},
        {FullScreen, "FullScreen"}, {Fondu, "Fondu"},
        {DDXGate, "DDXGate"},       {LOGGate, "LOGGate"},
        {Label1, "Label1"},         {LblLangue, "LblLangue"},
        {LangueFr, "LangueFr"},     {LangueEn, "LangueEn"},
    };
    // LstTitle, NewPlayer and Picture1 are named earlier, where the style sheet needs them.
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));

    // The player's tick on an option box writes its new state at once; one that cannot be kept
    // goes back to what the file holds.
    const auto bindOption = [this](QCheckBox* box, const QString& section, const QString& key, int fallback) {
        // Tristate is turned off at the first click, so a box that showed an unknown stored value
        // becomes a plain two-state box from then on.
        connect(box, &QCheckBox::clicked, this, [this, box, section, key, fallback](bool ticked) {
            box->setTristate(false);
            if (!keepOption(section, key, ticked ? QStringLiteral("1") : QStringLiteral("0")))
                setBoxValue(box, IniGetInt(section, key, fallback, configFile()));
        });
    };
    bindOption(FPS, QStringLiteral("GATE"), QStringLiteral("FPS"), 0);
    bindOption(FullScreen, QStringLiteral("GENERAL"), QStringLiteral("RES"), 1);
    bindOption(Fondu, QStringLiteral("GENERAL"), QStringLiteral("FONDU"), 0);
    // The renderer boxes mirror each other. Ticking one unticks the other, whose own handler then
    // gets false and writes nothing, so only the newly ticked box writes RENDULOGICEL. A failed
    // write restores both boxes through showRenderer without firing these handlers again.
    connect(DDXGate, &QCheckBox::toggled, this, [this](bool ticked) {
        LOGGate->setChecked(!ticked);
        if (ticked &&
            !keepOption(QStringLiteral("GATE"), QStringLiteral("RENDULOGICEL"), QStringLiteral("0")))
            showRenderer(softwareInFile());
    });
    connect(LOGGate, &QCheckBox::toggled, this, [this](bool ticked) {
        DDXGate->setChecked(!ticked);
        if (ticked &&
            !keepOption(QStringLiteral("GATE"), QStringLiteral("RENDULOGICEL"), QStringLiteral("1")))
            showRenderer(softwareInFile());
    });

    // Like the renderer's pair: unticking one ticks the other.
    connect(LangueFr, &QCheckBox::clicked, this,
            [this](bool ticked) { chooseLanguage(ticked ? Language::French : Language::English); });
    connect(LangueEn, &QCheckBox::clicked, this,
            [this](bool ticked) { chooseLanguage(ticked ? Language::English : Language::French); });

    connect(NewPlayer, &QToolButton::clicked, this, &FrmLoadPlayer::NewPlayer_Click);
    connect(OVSLunch, &QPushButton::clicked, this, &FrmLoadPlayer::OVSLunch_Click);
    connect(Quitte, &QPushButton::clicked, this, &FrmLoadPlayer::Quitte_Click);
    connect(DelPlayer, &QPushButton::clicked, this, &FrmLoadPlayer::DelPlayer_Click);
    // A selection only ever enables launching here. Launching is disabled only when Form_Load
    // finds an empty list.
    connect(LstPlayer, &QListWidget::itemSelectionChanged, this, [this] {
        if (!LstPlayer->selectedItems().isEmpty()) OVSLunch->setEnabled(true);
    });
    // Activating a row launches through OVSLunch_Click, which reads the current selection.
    connect(LstPlayer, &QListWidget::itemActivated, this, &FrmLoadPlayer::OVSLunch_Click);

    connect(Image1, &HotArea::Click, this, [this] {
        // The play area acts only while launching is enabled, that is, when the list was non-empty
        // at the last load or a line has since been selected.
        if (OVSLunch->isEnabled()) OVSLunch_Click();
    });
    connect(Image2, &HotArea::Click, this, &FrmLoadPlayer::Quitte_Click);
    // The play area lights up only when a launch is possible. Moving over the bare panel puts the
    // normal face back, and that is what clears a lit face.
    connect(Image1, &HotArea::MouseMove, this, [this] {
        if (OVSLunch->isEnabled())
            showFace(Jouer, true);
        else
            showFace(pMain, false);
    });
    connect(Image2, &HotArea::MouseMove, this, [this] { showFace(Quitter, true); });
    connect(PicMain, &PictureBox::MouseMove, this, [this] { showFace(pMain, false); });
}

void FrmLoadPlayer::showTexts() {
    setWindowTitle(tr("OVS:Selection du joueur"));
    LstTitle->setText(tr("Liste des joueurs"));
    NewPlayer->setToolTip(tr("Nouveau joueur"));
    FPS->setText(tr("Afficher le FPS"));
    FullScreen->setText(tr("Afficher Pleine écran"));
    Fondu->setText(tr("Apparition en fondu"));
    Label1->setText(tr("Mode graphique:"));
    DDXGate->setText(QStringLiteral("DirectX 8"));
    LOGGate->setText(tr("Logiciel"));
    LblLangue->setText(tr("Langue :"));
    // Each language by its own name, whatever the language shown.
    LangueFr->setText(QStringLiteral("Français"));
    LangueEn->setText(QStringLiteral("English"));
    OVSLunch->setText(tr("Lancer OVS"));
    Quitte->setText(tr("Quitter"));
    DelPlayer->setText(tr(">>Supprimer<< >>Joueur<<"));
    Picture1->setText(tr("Récuperation des informations"));
    showNameProblems();
}

void FrmLoadPlayer::showNameProblems() {
    // A name no player may have (a hand-edited roster, a twin of a name above it) shows, dimmed, and
    // says why it cannot play.
    QStringList names;
    // Called again from showTexts after a language change. Rows are only ever marked here, never
    // unmarked; Form_Load clears and refills the list before calling it.
    for (int row = 0; row < LstPlayer->count(); ++row)
        names << LstPlayer->item(row)->text();
    const std::vector<std::optional<QString>> problems = Roster::PlayProblems(names);
    for (int row = 0; row < LstPlayer->count(); ++row) {
        // PlayProblems is indexed like `names`, one entry per row. A row with no entry is left as
        // it is.
        if (const std::optional<QString>& problem = problems[static_cast<std::size_t>(row)]) {
            QListWidgetItem* item = LstPlayer->item(row);
            item->setToolTip(*problem);
            item->setForeground(QColor(110, 140, 150));
        }
    }
}

void FrmLoadPlayer::loadPictures() {
    // pMain gets no lit rectangle, so its fallback is the bare plate. When their pictures are
    // missing, Jouer lights PlayArea in blue and Quitter lights QuitArea in red.
    pMain = loadFace(QStringLiteral("pMain.png"), {}, {});
    Jouer = loadFace(QStringLiteral("Jouer.png"), QColor(20, 120, 150), RosterLayout::PlayArea);
    Quitter = loadFace(QStringLiteral("Quitter.png"), QColor(150, 30, 30), RosterLayout::QuitArea);
    // Setting the picture also puts the panel back on its normal face.
    PicMain->setPicture(pMain);
}

void FrmLoadPlayer::showLanguage(Language language) {
    LangueFr->setChecked(language == Language::French);
    LangueEn->setChecked(language == Language::English);
}

bool FrmLoadPlayer::keepOption(const QString& section, const QString& key, const QString& value) {
    // One key is written through IniSetStrings. On failure the warning is given at most once for
    // this screen, and never for a file in a foreign encoding, which reportForeignFiles has
    // already named.
    if (IniSetStrings(section, {{key, value}}, configFile())) return true;
    // A file in another encoding is neither read nor written, and the start says so already.
    if (!optionFailureTold_ && !IniFileForeign(configFile())) {
        // This is set before the message box, so the warning is given once however many writes
        // fail later.
        optionFailureTold_ = true;
        MsgBox(tr("Les réglages n'ont pas pu être enregistrés dans Config\\OVS.ovss (disque plein, dossier "
                  "protégé en écriture ou fichier trop grand) : le fichier reste tel qu'il était."),
               MsgIcon::Warning, tr("Réglages non enregistrés"));
    }
    return false;
}

bool FrmLoadPlayer::softwareInFile() {
    // Only an explicit 1 means the software view. A missing key, 0 or any other number reads as
    // the accelerated view.
    return IniGetInt(QStringLiteral("GATE"), QStringLiteral("RENDULOGICEL"), 0, configFile()) == 1;
}

void FrmLoadPlayer::showRenderer(bool software) {
    // Blocking both boxes keeps their toggled handlers from firing, so this only shows a state. It
    // never writes the file or flips the partner box back.
    const QSignalBlocker quietAccelerated(DDXGate);
    const QSignalBlocker quietSoftware(LOGGate);
    DDXGate->setChecked(!software);
    LOGGate->setChecked(software);
}

void FrmLoadPlayer::chooseLanguage(Language language) {
    showLanguage(language);
    // Not kept, the choice still holds until the game closes.
    keepOption(QStringLiteral("GENERAL"), QStringLiteral("LANGUE"), LanguageCode(language));
    // UseLanguage comes before showTexts so that its tr() calls give the new language's texts.
    UseLanguage(language);
    showTexts();
    loadPictures();
}

void FrmLoadPlayer::showFace(const QPixmap& face, bool hand) {
    // Comparing cache keys avoids setting the same pixmap again on every mouse move. A hand cursor
    // shows only over the area under the mouse, and only for a lit face.
    if (PicMain->Picture().cacheKey() != face.cacheKey()) PicMain->setPicture(face);
    const Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    Image1->setCursor(Image1->underMouse() && hand ? shape : Qt::ArrowCursor);
    Image2->setCursor(Image2->underMouse() && hand ? shape : Qt::ArrowCursor);
}

void FrmLoadPlayer::centrePanel() {
    // Integer halves: a 1024-pixel form and an 800-pixel panel give x = 112. A form smaller than
    // the panel gives a negative offset, which crops both sides.
    PicMain->move((width() - PicMain->width()) / 2, (height() - PicMain->height()) / 2);
}

void FrmLoadPlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base handler runs first and the panel is then recentred, so it follows every resize,
    // including the switch to full screen.
    centrePanel();
}

void FrmLoadPlayer::Form_Load() {
    AcceleratedGateRunning = false;
    // The factor the game will have (full screen or window), for the start-up video and this screen.
    SceneScale::Apply(GameSettings::GameDisplay());
    // The flag keeps the reload after NewPlayer_Click from playing the video again.
    if (!startupVideoPlayed_) {
        startupVideoPlayed_ = true;
        PlayVideo(ProgramFolder() + QStringLiteral("\\Movies\\logo.avi"), 13000);
    }
    // Pictures are loaded before the panel is shown so the first showing is not a blank plate.
    // They are loaded again below, after the language is shown.
    if (pMain.isNull()) loadPictures();
    PicMain->show();
    Picture1->show();

    Label1->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    // The panel is shown, raised, activated and repainted before the slower work below, so the
    // Picture1 notice stays visible while the list is read. It is hidden once the list is in.
    raise();
    show();
    activateWindow();
    centrePanel();
    repaint();

    const QString config = configFile();
    // Each read uses the same fallback as its bindOption write-back, so a missing key shows the
    // same state at load and after a failed write.
    setBoxValue(FPS, IniGetInt(QStringLiteral("GATE"), QStringLiteral("FPS"), 0, config));
    setBoxValue(FullScreen, IniGetInt(QStringLiteral("GENERAL"), QStringLiteral("RES"), 1, config));
    setBoxValue(Fondu, IniGetInt(QStringLiteral("GENERAL"), QStringLiteral("FONDU"), 0, config));
    // Shown, not written: without a choice of the player's the game follows the system.
    showLanguage(GameLanguage());
    loadPictures();

    try {
        MakeDirTree(ProgramFolder() + QStringLiteral("\\Save"));
    } catch (const GameError&) {
        // Without a Save folder the list stays empty, and creating a player says why it cannot.
    }
    // Leftovers and any interrupted creation are dealt with before the roster is read, so the list
    // shows the state they leave.
    RemoveLeftoverTemporaries();
    FinishInterruptedCreation();

    // This runs on every load, so the reload after a new player warns again.
    reportForeignFiles();
    LstPlayer->clear();
    LstPlayer->addItems(Roster::Names());
    showNameProblems();
    // An empty roster disables launching and puts the focus on the + button.
    if (LstPlayer->count() > 0) {
        OVSLunch->setEnabled(true);
    } else {
        OVSLunch->setEnabled(false);
        NewPlayer->setFocus();
    }
    Picture1->hide();
    // Each start puts the accelerated view back; a file that cannot take it is told over the
    // whole screen.
    showRenderer(!keepOption(QStringLiteral("GATE"), QStringLiteral("RENDULOGICEL"), QStringLiteral("0")) &&
                 softwareInFile());
}

QString FrmLoadPlayer::selectedPlayer() const {
    const QList<QListWidgetItem*> selected = LstPlayer->selectedItems();
    if (selected.isEmpty()) return {};
    // Only the first selected line counts. Trimming makes a line of spaces count as no selection.
    return selected.first()->text().trimmed();
}

void FrmLoadPlayer::NewPlayer_Click() {
    const std::optional<QString> name = AskNewPlayerName();
    // Form_Load reruns, without the video, only when a name was given and the player was created,
    // and it refills the list with the new name.
    if (!name || !CreatePlayer(*name)) return;
    Form_Load();
}

bool FrmLoadPlayer::requireSelection() const {
    if (!selectedPlayer().isEmpty()) return true;
    MsgBox(tr("Vous devez séléctionner un joueur pour lancer le jeu"), MsgIcon::Information,
           tr("Aucun joueur séléctionné"));
    return false;
}

void FrmLoadPlayer::OVSLunch_Click() {
    if (launching_) return; // one launch at a time
    if (!requireSelection()) return;
    // The loading lets events run; until it is over the screen takes no input (no second launch,
    // no quit in the middle).
    launching_ = true;
    setEnabled(false);
    // The guard re-enables the screen on every way out, including a failed LaunchPlayer and an
    // exception thrown from the loading.
    const auto over = qScopeGuard([this] {
        launching_ = false;
        setEnabled(true);
    });
    if (!LaunchPlayer(LstPlayer->selectedItems().first()->text())) return;
    frmSplash loading;
    loading.Form_Load();
    // The main screen moves into game_, so it outlives the local splash and lives as long as this
    // screen; Game() hands it out.
    game_ = loading.takeMainScreen();
    close();
    // The screen is not shown again: its window, and the picture of it the window system kept,
    // go now.
    destroy();
}

void FrmLoadPlayer::DelPlayer_Click() {
    if (!requireSelection()) return;
    if (MsgBox(tr("Supprimer le joueur de cette liste ne permet plus de le relancer !"), MsgIcon::Warning,
               tr("Suppression joueur !"), MsgButtons::OkCancel) != MsgResult::Ok)
        return;
    MsgBox(tr("Suppression impossible pour le moment !"));
}

void FrmLoadPlayer::Quitte_Click() {
    EndProgram();
}

} // namespace ovs
