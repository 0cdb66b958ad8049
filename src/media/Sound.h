#pragma once

#include "runtime/Files.h"
#include "runtime/Timer.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <utility>

namespace ovs {

// The main screen's sound effects. Callers name a sound by section and key of the sound list
// Config\Sound.ovss; the shield hum and the event horizon can be kept looping.
class Sound : public QWidget {
    Q_OBJECT
public:
    explicit Sound(QWidget* parent = nullptr);

    void Jouer_Shield();
    void Stop_Shield();
    void Jouer_Eau();
    void Stop_Eau();
    void PlayWav(const QString& cle, const QString& souscle);
    void StopWav(const QString& cle, const QString& souscle);
    bool Active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // The wave file of that key, relative to the program folder, or "" when there is none (no list,
    // no key, or no such file). Answers are kept until the sound list changes on disk.
    QString GetIniFile(const QString& cle, const QString& souscle) const;

    // Re-play the loops every 100 ms while on.
    Timer Tmr_shield;
    Timer tmr_eau;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startLoop(Timer& loop);
    void stopLoop(Timer& loop, const QString& key);

    bool active_ = true;
    QString CheminIni;
    // The loops ask every tick: one status call on the list tells whether the kept answers still hold.
    mutable FileStamp listStamp_;
    mutable QHash<std::pair<QString, QString>, QString> files_;
};

} // namespace ovs
