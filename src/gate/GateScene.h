#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace ovs {

class GateDevice;

// Everything one frame of the software gate view shows, in the order it is laid down: a background
// frame, the locked chevrons' overlays, the open wormhole's overlay, the shield, then the texts.
// Two equal scenes look the same, so a view composes a new picture only when the scene changes.
struct GateScene {
    enum class Background { Rest, Ring, Incoming };

    Background background = Background::Rest;
    int backgroundFrame = 40; // ring 0 to 35, incoming 0 to 40, rest 40
    int chevronOverlays = 0;  // how many of the chevrons 1, 2, 3, 6, 7, 8, 9 are drawn, in that order
    int vortexFrame = 0;      // 1 to 40; 0 when no wormhole is open
    bool shield = false;
    QString fpsText; // empty: the counter is off
    QString message; // empty: no message
    quint32 messageColor = 0;

    bool operator==(const GateScene&) const = default;

    // The chevrons the overlays stand for, in drawing order.
    static constexpr std::array<int, 7> OverlayChevrons{1, 2, 3, 6, 7, 8, 9};
    // Picture files under the program folder (Windows-style, relative).
    static QString RingFile(int position);
    static QString IncomingFile(int position);
    static QString RestFile() { return IncomingFile(40); }
    static QString ChevronFile(int chevron);
    static QString VortexFile(int frame);
    static QString ShieldFile() { return QStringLiteral("Bouclier.png"); }
    QString backgroundFile() const;
};

// The software view's frame clock: at every frame it measures the rate, counts the message down
// and builds the scene from the gate device's state.
class GateFrameCounter {
public:
    // `now` is the game clock in milliseconds (64 bits: it never wraps); `showFps` is the
    // frame-rate switch of the settings as read for this frame.
    explicit GateFrameCounter(qint64 now) : m_LastTick(now) {}

    GateScene frame(GateDevice& gate, qint64 now, bool showFps);

    int Fps() const { return m_Fps; }

private:
    qint64 m_LastTick;
    int m_FrameCount = 0;
    int m_Fps = 0;
};

} // namespace ovs
