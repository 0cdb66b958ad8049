#include "media/TerminalChatter.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace ovs {

bool TerminalChatter(QtMsgType type, const char* category, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) return false;
    if (category && std::strncmp(category, "qt.multimedia", 13) == 0) return true;
    // Wayland lets no window bring itself to the front; the game asks, as it must on X11. Qt 6.8's
    // FFmpeg player says so, uncategorised, on a machine without sound: the game then plays silently.
    return message.contains(QLatin1String("The cached device pixel ratio value was stale")) ||
           message == QLatin1String("No audio device detected") ||
           message.contains(QLatin1String("does not support QWindow::requestActivate()"));
}

namespace {

int findAvUtil(dl_phdr_info* info, size_t, void* found) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libavutil.so")) return 0;
    *static_cast<std::string*>(found) = info->dlpi_name;
    return 1;
}

} // namespace

void QuietFFmpeg() {
    if (qEnvironmentVariableIsSet("QT_FFMPEG_DEBUG")) return;
    // Qt loads FFmpeg with its multimedia plugin, out of the program's own view of symbols: the
    // library is found among those loaded, and asked for by its own name.
    std::string path;
    dl_iterate_phdr(findAvUtil, &path);
    if (path.empty()) return;
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    // FFmpeg reports at its error level each video accelerator it tries and cannot set up, which on
    // most machines is all of them; a file the game cannot play ends its video through the player's
    // own error, which the game handles.
    constexpr int FatalOnly = 8; // AV_LOG_FATAL
    if (auto setLevel = reinterpret_cast<void (*)(int)>(dlsym(library, "av_log_set_level")))
        setLevel(FatalOnly);
    dlclose(library);
}

} // namespace ovs
