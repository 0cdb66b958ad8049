#pragma once

#include "gate/WormholeClock.h"

#include <QWidget>

class QLabel;

namespace ovs {

// The wormhole clock as the gate panel shows it: green seven-segment digits on black, centred.
// The counting is its WormholeClock's.
class HORLOGE : public QWidget {
    Q_OBJECT
public:
    explicit HORLOGE(QWidget* parent = nullptr);

    WormholeClock& clock() { return clock_; }

    bool Enabled() const { return clock_.Enabled(); }
    void setEnabled(bool enabled) { clock_.setEnabled(enabled); }
    QString Minute() const { return clock_.Minute(); }
    QString Time() const { return clock_.Time(); }
    void UserControl_Initialize() { clock_.UserControl_Initialize(); }

    QLabel* timi() const { return timi_; }

private:
    WormholeClock clock_;
    QLabel* timi_ = nullptr;
};

} // namespace ovs
