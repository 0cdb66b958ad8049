#pragma once

#include "runtime/Timer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace ovs {

class GateSounds;
class GateView;

// The gate device GATE: the ring's state (locked chevrons, open wormhole, incoming activation,
// shield) and the timed sequences that change it. A chevron lock spins the inner ring frame by
// frame, waiting 30 ms between frames with other events running meanwhile, so handlers can run in
// the middle of a spin; a spin re-reads m_Ext_act at every frame and gives up when an incoming
// activation has taken the gate.
//
// It draws nothing itself: it tells its views (the accelerated view, a recording view in tests)
// through GateView, and the software view reads its state at every frame.
class GateDevice : public QObject {
    Q_OBJECT
public:
    static constexpr int VortexFrames = 40;
    static constexpr int VortexTickMs = 70;
    static constexpr int SpinFrameMs = 30;
    static constexpr int IncomingStepMs = 100;
    // Frames the message of MsgError is given (it shows for one less).
    static constexpr int MessageFrames = 200;

    explicit GateDevice(QObject* parent = nullptr);

    void addView(GateView* view);
    void removeView(GateView* view);
    void setSounds(GateSounds* sounds) { sounds_ = sounds; }

    // Locks chevron n (1 to 9) after spinning the ring to it; returns after the whole spin.
    // Outgoing chevrons lock in the order 1, 2, 3, 6, 7, 8, 9; 4 and 5 lock at once, unchecked.
    // `dropped`, asked after every wait of the spin, lets the caller give the lock up when the dial
    // it belonged to is gone: the spin stops there and the gate is left as others have set it.
    void Starting(int n, const std::function<bool()>& dropped = {});
    // Opens the wormhole once chevron 9 is locked.
    void Opening();
    // Closes the wormhole and puts out every chevron, from any state.
    void Closing();
    // Plays an incoming activation (about 3.7 s, the nine chevrons lighting one by one) and opens.
    void Act_Ext_Lunch();
    // Raises the shield when it is down, lowers it when it is up.
    void RaiseShield();
    // "Planète inconnue" in red on the software view for a while.
    void MsgError();

    bool Bouclier() const { return m_Shield; }
    // -1 at rest; 0 to 35 while a chevron spins; 0 to 36 during an incoming activation.
    int RingPos() const { return m_RingPos; }

    // Ring position shown for spin counter p; p = -1 wraps to 35 (a falling spin goes on 34, 33...).
    static int RingPositionOf(int& p);

    // The state views and the dialling controller read.
    bool m_Ext_act = false;
    bool m_Opened = false;
    int m_Chevron = 0;

    // The open wormhole's animation frame, 1 to 40, moved on every 70 ms while a wormhole is open.
    int m_VortexFrame = 1;
    // The message of MsgError: text, colour as 0xRRGGBB, and frames left, counted down by the
    // software view.
    QString m_MsgText;
    quint32 m_MsgColor = 0;
    int m_MsgTicks = 0;

signals:
    void ShieldChanged(bool up);

private:
    template <class Call> void tellViews(Call call);
    void startVortex();
    void stopVortex();
    void playWav(const QString& key);
    void stopWav(const QString& key);

    bool m_Shield = false;
    int m_RingPos = -1;
    Timer Tmr_Open;
    std::vector<GateView*> views_;
    GateSounds* sounds_ = nullptr;
};

} // namespace ovs
