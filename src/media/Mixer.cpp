/*
 * Supplies the mixer used without the platform, acting as a machine with no sound card: no control
 * is found, reads give 0 and writes fail.
 */
#include "media/Mixer.h"

namespace ovs {

namespace {

class NoMixer final : public Mixer {
public:
    bool FindControl(ControlType, Control&) override { return false; }
    long ReadControl(const Control&) override { return 0; }
    bool WriteControl(const Control&, long) override { return false; }
};

} // namespace

std::unique_ptr<Mixer> Mixer::makeDefault() {
    return std::make_unique<NoMixer>();
}

} // namespace ovs
