/*
 * Keeps the gate's state and runs its timed sequences. A chevron lock walks a table of ring
 * counters frame by frame, and an incoming activation steps the ring 37 times, lighting a chevron
 * every fourth step. Opening, closing and the shield flip flags. Each change is pushed to every
 * registered view, and the vortex timer only advances the animation frame that views read.
 */
#include "gate/GateDevice.h"

#include "engine/GateView.h"
#include "gate/GateSounds.h"
#include "runtime/mod_dodo.h"

#include <algorithm>

namespace ovs {

namespace {

// One chevron's spin: the chevron locked before it, and the counter run from `from` by `step`
// while it differs from `until`.
struct Spin {
    int after;
    int from;
    int until;
    int step;
};

const Spin* spinOf(int n) {
    static const Spin spins[] = {
        {0, 0, 39, +1},  // 1
        {1, 2, 6, -1},   // 2
        {2, 7, 47, +1},  // 3
        {0, 0, 0, 0},    // 4: no spin
        {0, 0, 0, 0},    // 5: no spin
        {3, 11, 22, -1}, // 6
        {6, 23, 63, +1}, // 7
        {7, 27, 30, -1}, // 8
        {8, 31, 71, +1}, // 9
    };
    // Chevrons 4 and 5 get no spin, so they lock without an order check. An n outside 1 to 9 would
    // index past the table, and Starting rules that out first.
    return n == 4 || n == 5 ? nullptr : &spins[n - 1];
}

} // namespace

GateDevice::GateDevice(QObject* parent) : QObject(parent) {
    Tmr_Open.setInterval(VortexTickMs);
    connect(&Tmr_Open, &Timer::tick, this, [this] {
        if (++m_VortexFrame > VortexFrames) m_VortexFrame = 1;
    });
}

void GateDevice::addView(GateView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void GateDevice::removeView(GateView* view) {
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

template <class Call> void GateDevice::tellViews(Call call) {
    // Iterates over a copy, so a view added or removed from inside a call does not disturb this
    // loop.
    const std::vector<GateView*> views = views_;
    for (GateView* view : views)
        call(*view);
}

// Chevron 2 runs p through 2, 1, 0 and then -1. That -1 is rewritten to 35, so the loop carries on
// 34, 33 and down to 7. Chevron 3 runs p from 7 to 46: 7 to 35 show as they are, and 36 to 46 show
// as 1 to 11.
int GateDevice::RingPositionOf(int& p) {
    if (p >= 0 && p <= 35) return p;
    if (p == -1) {
        p = 35;
        return 35;
    }
    return p - 35;
}

void GateDevice::Starting(int n, const std::function<bool()>& dropped) {
    // An open wormhole or a running incoming activation refuses every lock, 4 and 5 included.
    if (m_Opened || m_Ext_act) return;
    if (n < 1 || n > 9) return;
    if (const Spin* spin = spinOf(n)) {
        // A lock out of order returns with nothing drawn; chevron 6, for example, needs m_Chevron
        // at 3.
        if (m_Chevron != spin->after) return;
        for (int p = spin->from; p != spin->until; p += spin->step) {
            tellViews([this](GateView& v) { v.EffacerGlyph(m_RingPos + 2); });
            // An incoming activation took the gate during the last wait, or the dial was given up:
            // this lock is lost.
            if (m_Ext_act || (dropped && dropped())) return;
            m_RingPos = RingPositionOf(p);
            tellViews([this](GateView& v) {
                v.DessinGlyph(m_RingPos + 2);
                v.Rendering_Timer();
            });
            Pause(SpinFrameMs);
            DoEvents();
        }
    }
    tellViews([this, n](GateView& v) {
        v.EffacerGlyph(m_RingPos + 2);
        v.DessinChevron(n);
    });
    // Set only after the whole spin, so the next chevron's order check waits until this lock
    // completes.
    m_Chevron = n;
}

void GateDevice::Opening() {
    if (m_Opened || m_Chevron != 9) return;
    m_Opened = true;
    startVortex();
    m_RingPos = -1;
    tellViews([](GateView& v) { v.SetOpen(true); });
}

void GateDevice::Closing() {
    // Clearing m_Ext_act here is what lets locks run again after an incoming activation.
    m_Ext_act = false;
    m_Opened = false;
    stopVortex();
    m_Chevron = 0;
    m_RingPos = -1;
    tellViews([](GateView& v) {
        v.SetOpen(false);
        v.Clear();
    });
}

void GateDevice::Act_Ext_Lunch() {
    if (m_Opened) return;
    // m_Ext_act is set before the first wait. A chevron spin that this activation interrupted
    // finds it set when it resumes, and gives up.
    m_Chevron = 0;
    m_Ext_act = true;
    // Runs 37 steps of 100 ms. Steps 4, 8 and so on up to 36 play CH1 to CH9 and tell the views to
    // draw chevrons 1 to 9, while m_Chevron itself stays 0.
    for (int i = 0; i <= 36; ++i) {
        m_RingPos = i;
        const bool chevronStep = i > 0 && i % 4 == 0;
        if (chevronStep) playWav(QStringLiteral("CH%1").arg(i / 4));
        tellViews([i, chevronStep](GateView& v) {
            if (chevronStep) v.DessinChevron(i / 4);
            v.DessinGlyph(i + 2);
            v.Rendering_Timer();
        });
        Pause(IncomingStepMs);
    }
    m_Opened = true;
    startVortex();
    m_RingPos = -1;
    tellViews([](GateView& v) { v.SetOpen(true); });
}

void GateDevice::RaiseShield() {
    // Toggles the shield. The old state's sound stops before the new one plays, and sounds need
    // setSounds, but the views and ShieldChanged are told in either case.
    m_Shield = !m_Shield;
    if (sounds_) {
        if (m_Shield) {
            stopWav(QStringLiteral("DESACSHIELD"));
            playWav(QStringLiteral("ACTIVSHIELD"));
            sounds_->Jouer_Shield();
        } else {
            stopWav(QStringLiteral("ACTIVSHIELD"));
            sounds_->Stop_Shield();
            playWav(QStringLiteral("DESACSHIELD"));
        }
    }
    const bool up = m_Shield;
    tellViews([up](GateView& v) { v.SetShield(up); });
    emit ShieldChanged(up);
}

void GateDevice::MsgError() {
    m_MsgText = tr("      Erreur\n    Planète inconnue").replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_MsgColor = 0xFF0000;
    // The software view counts this down; see GateFrameCounter::frame.
    m_MsgTicks = MessageFrames;
}

void GateDevice::startVortex() {
    Tmr_Open.setEnabled(true);
}

void GateDevice::stopVortex() {
    Tmr_Open.setEnabled(false);
}

void GateDevice::playWav(const QString& key) {
    if (sounds_) sounds_->PlayWav(QStringLiteral("GATE"), key);
}

void GateDevice::stopWav(const QString& key) {
    if (sounds_) sounds_->StopWav(QStringLiteral("GATE"), key);
}

} // namespace ovs
