#pragma once

#include "gate/OvsPlanet.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ovs {

class DialClock;
class DialDisplay;
class DialKeypad;
class GateDevice;
class GateSounds;

// What the gate panel's controller reaches beyond the gate's own controls.
struct DialHooks {
    // The main screen's event log.
    std::function<void(const QString&)> DispLog;
    // The gate panel's message line CtrlMsgBoxGate and the main screen's CtrlMsgBox.
    std::function<void(const QString&)> gateMessage;
    std::function<void(const QString&)> cityMessage;
    // Whether the shield upgrade ("AG010") is done; unset: never.
    std::function<bool()> shieldResearched;
    // Whether the shield system (SysCtrl(1)) shows its green lamp; unset: powered.
    std::function<bool()> shieldPowered;
    // Whether the gate system (SysCtrl(0)) is powered; unset: powered. The keypad comes back only
    // on a powered gate.
    std::function<bool()> gatePowered;
    // Glyph `position` (1 to 7) of address-book cartouche GFTK(index).
    std::function<qint16(int index, int position)> bookGlyph;
};

// The dialling controller: the gate panel's handlers for the keypad, the clock, the "OffWorld"
// button and the address book. It turns glyph presses into chevron locks, resolves seven glyphs to
// a planet and opens the wormhole or reports the failure, closes it on demand or after 38 minutes,
// raises and lowers the shield, plays incoming activations and dials stored addresses.
//
// Spins and waits let other events run, so these handlers nest inside one another; each guards
// itself with the gate's state as it goes.
class DiallingController : public QObject {
    Q_OBJECT
public:
    static constexpr int CloseAfterMinutes = 38;
    static constexpr int IncomingOpenMs = 8000;
    static constexpr int IncomingResetMs = 3000;
    static constexpr int BookGlyphGapMs = 150;
    static constexpr int BookEngageDelayMs = 300;

    DiallingController(GateDevice& gate, DialKeypad& keypad, DialClock& clock, DialDisplay& display,
                       GateSounds& sounds, DialHooks hooks, QObject* parent = nullptr);
    ~DiallingController() override;

    // GlyphPad1's events.
    void ClickGlyph(qint16 glyph, qint16 Numero);
    void ClickEng(bool EngageBool, qint16 Numero);
    void ClickShi(bool ShieldBool, qint16 Numero);
    // horloge1's tick.
    void TimeChange();
    // The "OffWorld" button Btsg_test2.
    void Btsg_test2_Click();
    // A double click on address-book cartouche GFTK(index): dials its address.
    void SelectPlanet(int index);

    // The address being dialled, glyph numbers in dialling order.
    ChevronAddress DialChevrons{};
    // The planet of the last seven-glyph engage, or none.
    OvsPlanet* CurrentPlanet() const { return currentPlanet_.get(); }
    // Writes the current planet's file back and forgets it (quitting).
    void ReleaseCurrentPlanet() { currentPlanet_.reset(); }

private:
    void disengage();
    void resolveAndOpen();
    void openFailed();
    void resetTail();
    void restoreKeypad();
    void startClock();
    void playWav(const char* section, const char* key);
    void log(const QString& text);

    GateDevice& gate_;
    DialKeypad& keypad_;
    DialClock& clock_;
    DialDisplay& display_;
    GateSounds& sounds_;
    DialHooks hooks_;
    std::unique_ptr<OvsPlanet> currentPlanet_;
    // Moves on at every reset of the dial, so that a spin or a flight that a reset overtook knows
    // its address is gone.
    int dialGeneration_ = 0;
};

} // namespace ovs
