#include "engine/BromEngineGL.h"
#include "media/AlsaMixer.h"
#include "media/MediaBackend.h"
#include "media/QtSoundDevice.h"
#include "media/QtVideoPlayer.h"
#include "runtime/HomelessCaches.h"
#include "runtime/InstalledGame.h"
#include "runtime/InstanceLock.h"
#include "runtime/Paths.h"
#include "runtime/QtDialogs.h"
#include "runtime/QtProgram.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "runtime/Translation.h"
#include "shell/CommandLine.h"
#include "shell/DesktopDisplay.h"
#include "shell/DisplayCheck.h"
#include "shell/DisplayStartGuard.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameStyle.h"
#include "shell/QtSceneScaling.h"
#include "shell/ScriptPlay.h"
#include "shell/ScriptRunner.h"
#include "shell/Version.h"
#include "widgets/BlackForm.h"
#include "widgets/GameFonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The script, read before the game starts: a bad line stops everything at once.
std::optional<ovs::ScriptPlay::Script> readScript(const QString& path) {
    ovs::ScriptPlay::Script script;
    if (const auto error = ovs::ScriptPlay::Load(path, script)) {
        std::fprintf(stderr, "%s\n", qPrintable(error->text()));
        return std::nullopt;
    }
    return script;
}

// The real services behind the game's seams; everything else runs the same under tests.
void installPlatform() {
    ovs::Seam<ovs::Dialogs>::install(ovs::MakeQtDialogs());
    ovs::Seam<ovs::Program>::install(ovs::MakeQtProgram());
    ovs::Seam<ovs::SoundDevice>::install(ovs::MakeQtSoundDevice());
    ovs::Seam<ovs::VideoPlayers>::install(ovs::MakeQtVideoPlayers());
    ovs::Seam<ovs::Mixer>::install(ovs::MakeAlsaMixer());
    ovs::Seam<ovs::BromGraphics>::install(ovs::MakeOpenGLBromEngine());
    ovs::Seam<ovs::DisplaySettings>::install(ovs::MakeDesktopDisplay());
    ovs::Seam<ovs::SceneScaling>::install(ovs::MakeQtSceneScaling());
}

// The game's icon for the windows' frames and task bars, at the sizes a window manager draws: every
// window carries it to the window system, and the larger sizes come from the desktop entry's icons.
QIcon gameIcon() {
    QIcon icon;
    const QDir folder(ovs::GamePath(QStringLiteral("Interface\\Icon")));
    for (const int size : {16, 22, 24, 32, 48, 64})
        if (const QString file = folder.filePath(QStringLiteral("%1x%1.png").arg(size));
            QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    // What the game prints before its window opens speaks its language too: Qt's translations need
    // an application, and a plain one stands in until the game's own is made.
    std::optional<QCoreApplication> terminal(std::in_place, argc, argv);
    ovs::UseGameLanguage();
    // Read before anything opens a window: --help and --version answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ovs::CommandLine options = ovs::ReadCommandLine(arguments);
    switch (options.action) {
    case ovs::CommandLine::Action::Help:
        std::fputs(ovs::UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    case ovs::CommandLine::Action::Version:
        std::fputs(ovs::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case ovs::CommandLine::Action::Refuse:
        std::fprintf(
            stderr, "%s\n%s",
            QCoreApplication::translate("main", "ovs : %1").arg(options.error).toLocal8Bit().constData(),
            ovs::UsageText().toLocal8Bit().constData());
        return 2;
    case ovs::CommandLine::Action::Play:
        break;
    }
    const ovs::DisplayEnvironment desktop = ovs::DisplayEnvironment::FromProcess();
    const ovs::DisplayChoice display =
        ovs::ChooseDisplay(desktop, ovs::InstalledDisplayPlugins(), ovs::SocketAnswers);
    if (display.problem) {
        std::fprintf(stderr, "%s\n", display.problem->toLocal8Bit().constData());
        return 1;
    }
    if (!display.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", display.platform.toLocal8Bit());
    std::optional<ovs::DisplayStartGuard> displayStart(std::in_place, ovs::DisplayStartFailure(desktop));
    terminal.reset();
    // The multimedia layer reads its settings from the environment once, when it starts: set them
    // before anything starts it, and before any thread exists that could read the environment.
    ovs::KeepCachesInTemporaryFolder();
    ovs::PrepareMediaBackend();
    QApplication app(argc, argv);
    displayStart.reset();
    QApplication::setApplicationName(QStringLiteral("OVS"));
    QGuiApplication::setDesktopFileName(QStringLiteral(OVS_APP_ID)); // the menu entry, for the task bar
    installPlatform();
    ovs::UseGameLanguage(); // for the terminal's messages already; again once the game folder is known
    QApplication::setApplicationVersion(QStringLiteral("1.0.%1").arg(ovs::Revision));

    std::optional<ovs::ScriptPlay::Script> script;
    if (options.script && !(script = readScript(*options.script))) return 2;
    const QDir startFolder = QDir::current(); // the loading makes the game folder current

    ovs::ApplyGameStyle(); // before the first message box, the one about an unusable game folder
    if (const std::optional<QString> problem = ovs::UseInstalledLayout(QApplication::applicationDirPath())) {
        std::fprintf(stderr, "%s\n", problem->toUtf8().constData());
        ovs::MsgBox(*problem, ovs::MsgIcon::Error);
        return 1;
    }
    ovs::UseGameLanguage(); // the player's settings
    if (options.virtualClock) ovs::Scheduler::instance().useVirtualClock();

    std::optional<ovs::ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script), startFolder, options.virtualClock);

    // One copy at a time on a game folder, told before anything of it is read.
    ovs::InstanceLock instanceLock;
    if (const std::optional<QString> running = instanceLock.Acquire(ovs::ProgramFolder())) {
        std::fprintf(stderr, "%s\n", running->toUtf8().constData());
        QApplication::setWindowIcon(gameIcon()); // the box is the only window of this copy
        ovs::MsgBox(*running, ovs::MsgIcon::Information,
                    QCoreApplication::translate("main", "OVS déjà lancé"));
        return 1;
    }

    ovs::FrmLoadPlayer roster;
    if (QScreen* screen = QGuiApplication::primaryScreen()) roster.setGeometry(screen->geometry());
    roster.showMaximized();
    // The black screen shows first; the icon and the fonts are read once it is on the screen.
    ovs::ShowNow(&roster);
    QApplication::setWindowIcon(gameIcon());
    ovs::LoadGameFonts();
    roster.Form_Load();

    if (runner) runner->Start();
    if (options.virtualClock) {
        // The script drives the game's time; when it has run through, the game stops there.
        const int status = runner->RunVirtualClock();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return QApplication::exec();
}
