#include "gate/DialDeviceAnimation.h"

#include "runtime/mod_dodo.h"

#include <algorithm>

namespace ovs {

QPointF DialDeviceAnimation::SlotCentre(int k) {
    // Stored in twips, 15 to a pixel.
    static constexpr QPointF slotTwips[SlotCount] = {{4800, 1410}, {4800, 2190}, {3990, 2820},
                                                     {3150, 2190}, {3150, 1380}, {3960, 735}};
    return slotTwips[std::clamp(k, 1, SlotCount) - 1] / 15.0;
}

void DialDeviceAnimation::UserControl_Initialize() {
    ++generation_;
    count_ = 1;
    canvas_.resetBackground();
}

void DialDeviceAnimation::EngageGate(qint16 n) {
    canvas_.drawGlyph(n, true, Centre, StartDivisor);
}

bool DialDeviceAnimation::frame(int n, bool bright, QPointF centre, double divisor, int generation) {
    Pause(FrameMs);
    if (generation != generation_) return false;
    canvas_.drawGlyph(n, bright, centre, divisor);
    return true;
}

void DialDeviceAnimation::loadchevron(qint16 n) {
    if (count_ > SlotCount) {
        EngageGate(n);
        return;
    }
    const int generation = generation_;
    canvas_.saveScratch();

    // Out of the centre: ten frames from x = 88 towards 171.
    const double step = (SlideEnd.x() - Centre.x()) / 10;
    for (double x = Centre.x(); x <= SlideEnd.x(); x += step) {
        if (count_ > SlotCount) {
            // Another glyph took the sixth slot meanwhile: this one is the seventh.
            EngageGate(n);
            return;
        }
        if (!frame(n, false, QPointF(x, Centre.y()), StartDivisor, generation)) return;
    }

    // Into the slot, taken now so that a glyph arriving meanwhile flies to the next one.
    if (count_ > SlotCount) {
        EngageGate(n);
        return;
    }
    const QPointF target = SlotCentre(count_);
    ++count_;
    for (int i = 1; i <= FlightFrames; ++i) {
        const double f = double(i) / FlightFrames;
        const QPointF centre = SlideEnd + f * (target - SlideEnd);
        if (!frame(n, i == FlightFrames, centre, StartDivisor + f * 0.5, generation)) return;
    }
    canvas_.keepGlyph();
}

} // namespace ovs
