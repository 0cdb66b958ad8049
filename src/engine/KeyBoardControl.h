#pragma once

#include "runtime/Timer.h"

#include <QString>
#include <QWidget>

namespace ovs {

// The screens' keyboard watcher: while Surveillance is on it reads the held keys every 30 ms and
// raises KeyPress with their names whenever the set changes, the change to no key included.
class KeyBoardControl : public QWidget {
    Q_OBJECT
public:
    explicit KeyBoardControl(QWidget* parent = nullptr);
    ~KeyBoardControl() override;

    bool Surveillance() const { return KBCTimer.Enabled(); }
    // Switching on reads the keys held from now on, as a freshly acquired keyboard would.
    void setSurveillance(bool on);

    Timer KBCTimer;

signals:
    // " [Touche_F1]", " [Touche_CtrlG] [Touche_A]", or "" once every key is up.
    void KeyPress(const QString& keys);

private:
    void poll();

    QString lastKeys_;
};

} // namespace ovs
