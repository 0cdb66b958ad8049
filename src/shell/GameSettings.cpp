/*
 * Reads the loading and display settings from the GENERAL and GATE sections of the configuration
 * file under the program folder, opening the file anew on each call. Each raw value becomes a
 * bounded number, a yes or no, or an optional scale, and a value outside the accepted range falls
 * back to a default.
 */
#include "shell/GameSettings.h"

#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"
#include "shell/SceneScale.h"

#include <algorithm>

namespace ovs::GameSettings {

namespace {
int general(const char* key, int defaultValue) {
    return IniGetInt(QStringLiteral("GENERAL"), QString::fromLatin1(key), defaultValue, ConfigFile());
}
int gate(const char* key, int defaultValue) {
    return IniGetInt(QStringLiteral("GATE"), QString::fromLatin1(key), defaultValue, ConfigFile());
}
} // namespace

QString ConfigFile() {
    return ProgramFolder() + QStringLiteral("\\Config\\OVS.ovss");
}

int WaitLoad() {
    // WaitLoad=-30 gives 0, and 99999 gives 5000.
    return std::clamp(general("WaitLoad", 500), 0, MaxWaitLoadMs);
}

int StartPicture(double r) {
    // r = 0.5 gives 3; r = 1.0 would give 6 and is clamped to 5.
    const int drawn = std::clamp(static_cast<int>(r * StartPictureCount), 0, StartPictureCount - 1);
    // The drawn picture doubles as the default, so a missing key yields it, and STARTPIC=9 falls
    // back to it on the next line.
    const int chosen = general("STARTPIC", drawn);
    return chosen >= 0 && chosen < StartPictureCount ? chosen : drawn;
}

int AutoSaveMinutes() {
    const QString text =
        IniGetString(QStringLiteral("GENERAL"), QStringLiteral("AUTOSAVE"), {}, ConfigFile());
    bool number = false;
    const qint64 minutes = text.toLongLong(&number);
    // "abc" or "-3" gives 5, while "0" passes and means never.
    if (!number || minutes < 0) return DefaultAutoSaveMinutes;
    // 100000 becomes 1440.
    return int(std::min<qint64>(minutes, MaxAutoSaveMinutes));
}

bool GameDisplay() {
    return general("RES", 1) == 1;
}

std::optional<double> Scale() {
    return SceneScale::ParseSetting(
        IniGetString(QStringLiteral("GENERAL"), QStringLiteral("SCALE"), QString(), ConfigFile()));
}

bool FadeIn() {
    return general("FONDU", 0) == 1;
}

bool SoftwareGate() {
    return gate("RENDULOGICEL", 0) == 1;
}

bool ForceRender() {
    return gate("FORCERENDU", 0) == 1;
}

} // namespace ovs::GameSettings
