/*
 * Supplies the players used without the platform: they show nothing, only remember the sound
 * switch, and end each file at once.
 */
#include "media/VideoPlayer.h"

#include "runtime/Scheduler.h"

#include <QPointer>

namespace ovs {

namespace {

class NoVideoPlayer final : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;

    QWidget* View() override { return nullptr; }
    void Prepare() override {}
    void setStretch(bool) override {}
    void Play(const QString&) override {
        // Ended is queued through the scheduler with a zero delay instead of being emitted inside
        // Play. The QPointer skips the signal if the player was deleted first.
        Scheduler::instance().after(0, [self = QPointer<NoVideoPlayer>(this)] {
            if (self) emit self->Ended();
        });
    }
    void Stop() override {}
    bool Sound() const override { return sound_; }
    void setSound(bool on) override { sound_ = on; }

private:
    bool sound_ = true;
};

class NoVideoPlayers final : public VideoPlayers {
public:
    VideoPlayer* Create(QWidget* parent) override { return new NoVideoPlayer(parent); }
};

} // namespace

std::unique_ptr<VideoPlayers> VideoPlayers::makeDefault() {
    return std::make_unique<NoVideoPlayers>();
}

} // namespace ovs
