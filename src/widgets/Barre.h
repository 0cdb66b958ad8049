#pragma once

#include "runtime/Timer.h"
#include "widgets/KitArt.h"
#include "widgets/KitLogic.h"

#include <QWidget>

namespace ovs {

// The animated bars: a long strip that sweeps to and fro, 100 twips every 15 ms, behind a frame
// of fixed thickness. BarreH runs along its width, BarreV along its height.
class Barre : public QWidget {
    Q_OBJECT
public:
    // Back to the start, heading towards the far end, and running or stopped.
    void setTEnabled(bool enabled);

    bool Sweeping() const { return timer_.Enabled(); }
    // Position of the strip's start against the frame's, in twips (0 down to about -45000).
    int StripPosition() const { return strip_.position(); }
    int Direction() const { return strip_.direction(); }

    // The strip picture lying along its length, or a drawn one when it is missing.
    static QPixmap StripPicture();

protected:
    Barre(Qt::Orientation orientation, int thickness, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    int frameLength() const;

    Qt::Orientation orientation_;
    SweepStrip strip_;
    Timer timer_;
    KeptPicture picture_;
};

class BarreH : public Barre {
    Q_OBJECT
public:
    explicit BarreH(QWidget* parent = nullptr);
};

class BarreV : public Barre {
    Q_OBJECT
public:
    explicit BarreV(QWidget* parent = nullptr);
};

} // namespace ovs
