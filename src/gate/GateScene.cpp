/*
 * Turns the gate device's state into one frame's description: the background picture set and
 * frame, the FPS text, MsgError's message, the count of chevron overlays, the vortex frame and the
 * shield. The frame counter also counts down the device's message frames.
 */
#include "gate/GateScene.h"

#include "gate/GateDevice.h"

#include <QCoreApplication>

namespace ovs {

QString GateScene::RingFile(int position) {
    return QStringLiteral("OrbaLune\\_ancien\\ring\\gate (%1).bmp").arg(position);
}

QString GateScene::IncomingFile(int position) {
    return QStringLiteral("OrbaLune\\_ancien\\Ext_Act\\gate (%1).bmp").arg(position);
}

QString GateScene::ChevronFile(int chevron) {
    return QStringLiteral("OrbaLune\\_ancien\\Calque%1.bmp").arg(chevron);
}

QString GateScene::VortexFile(int frame) {
    return QStringLiteral("OrbaLune\\_ancien\\noshield\\open\\vortex ouvert (%1).bmp").arg(frame);
}

QString GateScene::backgroundFile() const {
    switch (background) {
    case Background::Ring:
        return RingFile(backgroundFrame);
    case Background::Incoming:
        return IncomingFile(backgroundFrame);
    case Background::Rest:
        break;
    }
    return RestFile();
}

GateScene GateFrameCounter::frame(GateDevice& gate, qint64 now, bool showFps) {
    GateScene scene;
    const int ring = gate.RingPos();
    if (ring != -1) {
        // An incoming activation picks the Ext_Act picture set and a chevron spin the ring set;
        // any other ring value keeps the rest picture.
        if (gate.m_Ext_act && ring >= 0 && ring <= 40) {
            scene.background = GateScene::Background::Incoming;
            scene.backgroundFrame = ring;
        } else if (!gate.m_Ext_act && ring >= 0 && ring <= 35) {
            scene.background = GateScene::Background::Ring;
            scene.backgroundFrame = ring;
        }
    }

    // Once more than 1000 ms have passed, the frames counted so far become m_Fps and counting
    // restarts, so the FPS text shows the last full period's count.
    if (m_LastTick + 1000 < now) {
        m_LastTick = now;
        m_Fps = m_FrameCount;
        m_FrameCount = 0;
    }
    if (showFps) scene.fpsText = QCoreApplication::translate("ovs::GateScene", "FPS : %1").arg(m_Fps);

    // With MessageFrames at 200, the message shows on 199 frames. On the frame where the counter
    // is 1, nothing is shown and the FPS text is dropped.
    if (gate.m_MsgTicks > 1) {
        scene.message = gate.m_MsgText;
        scene.messageColor = gate.m_MsgColor;
        --gate.m_MsgTicks;
    } else if (gate.m_MsgTicks == 1) {
        // The message's last frame wipes the texts drawn so far, the counter's too.
        scene.fpsText.clear();
        gate.m_MsgTicks = 0;
    }
    ++m_FrameCount;

    // Counts the OverlayChevrons entries that are not above m_Chevron.
    if (gate.m_Chevron != 0)
        for (int chevron : GateScene::OverlayChevrons)
            if (chevron <= gate.m_Chevron) ++scene.chevronOverlays;
    if (gate.m_Opened) scene.vortexFrame = gate.m_VortexFrame;
    scene.shield = gate.Bouclier();
    return scene;
}

} // namespace ovs
