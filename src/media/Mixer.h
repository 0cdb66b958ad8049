#pragma once

#include <memory>

namespace ovs {

// The machine's master output: the mixer of the default sound card, its "Master" line.
class Mixer {
public:
    enum class ControlType { Volume, Mute };

    // One control of the line. Values run from 0 to `maximum`; the mute control reads 1 when muted.
    struct Control {
        ControlType type = ControlType::Volume;
        long maximum = 0;
    };

    virtual ~Mixer() = default;

    // False when the machine has no such control (no card, no master line).
    virtual bool FindControl(ControlType type, Control& control) = 0;
    // The control's value, one value for all channels; 0 when it cannot be read.
    virtual long ReadControl(const Control& control) = 0;
    // Sets every channel; false on failure.
    virtual bool WriteControl(const Control& control, long value) = 0;

    // Without the platform: a machine with no sound card.
    static std::unique_ptr<Mixer> makeDefault();
};

} // namespace ovs
