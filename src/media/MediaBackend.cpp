#include "media/MediaBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <alsa/asoundlib.h>
#include <cstdio>
#include <unistd.h>

namespace ovs {

namespace {

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

QtMessageHandler previousHandler = nullptr;

void withoutSoundServerChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && SoundServerChatter(message)) return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool soundServerReachable() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) runtime = QStringLiteral("/run/user/%1").arg(getuid());
    return QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

bool soundCardPresent() {
    SilenceAlsa();
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

} // namespace

void SilenceAlsa() {
    static const bool silenced = [] {
        snd_lib_error_set_handler(silentAlsa);
        return true;
    }();
    (void)silenced;
}

bool SoundServerChatter(const QString& message) {
    return message.startsWith(QLatin1String("PulseAudioService:")) ||
           message.contains(QLatin1String("Jack server not found"));
}

void PrepareMediaBackend() {
    static bool done = false;
    if (done) return;
    done = true;
    previousHandler = qInstallMessageHandler(withoutSoundServerChatter);
    // The video's frames become pictures on the processor: otherwise the first one starts an OpenGL
    // device (on a machine without a graphics card, the driver and its compiler) for the whole game.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    if (qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK")) return; // the player knows better
    QStringList ruledOut;
    if (!soundServerReachable()) ruledOut << QStringLiteral("pulsesink:NONE");
    if (!soundCardPresent()) ruledOut << QStringLiteral("alsasink:NONE");
    if (!ruledOut.isEmpty()) qputenv("GST_PLUGIN_FEATURE_RANK", ruledOut.join(QLatin1Char(',')).toLatin1());
}

} // namespace ovs
