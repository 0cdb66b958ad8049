#pragma once

#include "media/SoundDevice.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"

#include <QHash>
#include <QStringList>

namespace ovs::test {

// Plays nothing: logs "start <file> @<ms>" and "stop <file> @<ms>" and lets each sound last
// `lengthMs` on the virtual clock.
class RecordingSounds : public SoundDevice {
public:
    RecordingSounds() : scope_(*this) {}

    void Start(const QString& file) override {
        log << QStringLiteral("start %1 @%2").arg(file).arg(now());
        endsAt_[file] = now() + lengthMs;
    }
    void Stop(const QString& file) override {
        log << QStringLiteral("stop %1 @%2").arg(file).arg(now());
        endsAt_.remove(file);
    }
    bool IsPlaying(const QString& file) const override {
        return endsAt_.contains(file) && now() < endsAt_.value(file);
    }

    qint64 lengthMs = 1000;
    QStringList log;

private:
    static qint64 now() { return Scheduler::instance().now(); }
    QHash<QString, qint64> endsAt_;
    Seam<SoundDevice>::Scoped scope_;
};

} // namespace ovs::test
