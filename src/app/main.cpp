#include "media/AlsaMixer.h"
#include "media/MediaBackend.h"
#include "media/QtSoundDevice.h"
#include "media/QtVideoPlayer.h"
#include "runtime/QtDialogs.h"
#include "runtime/QtProgram.h"
#include "runtime/Seam.h"
#include "shell/FrmLoadPlayer.h"
#include "shell/GameStyle.h"
#include "widgets/GameFonts.h"

#include <QApplication>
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
    installPlatform();

    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);
    ovs::LoadGameFonts();
    ovs::ApplyGameStyle();

    ovs::FrmLoadPlayer roster;
    if (QScreen* screen = QGuiApplication::primaryScreen()) roster.setGeometry(screen->geometry());
    roster.showMaximized();
    roster.Form_Load();
    return QApplication::exec();
}
