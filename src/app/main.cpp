#include "engine/BromEngineGL.h"
#include "media/AlsaMixer.h"
#include "media/MediaBackend.h"
#include "media/QtSoundDevice.h"
#include "media/QtVideoPlayer.h"
#include "runtime/InstalledGame.h"
#include "runtime/Paths.h"
#include "runtime/QtDialogs.h"
#include "runtime/QtProgram.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"
#include "shell/DesktopDisplay.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameStyle.h"
#include "shell/QtSceneScaling.h"
#include "shell/ScriptPlay.h"
#include "shell/ScriptRunner.h"
#include "shell/Version.h"
#include "widgets/BlackForm.h"
#include "widgets/GameFonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) return true; // the caller chose a platform itself
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

struct Options {
    std::optional<QString> script;
    bool virtualClock = false;
};

// `--script FILE [--virtual-clock]`; anything else stops with a usage line.
std::optional<Options> readOptions(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--script" && i + 1 < arguments.size())
            options.script = arguments[++i];
        else if (arguments[i] == u"--virtual-clock")
            options.virtualClock = true;
        else
            return std::nullopt;
    }
    if (options.virtualClock && !options.script) return std::nullopt;
    return options;
}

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
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "OVS a besoin d'un écran graphique (aucun DISPLAY) : lancez-le depuis un bureau, "
                     "ou essayez « xvfb-run ./play ».\n");
        return 1;
    }
    // The multimedia layer reads its settings from the environment once, when it starts: set them
    // before anything starts it, and before any thread exists that could read the environment.
    ovs::PrepareMediaBackend();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OVS"));
    QGuiApplication::setDesktopFileName(QStringLiteral(OVS_APP_ID)); // the menu entry, for the task bar
    installPlatform();
    QApplication::setApplicationVersion(QStringLiteral("1.0.%1").arg(ovs::Revision));

    const std::optional<Options> options = readOptions(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: ovs [--script FILE [--virtual-clock]]\n");
        return 2;
    }
    std::optional<ovs::ScriptPlay::Script> script;
    if (options->script && !(script = readScript(*options->script))) return 2;
    const QDir startFolder = QDir::current(); // the loading makes the game folder current

    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    ovs::ApplyGameStyle(); // before the first message box, the one about an unusable game folder
    if (const std::optional<QString> problem = ovs::UseInstalledLayout(QApplication::applicationDirPath())) {
        std::fprintf(stderr, "%s\n", problem->toUtf8().constData());
        ovs::MsgBox(*problem, ovs::MsgIcon::Error);
        return 1;
    }
    if (options->virtualClock) ovs::Scheduler::instance().useVirtualClock();

    std::optional<ovs::ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script), startFolder, options->virtualClock);

    ovs::FrmLoadPlayer roster;
    if (QScreen* screen = QGuiApplication::primaryScreen()) roster.setGeometry(screen->geometry());
    roster.showMaximized();
    // The black screen shows first; the icon and the fonts are read once it is on the screen.
    ovs::ShowNow(&roster);
    QApplication::setWindowIcon(gameIcon());
    ovs::LoadGameFonts();
    roster.Form_Load();

    if (runner) runner->Start();
    if (options->virtualClock) {
        // The script drives the game's time; when it has run through, the game stops there.
        const int status = runner->RunVirtualClock();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return QApplication::exec();
}
