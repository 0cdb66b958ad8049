#pragma once

namespace ovs {

// What a view of the gate ring is told by the gate device. Every view gets every call, whichever
// one is on screen; a view that is not drawing only keeps the state for later.
//
// Glyph highlight slots are 1 to 37 (ring position + 2 while a chevron spins, one per step of an
// incoming activation); chevrons are 1 to 9. A view ignores numbers outside those ranges.
class GateView {
public:
    virtual ~GateView() = default;

    virtual void DessinGlyph(int slot) = 0;
    virtual void EffacerGlyph(int slot) = 0;
    virtual void DessinChevron(int chevron) = 0;
    // Shows (true) or hides (false) the open wormhole.
    virtual void SetOpen(bool open) = 0;
    // Puts out every glyph highlight and every chevron light.
    virtual void Clear() = 0;
    // The shield went up (true) or down (false), whoever moved it.
    virtual void SetShield(bool up) = 0;
    // Draws a frame now: the device calls it at every step of a spin or an activation.
    virtual void Rendering_Timer() = 0;
};

} // namespace ovs
