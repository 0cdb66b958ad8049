/*
 * Stands in for video players during tests. A ScriptedVideos object registers itself through
 * Seam<VideoPlayers>::Scoped for as long as it lives, and makes a ScriptedPlayer for each Create,
 * remembering the newest in `last`. Every player appends what it is asked to the factory's shared
 * `log`. When `endAfterMs` was set at creation, a player emits Ended that many milliseconds of
 * scheduler time after each Play.
 */
#pragma once

#include "media/VideoPlayer.h"
#include "runtime/Scheduler.h"
#include "runtime/Seam.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace ovs::test {

// A player that shows an empty view, logs what it is asked, and reports its end `endAfterMs` of
// virtual time after a play (never, when unset).
class ScriptedPlayer : public VideoPlayer {
public:
    ScriptedPlayer(QWidget* parent, QStringList& log, std::optional<qint64> endAfterMs)
        : VideoPlayer(parent), view_(new QWidget(parent)), log_(log), endAfterMs_(endAfterMs) {}

    QWidget* View() override { return view_; }
    void Prepare() override { log_ << QStringLiteral("prepare"); }
    void setStretch(bool stretch) override { log_ << QStringLiteral("stretch %1").arg(stretch); }
    void Play(const QString& path) override {
        log_ << QStringLiteral("play ") + path;
        if (!endAfterMs_) return;
        // The QPointer capture lets a player destroyed before the scheduled time skip the signal
        // instead of emitting through a dangling pointer.
        Scheduler::instance().after(*endAfterMs_, [self = QPointer<ScriptedPlayer>(this)] {
            if (self) emit self->Ended();
        });
    }
    void Stop() override { log_ << QStringLiteral("stop"); }
    bool Sound() const override { return sound_; }
    void setSound(bool on) override { sound_ = on; }

private:
    QWidget* view_;
    // A reference into the factory's log, so the factory must outlive every player it creates.
    QStringList& log_;
    std::optional<qint64> endAfterMs_;
    bool sound_ = true;
};

class ScriptedVideos : public VideoPlayers {
public:
    ScriptedVideos() : scope_(*this) {}

    VideoPlayer* Create(QWidget* parent) override {
        // endAfterMs is copied here, so changing it later affects only players created afterwards.
        auto* player = new ScriptedPlayer(parent, log, endAfterMs);
        last = player;
        return player;
    }

    std::optional<qint64> endAfterMs;
    QStringList log;
    // Reads null once that player is destroyed.
    QPointer<ScriptedPlayer> last;

private:
    Seam<VideoPlayers>::Scoped scope_;
};

} // namespace ovs::test
