#pragma once

#include "gate/DiallingController.h"
#include "gate/GateDevice.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace ovs {

class AddressBookDrawer;
class Bouton;
class GateD2D;
class CtrlMsgBox;
class GateSoftwareView;
class GlyphDhd;
class GlyphPad;
class HORLOGE;
class PictureBox;
class Sound;

// What the gate room needs from the main screen around it.
struct GateRoomHooks {
    // The sound effects; none plays silently.
    Sound* sound = nullptr;
    std::function<void(const QString&)> DispLog;
    // The main screen's message line CtrlMsgBox (the incoming activation's notice).
    std::function<void(const QString&)> cityMessage;
    // Power of the shield system (SysCtrl(1) green lamp) and of the gate system (SysCtrl(0));
    // unset: powered.
    std::function<bool()> shieldPowered;
    std::function<bool()> gatePowered;
    // Whether the shield upgrade ("AG010") is done; unset: never.
    std::function<bool()> shieldResearched;
};

// The gate control room on its panel PicGate: the gate device GATE and its software view, the
// keypad GlyphPad1, the dial device glyph_dhd, the clock horloge1, the address book gauche with
// its cartouches GFTK(0) to GFTK(4), the button Btsg_test2 ("OffWorld") and the message line
// CtrlMsgBoxGate, placed where the panel's picture expects them and wired to the dialling
// controller.
class GateRoom : public QObject {
    Q_OBJECT
public:
    GateRoom(PictureBox* PicGate, GateRoomHooks hooks, QObject* parent = nullptr);
    ~GateRoom() override;

    // Loading, "Lancement DirectX (Direct3D)": starts the accelerated view GateD2D; true when it runs.
    bool StartAcceleratedView();
    // Loading: the accelerated view draws the gate (its frame timers on, DoubleRender as asked, one
    // frame with everything lit, then all out) and the software view GATE stops.
    void UseAcceleratedView(bool doubleRender);
    // Loading: the software view draws the gate (GATE enabled) and GateD2D is hidden.
    void UseSoftwareView();
    // Loading: the drawer folded away and the home address "Varirav" in GFTK(0).
    void PrepareAddressBook();
    // The main screen's keys: "[Touche_GAUCHE]" asks the shield key's handler with the keypad's
    // Shi, "[Touche_BAS]" asks the engage handler to disengage.
    void ShieldKey();
    void EngageKey();

    GateDevice GATE;
    GateSoftwareView* GateView = nullptr;
    ovs::GateD2D* GateD2D = nullptr;
    GlyphPad* GlyphPad1 = nullptr;
    GlyphDhd* glyph_dhd = nullptr;
    HORLOGE* horloge1 = nullptr;
    AddressBookDrawer* gauche = nullptr;
    Bouton* Btsg_test2 = nullptr;
    CtrlMsgBox* CtrlMsgBoxGate = nullptr;

    DiallingController& Controller() { return *controller_; }

private:
    class SoundPort;
    void SelectPlanet(int Index);

    std::unique_ptr<SoundPort> sounds_;
    std::unique_ptr<DiallingController> controller_;
};

} // namespace ovs
