/*
 * Rebuilds the settings path, and forgets the cached answer, only when the program folder changes.
 * The key is read again only when the file's stamp differs from the last one seen.
 */
#include "engine/FrameRateSwitch.h"

#include "runtime/Module_Ini.h"
#include "runtime/Paths.h"

namespace ovs {

bool FrameRateSwitch::On() {
    const QString folder = ProgramFolder();
    if (folder != folder_) {
        folder_ = folder;
        path_ = NativePath(folder + QStringLiteral("\\Config\\OVS.ovss"));
        known_ = false;
    }
    const FileStamp stamp = StampOf(path_);
    if (known_ && stamp == stamp_) return on_;
    stamp_ = stamp;
    known_ = true;
    on_ = IniGetInt(QStringLiteral("GATE"), QStringLiteral("FPS"), 0, path_) == 1;
    return on_;
}

} // namespace ovs
