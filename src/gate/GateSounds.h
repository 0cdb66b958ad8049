#pragma once

#include <QString>

namespace ovs {

// The sound effects the gate asks for, named by section and key of the sound list ("GATE"/"CH1"),
// plus the two loops: the event horizon's water and the shield's hum.
class GateSounds {
public:
    virtual ~GateSounds() = default;

    virtual void PlayWav(const QString& section, const QString& key) = 0;
    virtual void StopWav(const QString& section, const QString& key) = 0;
    virtual void Jouer_Eau() = 0;
    virtual void Stop_Eau() = 0;
    virtual void Jouer_Shield() = 0;
    virtual void Stop_Shield() = 0;
};

} // namespace ovs
