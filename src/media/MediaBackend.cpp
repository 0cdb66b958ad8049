#include "media/MediaBackend.h"

#include "media/SoundServerProbe.h"
#include "media/TerminalChatter.h"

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
    if ((type == QtWarningMsg && SoundServerChatter(message)) ||
        TerminalChatter(type, context.category, message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// How long a sound server has to answer before the game plays without it.
constexpr int SoundServerLimitMs = 1500;

bool soundServerReachable() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    return SoundServerAnswers(SoundServerSocket(), SoundServerLimitMs);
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

QStringList RuledOutOutputs(bool soundServer, bool soundCard, bool ossDevice) {
    // JACK's client library can wait forever on a server that a killed program left half there:
    // the game never asks it.
    QStringList ruledOut{QStringLiteral("jackaudiosink:NONE")};
    if (!soundServer) ruledOut << QStringLiteral("pulsesink:NONE");
    if (!soundCard) ruledOut << QStringLiteral("alsasink:NONE");
    if (!ossDevice) ruledOut << QStringLiteral("osssink:NONE") << QStringLiteral("oss4sink:NONE");
    return ruledOut;
}

bool SoundServerChatter(const QString& message) {
    // The last: GStreamer's silent output, taken when no sound output is left, is announced so.
    return message.startsWith(QLatin1String("PulseAudioService:")) ||
           message.contains(QLatin1String("Jack server not found")) ||
           message == QLatin1String("Warning: \"Resource not found.\"");
}

void PrepareMediaBackend() {
    static bool done = false;
    if (done) return;
    done = true;
    previousHandler = qInstallMessageHandler(withoutSoundServerChatter);
    // The video's frames become pictures on the processor: otherwise the first one starts an OpenGL
    // device (on a machine without a graphics card, the driver and its compiler) for the whole game.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    const bool soundServer = soundServerReachable();
    // A server that does not answer would hold every part of the multimedia layer that asks it
    // anything (the list of devices, an output): the sound library is sent where nothing listens,
    // and fails at once.
    if (!soundServer) qputenv("PULSE_SERVER", "unix:/dev/null");
    // The videos are small MJPEG files that any processor decodes: Qt's FFmpeg backend is not sent
    // looking for video hardware, whose libraries complain on the terminal when they find none.
    if (!qEnvironmentVariableIsSet("QT_FFMPEG_DECODING_HW_DEVICE_TYPES"))
        qputenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES", "");
    if (qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK")) return; // the player knows better
    qputenv("GST_PLUGIN_FEATURE_RANK",
            RuledOutOutputs(soundServer, soundCardPresent(), QFileInfo::exists(QStringLiteral("/dev/dsp")))
                .join(QLatin1Char(','))
                .toLatin1());
}

} // namespace ovs
