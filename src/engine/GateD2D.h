#pragma once

#include "engine/BromTypes.h"
#include "engine/FrameRateSwitch.h"
#include "engine/GateD2DState.h"
#include "engine/GateView.h"
#include "runtime/Timer.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>

namespace ovs {

class BromGraphics;

// The gate drawn by the engine's device (the "DirectX 8" choice): the ring, the turning water of an
// open wormhole, the shield fading in and out, the nine chevron lights and the 37 glyph highlights,
// each a full-size 281 x 281 texture laid over the ring, and the frame rate in the top-left corner
// when the settings ask for it. The gate device tells it what to show; the loading screen starts it.
//
// Frames are asked for by its two 1 ms timers, by every pass of a wait (Pause) while the gate runs,
// and by the gate device at each step of a spin. A frame is drawn only when what it shows changed,
// and at most once per display refresh, so that asking costs next to nothing.
class GateD2D : public QWidget, public GateView {
    Q_OBJECT
public:
    static constexpr int Size = 281;

    explicit GateD2D(QWidget* parent = nullptr);
    ~GateD2D() override;

    // Starts the device and loads the textures; true on success. When the device cannot start, the
    // player is told so; a texture that cannot be read fails silently. Until Init succeeds, frames
    // draw nothing.
    bool Init();
    // Lets go of the device; frames draw nothing afterwards.
    void Fin();

    void SetOpen(bool open) override;
    // The Rendering and DoubleRender timers on or off.
    void SetTimer(bool on);
    void SetDoubleRender(bool on);
    // One frame now, if anything shown changed since the last.
    void Rendering_Timer() override;

    bool pShield() const { return state_.Shield(); }
    void setPShield(bool shield);
    void SetShield(bool up) override { setPShield(up); }
    void pChevrons(int index, bool lit) {
        change([&] { state_.SetChevron(index, lit); });
    }
    bool pChevron(int index) const { return state_.Chevron(index); }
    void DessinChevron(int n) override {
        change([&] { state_.SetChevron(n, true); });
    }
    void EffacerChevron(int n) {
        change([&] { state_.SetChevron(n, false); });
    }
    void DessinGlyph(int n) override {
        change([&] { state_.SetGlyph(n, true); });
    }
    void EffacerGlyph(int n) override {
        change([&] { state_.SetGlyph(n, false); });
    }
    // Every glyph highlight and chevron light off.
    void Clear() override {
        change([&] { state_.Clear(); });
    }
    // Everything lit, drawn at once.
    void StartCalcul();
    // Lights the glyphs one by one every 100 ms, each fourth with its chevron: 3.7 s.
    void Lancement_Gate();

    // The frame timers: every millisecond while the gate moves by itself (the water of an open
    // wormhole, the shield fading) or a change waits to be drawn, once a second while it stands
    // still (the frame rate's text, when it is shown, is drawn again then).
    Timer Rendering;
    Timer DoubleRender;

    const GateD2DState& State() const { return state_; }
    // Frames drawn since Init.
    int FramesDrawn() const { return framesDrawn_; }
    // The shortest time between two frames, in microseconds of real time; one display refresh by
    // default, 0 draws at every request that shows a change.
    void setFramePacing(qint64 us) { pacingNs_ = us * 1000; }

private:
    bool loadResources();
    bool paced();
    void drawFrame(bool showFps);
    void restTimers(bool still);
    // A change of what the view shows: drawn at the next tick.
    template <class Change> void change(Change apply) {
        apply();
        if (ready_) restTimers(false);
    }
    // Hidden on purpose (the software view chosen), not merely not shown yet.
    bool putAway() const;

    QString folder_;
    BromGraphics* engine_ = nullptr;
    bool ready_ = false;
    bool drawing_ = false;
    GateD2DState state_;

    TextFont font_;
    SpriteSheet vortex_;
    TexturedLayer ring_;
    SpriteSheet shield_;
    std::array<int, GateD2DState::Chevrons + 1> chevronTextures_{};
    SpriteSheet chevronSheet_;
    std::array<int, GateD2DState::Glyphs + 1> glyphTextures_{};
    SpriteSheet glyphSheet_;

    FrameRateSwitch fpsSwitch_;
    QString fpsText_;
    int fpsShown_ = -1;

    QElapsedTimer pace_;
    qint64 pacingNs_ = -1; // -1: one display refresh
    qint64 refreshNs_ = 0;
    qint64 nextCheckNs_ = 0;
    bool drawnOnce_ = false;
    GateD2DState::Look shown_;
    bool fpsWasShown_ = false;
    qint64 lastFrameAt_ = 0;
    int framesDrawn_ = 0;
};

} // namespace ovs
