#include "media/QtSoundDevice.h"

#include "media/MediaBackend.h"
#include "runtime/Paths.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace ovs {

namespace {

// One QSoundEffect per file, made at its first play and kept (as the original kept a sound open
// after its first play). The effects belong to the application so that they go before it does.
class QtSoundDevice final : public SoundDevice {
public:
    void Start(const QString& file) override {
        if (QSoundEffect* effect = effectFor(file)) effect->play();
    }
    void Stop(const QString& file) override {
        if (QSoundEffect* effect = effects_.value(file)) effect->stop();
    }
    bool IsPlaying(const QString& file) const override {
        const QSoundEffect* effect = effects_.value(file);
        return effect && effect->isPlaying();
    }

private:
    QSoundEffect* effectFor(const QString& file) {
        if (QSoundEffect* effect = effects_.value(file)) return effect;
        if (!QCoreApplication::instance() || !audioAvailable()) return nullptr;
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(GamePath(file)));
        effects_.insert(file, effect);
        return effect;
    }

    // Asked once: a machine without an output device stays silent rather than logging every play.
    bool audioAvailable() {
        if (!checked_) {
            available_ = !QMediaDevices::audioOutputs().isEmpty();
            checked_ = true;
        }
        return available_;
    }

    QHash<QString, QPointer<QSoundEffect>> effects_;
    bool checked_ = false;
    bool available_ = false;
};

} // namespace

std::unique_ptr<SoundDevice> MakeQtSoundDevice() {
    PrepareMediaBackend();
    return std::make_unique<QtSoundDevice>();
}

} // namespace ovs
