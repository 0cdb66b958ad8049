#pragma once

#include "runtime/Scheduler.h"
#include "selfdestruct/SelfDestructConsole.h"

#include <QStringList>

namespace ovs::test {

// The main screen as the console sees it: a switch for the self-destruct system's power, and a
// record of every call, sounds with their time.
class RecordingHost : public SelfDestructHost {
public:
    bool SelfDestructPowered() override { return powered; }
    void ShowEnergyPanel() override { calls << QStringLiteral("energy panel"); }
    void DisableInput() override { calls << QStringLiteral("input off"); }
    void Active_Auto_Destruction() override { calls << QStringLiteral("safeties off"); }
    void PlayWav(const QString& cle, const QString& souscle) override {
        calls << QStringLiteral("sound %1/%2 @%3").arg(cle, souscle).arg(Scheduler::instance().now());
    }

    bool powered = true;
    QStringList calls;
};

} // namespace ovs::test
