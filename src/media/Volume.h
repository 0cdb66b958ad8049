#pragma once

#include "media/Mixer.h"
#include "runtime/Timer.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace ovs {

// The master volume slider of the sound settings, in percent of the mixer's range. It keeps no
// setting of its own: it shows the mixer at start and writes to it when the player moves it.
class Volume : public QWidget {
    Q_OBJECT
public:
    explicit Volume(QWidget* parent = nullptr);

    // Keeps the slider following the mixer (every 100 ms) while on. Off at start.
    void setEna(bool on) { Timer1.setEnabled(on); }

    QSlider* Slider1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* focis = nullptr; // out of sight; takes the focus off the slider after a move
    Timer Timer1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Slider1_Change();
    void Timer1_Timer();
    void showPercent(long percent);
    void setSliderQuietly(int value);

    Mixer::Control volume_;
    Mixer::Control mute_;
    bool hasVolume_ = false;
    bool hasMute_ = false;
};

} // namespace ovs
