#pragma once

#include "runtime/Timer.h"

#include <QString>
#include <QWidget>

namespace ovs {

// The screens' keyboard watcher: while Surveillance is on it reads the held keys every 30 ms and
// raises KeyPress with their names whenever the set changes, the change to no key included. While
// no key moves it sleeps, and a key that moves wakes it for the read it would have made next.
class KeyBoardControl : public QWidget {
    Q_OBJECT
public:
    explicit KeyBoardControl(QWidget* parent = nullptr);
    ~KeyBoardControl() override;

    bool Surveillance() const { return watching_; }
    // Switching on reads the keys held from now on, as a freshly acquired keyboard would.
    void setSurveillance(bool on);

    Timer KBCTimer;

signals:
    // " [Touche_F1]", " [Touche_CtrlG] [Touche_A]", or "" once every key is up.
    void KeyPress(const QString& keys);

private:
    void poll();
    void keysChanged();

    QString lastKeys_;
    bool watching_ = false;
    // Asleep (watching with the timer stopped): the time of the read it would make next.
    qint64 nextRead_ = 0;
    int follower_ = 0;
};

} // namespace ovs
