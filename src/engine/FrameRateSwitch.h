#pragma once

#include "runtime/Files.h"

#include <QString>

namespace ovs {

// The gate views' frame-rate switch, key "FPS" of section "GATE" of Config\OVS.ovss: on when it
// reads 1. The views ask at every frame; the settings are read again only when the file changed,
// so that a frame costs one status call and an edit still shows at the very next frame.
class FrameRateSwitch {
public:
    bool On();

private:
    QString folder_;
    QString path_;
    FileStamp stamp_;
    bool known_ = false;
    bool on_ = false;
};

} // namespace ovs
