#pragma once

#include <QString>
#include <memory>

namespace ovs {

// Plays the game's wave files, named relative to the program folder, in the background. Any failure
// (no audio device, a file it cannot read) is silence: the game never waits on a sound.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Plays the file from its beginning.
    virtual void Start(const QString& file) = 0;
    virtual void Stop(const QString& file) = 0;
    virtual bool IsPlaying(const QString& file) const = 0;

    // Without the platform: silence.
    static std::unique_ptr<SoundDevice> makeDefault();
};

} // namespace ovs
