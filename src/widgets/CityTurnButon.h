#pragma once

#include "runtime/Timer.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// The turning picture of the city: 101 frames, lostcity\TLC (0).ovs to TLC (100).ovs, one
// every 100 ms once loaded, from frame 1 on.
class CityTurnButon : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameCount = 101;
    static constexpr int FrameWidth = 305;  // 4575 twips
    static constexpr int FrameHeight = 300; // 4500 twips

    explicit CityTurnButon(QWidget* parent = nullptr);

    // Starts the animation at the control's full size; the first tick shows frame 1.
    void Load();

    // The number of the frame shown, 0 to 100 (0 also before the first tick).
    int Frame() const { return frame_; }
    // True when the frame shown had no readable picture and a drawn one stands in for it.
    bool FrameMissing() const { return missing_; }

    // The frame's file, relative to the program folder ("lostcity\TLC (7).ovs").
    static QString FramePath(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();

    Timer timer_;
    int frame_ = 0;
    bool missing_ = false;
    QPixmap picture_;
};

} // namespace ovs
