#pragma once

#include "engine/FrameRateSwitch.h"
#include "gate/GateScene.h"
#include "runtime/Timer.h"
#include "widgets/KitArt.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace ovs {

class GateDevice;

// The gate drawn from prepared pictures, the control GATE when the accelerated view is not used:
// the ring frame of the ring's position, the locked chevrons' overlays, the open wormhole, the
// shield, the frame rate and the error message. Every 10 ms it works out what the gate shows;
// only when that changed, and the view is on screen, does it compose a new picture and repaint (a
// hidden view composes when it is painted or its picture is asked for). Pictures are read once,
// on first use, and kept.
//
// On a scaled screen the layers are composed at the pictures' size as everywhere, and only the
// parts of them that changed are repainted (the turning ring, the water): scaled straight into the
// window's pixels as they are painted, the texts written over them at the screen's resolution.
class GateSoftwareView : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    static constexpr int FrameMs = 10;
    static constexpr int Size = 281;

    explicit GateSoftwareView(GateDevice& gate, QWidget* parent = nullptr);

    // Enabled (of OwnEnabled): whether frames are drawn (Tmr_Gate runs); off at creation. Off, the
    // view keeps showing what it showed last, the gate at rest at first. It takes no input, so
    // QWidget's Enabled can be the same switch.

    // One frame now, as Tmr_Gate draws it.
    void drawFrame();

    const GateScene& Scene() const { return shown_; }
    // The picture of what the gate shows.
    const QImage& Picture();
    // Frames drawn in the last measured second.
    int Fps() const { return counter_.Fps(); }
    // Pictures composed so far: at most one per change of what the gate shows.
    int Compositions() const { return compositions_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enabledChanged() override { Tmr_Gate.setEnabled(Enabled()); }

private:
    // The texts written over the pictures.
    struct Texts {
        QString fps;
        QString message;
        quint32 messageColor = 0;
        bool operator==(const Texts&) const = default;
    };

    // Composes the layers of shown_ when they are behind it: what to repaint.
    QRegion compose();
    void layPictures(QImage& picture);
    // On a scaled screen, what changed since the layers last composed: the squares that differ and
    // the texts' lines that changed or lie over them.
    QRegion changes();
    // The picture with its texts, at the pictures' size.
    const QImage& withTexts();
    void writeText(QPainter& p, const Texts& texts) const;
    Texts texts() const;
    const QImage& picture(const QString& file, bool keyedWhite);
    const QImage& shield();

    GateDevice& gate_;
    Timer Tmr_Gate;
    GateFrameCounter counter_;
    FrameRateSwitch fpsSwitch_;
    GateScene shown_;
    // The layers composed, then with the texts at the pictures' size (written when asked).
    QImage layers_;
    QImage picture_;
    bool textsBehind_ = true;
    // The layers and texts composed before, for what changed since, and the screen's scale then.
    QImage previousLayers_;
    Texts previousTexts_;
    qreal composedDpr_ = 0;
    bool pictureBehind_ = true;
    QHash<QString, QImage> pictures_;
    QImage shield_;
    bool shieldRead_ = false;
    int compositions_ = 0;
};

} // namespace ovs
