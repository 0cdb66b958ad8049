#pragma once

#include "gate/DialPorts.h"
#include "runtime/Timer.h"

#include <QObject>

namespace ovs {

// What the clock HORLOGE knows, without pixels: seconds, minutes and hours counted up once a
// second while enabled, and the text it shows ("00:38:00").
class WormholeClock : public QObject, public DialClock {
    Q_OBJECT
public:
    explicit WormholeClock(QObject* parent = nullptr);

    QString Heure() const { return QString::number(hours_); }
    void setHeure(const QString& value);
    QString Minute() const override { return QString::number(minutes_); }
    void setMinute(const QString& value);
    QString Seconde() const { return QString::number(seconds_); }
    void setSeconde(const QString& value);

    bool Enabled() const override { return TimerH.Enabled(); }
    void setEnabled(bool enabled) override { TimerH.setEnabled(enabled); }
    int Interval() const { return TimerH.Interval(); }
    void setInterval(int ms) override { TimerH.setInterval(ms); }

    // The text shown. Writing it replaces the text only, until the next refresh.
    QString Time() const { return caption_; }
    void setTime(const QString& text);

    void UserControl_Initialize() override;

signals:
    // Once a second while enabled, after the count and the text have moved on.
    void TimeChange();
    // The text shown changed.
    void CaptionChanged(const QString& caption);

private:
    void tick();
    void refresh();

    Timer TimerH;
    int seconds_ = 0;
    int minutes_ = 0;
    int hours_ = 0;
    QString caption_ = QStringLiteral("00:00:00");
};

} // namespace ovs
