#include "media/VideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace ovs {

namespace {

// QMediaPlayer (GStreamer underneath) drawing into a QVideoWidget. Without an audio device the
// picture plays alone.
class QtVideoPlayer final : public VideoPlayer {
public:
    explicit QtVideoPlayer(QWidget* parent) : VideoPlayer(parent), view_(new QVideoWidget(parent)) {
        player_.setParent(this);
        player_.setVideoOutput(view_);
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            audio_ = new QAudioOutput(this);
            player_.setAudioOutput(audio_);
        }
        view_->setStyleSheet(QStringLiteral("background: black;"));
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) finish();
        });
        // A file that cannot be played ends at once rather than leaving a black screen open.
        connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError) finish();
        });
    }

    QWidget* View() override { return view_; }
    void Prepare() override {
        playing_ = false;
        player_.stop();
        player_.setSource(QUrl());
    }
    void setStretch(bool stretch) override {
        view_->setAspectRatioMode(stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    }
    void Play(const QString& path) override {
        playing_ = true;
        player_.setSource(QUrl::fromLocalFile(path));
        player_.play();
    }
    void Stop() override {
        playing_ = false;
        player_.stop();
    }
    bool Sound() const override { return sound_; }
    void setSound(bool on) override {
        sound_ = on;
        if (audio_) audio_->setMuted(!on);
    }

private:
    // One end for each file played.
    void finish() {
        if (!playing_) return;
        playing_ = false;
        emit Ended();
    }

    QVideoWidget* view_;
    QMediaPlayer player_;
    QAudioOutput* audio_ = nullptr;
    bool sound_ = true;
    bool playing_ = false;
};

class QtVideoPlayers final : public VideoPlayers {
public:
    VideoPlayer* Create(QWidget* parent) override { return new QtVideoPlayer(parent); }
};

} // namespace

std::unique_ptr<VideoPlayers> VideoPlayers::makeDefault() { return std::make_unique<QtVideoPlayers>(); }

} // namespace ovs
