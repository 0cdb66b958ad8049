#pragma once

#include "gate/DialPorts.h"

#include <QPointF>

namespace ovs {

// Where the dial device draws. The picture has a background (the clean device and the glyphs that
// have landed) and one glyph drawn over it.
class DialDeviceCanvas {
public:
    virtual ~DialDeviceCanvas() = default;
    // Background back to the clean device.
    virtual void resetBackground() = 0;
    // Keeps a copy of the background in the scratch file before a glyph moves.
    virtual void saveScratch() = 0;
    // Drops the glyph drawn over the background and draws glyph picture n (1 to 36), dim or
    // bright, centred at `centre`, at its picture's size divided by `divisor`.
    virtual void drawGlyph(int n, bool bright, QPointF centre, double divisor) = 0;
    // What is shown becomes the background: the glyph stays.
    virtual void keepGlyph() = 0;
};

// The dial device glyph_dhd without pixels: each locked glyph slides out of the device's centre,
// then flies to the next of six slots while it shrinks, and stays there; the seventh is drawn in
// the centre. Frames let other events run, so a reset or another glyph can come in mid-flight.
class DialDeviceAnimation : public DialDisplay {
public:
    static constexpr int SlotCount = 6;
    static constexpr int FrameMs = 15;
    static constexpr int FlightFrames = 30;
    static constexpr QPointF Centre{88, 71};
    static constexpr QPointF SlideEnd{171, 71};
    static constexpr double StartDivisor = 1.5;

    explicit DialDeviceAnimation(DialDeviceCanvas& canvas) : canvas_(canvas) {}

    void loadchevron(qint16 n) override;
    void UserControl_Initialize() override;
    // Draws glyph picture n in the centre, over the background.
    void EngageGate(qint16 n);

    // The slot the next glyph flies to, 1 to 6; 7 once all six are taken.
    int Count() const { return count_; }
    // Where slot k (1 to 6) centres its glyph, in pixels.
    static QPointF SlotCentre(int k);

private:
    // One frame: a wait that lets events run, then the glyph drawn unless the device was reset
    // meanwhile. False when the flight must stop there.
    bool frame(int n, bool bright, QPointF centre, double divisor, int generation);

    DialDeviceCanvas& canvas_;
    int count_ = 1;
    // Moves on at every reset; a flight that sees it change gives up.
    int generation_ = 0;
};

} // namespace ovs
