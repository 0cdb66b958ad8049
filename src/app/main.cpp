#include "media/AlsaMixer.h"
#include "media/MediaBackend.h"
#include "media/QtSoundDevice.h"
#include "media/QtVideoPlayer.h"
#include "runtime/InstalledGame.h"
#include "runtime/Paths.h"
#include "runtime/QtDialogs.h"
#include "runtime/QtProgram.h"
#include "runtime/Seam.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameStyle.h"
#include "widgets/GameFonts.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) return true; // the caller chose a platform itself
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The real services behind the game's seams; everything else runs the same under tests.
void installPlatform() {
    ovs::Seam<ovs::Dialogs>::install(ovs::MakeQtDialogs());
    ovs::Seam<ovs::Program>::install(ovs::MakeQtProgram());
    ovs::Seam<ovs::SoundDevice>::install(ovs::MakeQtSoundDevice());
    ovs::Seam<ovs::VideoPlayers>::install(ovs::MakeQtVideoPlayers());
    ovs::Seam<ovs::Mixer>::install(ovs::MakeAlsaMixer());
}

// The game's icon, at every size the data step drew, for the windows' frames and task bars.
QIcon gameIcon() {
    QIcon icon;
    const QDir folder(ovs::GamePath(QStringLiteral("Interface\\Icon")));
    for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(folder.filePath(file));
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

    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    if (const std::optional<QString> problem = ovs::UseInstalledLayout(QApplication::applicationDirPath())) {
        std::fprintf(stderr, "%s\n", problem->toUtf8().constData());
        ovs::MsgBox(*problem, ovs::MsgIcon::Error);
        return 1;
    }
    QApplication::setWindowIcon(gameIcon());
    ovs::LoadGameFonts();
    ovs::ApplyGameStyle();

    ovs::FrmLoadPlayer roster;
    if (QScreen* screen = QGuiApplication::primaryScreen()) roster.setGeometry(screen->geometry());
    roster.showMaximized();
    roster.Form_Load();
    return QApplication::exec();
}
