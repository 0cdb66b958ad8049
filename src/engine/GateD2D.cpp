/*
 * Draws the gate through the BromGraphics engine from a GateD2DState. Init starts the device and
 * loads the textures. The setters change the state through change(), which wakes the timers, and
 * Rendering_Timer decides whether a frame is due. A frame is due only after Init succeeded,
 * outside another frame, while the view is not put away, when pacing allows, and when the look,
 * the switch or the rate text differs from what was last drawn.
 */
#include "engine/GateD2D.h"

#include "engine/BromGraphics.h"
#include "runtime/Dialogs.h"
#include "runtime/Paths.h"
#include "runtime/Seam.h"
#include "runtime/mod_dodo.h"

#include <QScreen>
#include <algorithm>

namespace ovs {

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Magenta = 0xFF00FF;
constexpr quint32 Black = 0x000000;
constexpr int LaunchStepMs = 100;
constexpr qint64 NsPerSecond = 1000000000;
// A gate standing still is looked at once a second: the frame rate's text, when shown, is drawn
// again then.
constexpr int RateRefreshMs = 1000;

// The view that waits keep drawing; the last one made.
GateD2D* steppedView = nullptr;

} // namespace

GateD2D::GateD2D(QWidget* parent) : QWidget(parent), folder_(ProgramFolder() + QStringLiteral("\\OrbaLune")) {
    setObjectName(QStringLiteral("GateD2D"));
    resize(Size, Size);
    Rendering.setInterval(1);
    DoubleRender.setInterval(1);
    connect(&Rendering, &Timer::tick, this, &GateD2D::Rendering_Timer);
    connect(&DoubleRender, &Timer::tick, this, &GateD2D::Rendering_Timer);
    // Only the newest view is stepped by the waits. The destructor clears the step only if it is
    // still this view, so destroying an older view leaves the newer one stepped.
    steppedView = this;
    SetGateFrameStep([this] { Rendering_Timer(); });
}

GateD2D::~GateD2D() {
    if (steppedView == this) {
        steppedView = nullptr;
        SetGateFrameStep({});
    }
}

bool GateD2D::Init() {
    ready_ = false;
    engine_ = &Seam<BromGraphics>::get();
    if (!engine_->D3DInit(this, width(), height(), false)) {
        MsgBox(tr("Impossible d'initialiser le contorle : RuzaD"), MsgIcon::Error, tr("Erreur"));
        return false;
    }
    if (!loadResources()) return false;
    state_.Start(GetTickCount());
    // A rate under 24 Hz, or no screen, counts as 60 Hz. At 60 Hz a frame is 16,666,666 ns; at 144
    // Hz it is 6,944,444 ns.
    const qreal refresh = screen() ? screen()->refreshRate() : 0;
    refreshNs_ = qint64(NsPerSecond / (refresh >= 24 ? refresh : 60));
    pace_.start();
    nextCheckNs_ = 0;
    drawnOnce_ = false;
    ready_ = true;
    return true;
}

// Loading stops at the first texture that fails, leaving the later ones at 0. Each numbered set
// also gets a sheet loaded from its first file keyed on black, and drawFrame draws every lit item
// with that sheet plus its own texture number.
bool GateD2D::loadResources() {
    BromGraphics& e = *engine_;
    const auto file = [this](const QString& name) { return folder_ + QLatin1Char('\\') + name; };
    font_ = e.CreateTextFont(QStringLiteral("MS Sans Serif"), White, 12, true, false, false);
    vortex_ = e.LoadSpriteSheet(file(QStringLiteral("Vortex.tga")), 562, 1967, true, Magenta, 7, 2, 0);
    ring_ = e.LoadLayer(file(QStringLiteral("Orbalune.tga")), Size, Size);
    shield_ = e.LoadSpriteSheet(file(QStringLiteral("Shield.tga")), Size, Size, true, Magenta, 1, 1, 0);
    bool ok = font_.font && vortex_.texture && ring_.texture && shield_.texture;
    for (int n = 1; ok && n <= GateD2DState::Chevrons; ++n) {
        chevronTextures_[n] =
            e.LoadTexture(file(QStringLiteral("Chevron\\Ch%1.tga").arg(n)), Size, Size, true, Magenta);
        ok = chevronTextures_[n] != 0;
    }
    if (!ok) return false;
    chevronSheet_ =
        e.LoadSpriteSheet(file(QStringLiteral("Chevron\\Ch1.tga")), Size, Size, true, Black, 1, 1, 0);
    ok = chevronSheet_.texture != 0;
    for (int n = 1; ok && n <= GateD2DState::Glyphs; ++n) {
        glyphTextures_[n] =
            e.LoadTexture(file(QStringLiteral("Glyph\\(%1).tga").arg(n)), Size, Size, true, Black);
        ok = glyphTextures_[n] != 0;
    }
    if (!ok) return false;
    glyphSheet_ = e.LoadSpriteSheet(file(QStringLiteral("Glyph\\(1).tga")), Size, Size, true, Black, 1, 1, 0);
    return glyphSheet_.texture != 0;
}

void GateD2D::Fin() {
    ready_ = false;
    if (engine_) engine_->D3DShutdown();
}

void GateD2D::SetOpen(bool open) {
    change([&] { state_.SetOpen(open); });
}

void GateD2D::SetTimer(bool on) {
    Rendering.setEnabled(on);
}

void GateD2D::SetDoubleRender(bool on) {
    DoubleRender.setEnabled(on);
}

void GateD2D::setPShield(bool shield) {
    change([&] { state_.SetShield(shield, GetTickCount()); });
}

bool GateD2D::paced() {
    const qint64 pacing = pacingNs_ < 0 ? refreshNs_ : pacingNs_;
    if (pacing <= 0) return true;
    const qint64 now = pace_.nsecsElapsed();
    // Example with a pace of 16.67 ms from 0: a call at 5 ms passes and sets 16.67, a call at 10
    // ms is refused, and one at 20 ms passes and sets 33.33. A call at 100 ms is more than a pace
    // late, so it sets 116.67.
    if (now < nextCheckNs_) return false;
    // Keep to the refresh's own beat; after a long gap, start a new one.
    nextCheckNs_ = now - nextCheckNs_ > pacing ? now + pacing : nextCheckNs_ + pacing;
    return true;
}

void GateD2D::Rendering_Timer() {
    // A frame asked for inside a frame (a timer inside a wait) is dropped; a view put away for the
    // software one draws nothing.
    if (!ready_ || drawing_ || putAway() || !paced()) return;
    state_.Advance(GetTickCount());
    const bool showFps = fpsSwitch_.On();
    const bool still = !state_.Moving();
    // The timers slow to once a second as soon as nothing moves; a change() sets them back to
    // every millisecond.
    restTimers(still);
    // The frame rate shown is a frame's text like any other: it is drawn again with the frames
    // the gate's changes ask for, and once a second while the gate stands still.
    const bool rateDue = showFps && (still || GetTickCount() - lastFrameAt_ >= RateRefreshMs);
    // While the gate is still, rateDue is true at every tick, which the slowed timers make once a
    // second. While it moves, the rate alone forces a frame only after a second without one.
    if (drawnOnce_ && showFps == fpsWasShown_ && !rateDue && state_.look() == shown_) return;
    drawFrame(showFps);
}

bool GateD2D::putAway() const {
    // The attribute is set once show or hide was called explicitly, so a view that simply has not
    // been shown yet still draws.
    return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void GateD2D::restTimers(bool still) {
    const int interval = still ? RateRefreshMs : 1;
    Rendering.setInterval(interval);
    DoubleRender.setInterval(interval);
}

void GateD2D::drawFrame(bool showFps) {
    drawing_ = true;
    BromGraphics& e = *engine_;
    const GateD2DState::Look look = state_.look();
    e.D3DBeginFrame();
    e.DrawLayer(ring_, 0, 0);
    if (look.open)
        e.DrawSprite(vortex_, 0, 0, look.vortexColumn, look.vortexRow, 100, 100, White, 100, 0, 0, 0);
    if (look.shieldAlpha > 0) e.DrawSprite(shield_, 0, 0, 1, 1, 100, 100, White, look.shieldAlpha, 0, 0, 0);
    for (int n = 1; n <= GateD2DState::Chevrons; ++n)
        if (look.chevrons[n])
            e.DrawSprite(chevronSheet_, 0, 0, 1, 1, 100, 100, White, 100, 0, 0, 0, chevronTextures_[n]);
    for (int n = 1; n <= GateD2DState::Glyphs; ++n)
        if (look.glyphs[n])
            e.DrawSprite(glyphSheet_, 0, 0, 1, 1, 100, 100, White, 100, 0, 0, 0, glyphTextures_[n]);
    // The rate goes over everything, so that it reads.
    if (showFps) {
        // The text is rebuilt only when the engine's rate changes; fpsShown_ starts at -1, so the
        // first frame that shows it builds it.
        if (e.FrameRate() != fpsShown_) {
            fpsShown_ = e.FrameRate();
            fpsText_ = tr("Framerate : ") + QString::number(fpsShown_);
        }
        e.DrawTextBox(font_, fpsText_, 0, 0, 150, 20, 0);
    }
    e.D3DEndFrame();
    // Recorded only after the frame is finished; Rendering_Timer compares the next look with this
    // one.
    shown_ = look;
    fpsWasShown_ = showFps;
    lastFrameAt_ = GetTickCount();
    drawnOnce_ = true;
    ++framesDrawn_;
    drawing_ = false;
}

// The state changes even before Init. The draw skips pacing and the unchanged-look check, and the
// timers are not woken.
void GateD2D::StartCalcul() {
    state_.LightAll();
    if (!ready_ || drawing_) return;
    state_.Advance(GetTickCount());
    drawFrame(fpsSwitch_.On());
}

// Glyphs 4, 8, … 36 bring chevrons 1 to 9; glyph 37 brings none.
void GateD2D::Lancement_Gate() {
    for (int n = 1; n <= GateD2DState::Glyphs; ++n) {
        DessinGlyph(n);
        if (n % 4 == 0) DessinChevron(n / 4);
        Pause(LaunchStepMs);
    }
}

} // namespace ovs
