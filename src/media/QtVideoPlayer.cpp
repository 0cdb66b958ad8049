#include "media/QtVideoPlayer.h"

#include "media/MediaBackend.h"
#include "media/TerminalChatter.h"
#include "media/VideoFrameImage.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace ovs {

namespace {

// Draws the player's frames itself. A QVideoWidget lives in a native child window that GStreamer
// waits on; placed inside another window it can leave a video stuck after a second or two. Frames
// painted by a plain widget never hold the player back.
class VideoView final : public QWidget {
public:
    explicit VideoView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            picture_ = VideoFrameImage(frame);
            update();
        });
    }

    void clear() {
        picture_ = QImage();
        update();
    }

    QVideoSink sink;
    bool stretch = true;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (picture_.isNull()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QRect target = rect();
        if (!stretch) {
            const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
            target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        }
        painter.drawImage(target, picture_);
    }

private:
    QImage picture_;
};

// QMediaPlayer with GStreamer underneath.
class QtVideoPlayer final : public VideoPlayer {
public:
    explicit QtVideoPlayer(QWidget* parent) : VideoPlayer(parent), view_(new VideoView(parent)) {
        player_.setParent(this);
        QuietFFmpeg(); // the player has started the multimedia layer
        player_.setVideoSink(&view_->sink);
        // GStreamer holds the whole file back when its sound has nowhere to go, so the player always
        // gets an output, even on a machine without a sound device (it then plays silently).
        audio_ = new QAudioOutput(this);
        player_.setAudioOutput(audio_);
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
        view_->clear();
    }
    void setStretch(bool stretch) override {
        view_->stretch = stretch;
        view_->update();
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
        audio_->setMuted(!on);
    }

private:
    // One end for each file played.
    void finish() {
        if (!playing_) return;
        playing_ = false;
        emit Ended();
    }

    VideoView* view_;
    QMediaPlayer player_;
    QAudioOutput* audio_;
    bool sound_ = true;
    bool playing_ = false;
};

class QtVideoPlayers final : public VideoPlayers {
public:
    VideoPlayer* Create(QWidget* parent) override { return new QtVideoPlayer(parent); }
};

} // namespace

std::unique_ptr<VideoPlayers> MakeQtVideoPlayers() {
    PrepareMediaBackend();
    return std::make_unique<QtVideoPlayers>();
}

} // namespace ovs
