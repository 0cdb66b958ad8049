/*
 * Supplies the silent sound device used without the platform: starting and stopping do nothing,
 * and no file ever reports itself as playing.
 */
#include "media/SoundDevice.h"

namespace ovs {

namespace {

class NoSoundDevice final : public SoundDevice {
public:
    void Start(const QString&) override {}
    void Stop(const QString&) override {}
    bool IsPlaying(const QString&) const override { return false; }
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::makeDefault() {
    return std::make_unique<NoSoundDevice>();
}

} // namespace ovs
