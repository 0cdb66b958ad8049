#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace ovs {

// The video screen's player: plays one file inside its view and reports the end of playback.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Where the picture shows; the screen places it. Null for a player that shows nothing.
    virtual QWidget* View() = 0;
    // Gets ready for a new file: anything playing stops.
    virtual void Prepare() = 0;
    // True: the picture fills the whole view.
    virtual void setStretch(bool stretch) = 0;
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    // The sound switch: false mutes the video's sound.
    virtual bool Sound() const = 0;
    virtual void setSound(bool on) = 0;

signals:
    // The file has played to its end, or cannot be played at all.
    void Ended();
};

// Makes the player of each video screen; tests install a scripted one.
class VideoPlayers {
public:
    virtual ~VideoPlayers() = default;
    // A player owned by `parent`, its view a child of `parent`.
    virtual VideoPlayer* Create(QWidget* parent) = 0;

    // Without the platform: players that show nothing and end at once, as for a file that cannot
    // be played.
    static std::unique_ptr<VideoPlayers> makeDefault();
};

} // namespace ovs
