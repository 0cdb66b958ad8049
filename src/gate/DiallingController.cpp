#include "gate/DiallingController.h"

#include "gate/DialPorts.h"
#include "gate/GateDevice.h"
#include "gate/GateSounds.h"
#include "gate/WorldNames.h"
#include "runtime/mod_dodo.h"

namespace ovs {

namespace {

// The chevron locked by the n-th glyph of an address: 1, 2, 3, then 6 to 9.
int chevronOf(int n) {
    return n > 3 ? n + 2 : n;
}

const QString GateSection = QStringLiteral("GATE");

} // namespace

DiallingController::DiallingController(GateDevice& gate, DialKeypad& keypad, DialClock& clock,
                                       DialDisplay& display, GateSounds& sounds, DialHooks hooks,
                                       QObject* parent)
    : QObject(parent), gate_(gate), keypad_(keypad), clock_(clock), display_(display), sounds_(sounds),
      hooks_(std::move(hooks)) {
    // The Shield key always offers the move the shield can make, whoever last moved it (the power
    // logic lowers it on its own).
    connect(&gate_, &GateDevice::ShieldChanged, this, [this](bool up) { keypad_.setShi(!up); });
}

DiallingController::~DiallingController() = default;

void DiallingController::log(const QString& text) {
    if (hooks_.DispLog) hooks_.DispLog(text);
}

void DiallingController::playWav(const char* section, const char* key) {
    sounds_.PlayWav(QString::fromLatin1(section), QString::fromLatin1(key));
}

void DiallingController::ClickGlyph(qint16 glyph, qint16 Numero) {
    if (gate_.m_Ext_act) return;
    keypad_.setEna(false);
    if (Numero >= 1 && Numero <= 7) DialChevrons[Numero - 1] = glyph;
    playWav("GATE", "BUTTON");
    log(QStringLiteral("Numero = %1").arg(Numero));
    const int chevron = chevronOf(Numero);
    const int dial = dialGeneration_;
    const auto reset = [this, dial] { return dial != dialGeneration_; };
    // A reset while the ring turns drops this lock: its address is gone, and the keypad, which the
    // reset gave back, may already be dialling the next one.
    gate_.Starting(chevron, reset);
    log(QStringLiteral("Numeros = %1").arg(chevron));
    log(QStringLiteral("m_Chevron = %1").arg(gate_.m_Chevron));
    log(QStringLiteral("Chevron index : %1").arg(glyph));
    if (reset()) return;
    // Not locked: wrong order, a wormhole open, or an incoming activation took the gate. The keypad
    // stays off until Engage resets the dial.
    if (gate_.m_Chevron != chevron) return;
    playWav("GATE", "CH1");
    display_.loadchevron(qint16(glyph + 1));
    sounds_.StopWav(GateSection, QStringLiteral("BUTTON"));
    if (reset()) return; // reset during the flight: the reset set the keypad
    restoreKeypad();
    if (Numero == 7) keypad_.setEna(false); // the address is complete
}

void DiallingController::ClickEng(bool EngageBool, qint16 Numero) {
    if (gate_.m_Ext_act) return;
    if (!EngageBool) {
        disengage();
        return;
    }
    if (Numero == 7) {
        resolveAndOpen();
        return;
    }
    // A new dial (fewer than seven glyphs, or the address book starting) on an open wormhole
    // closes it properly first.
    if (gate_.m_Opened) {
        disengage();
        return;
    }
    resetTail();
}

void DiallingController::disengage() {
    sounds_.Stop_Eau();
    if (gate_.m_Opened) playWav("GATE", "CLOSE");
    gate_.Closing();
    clock_.setEnabled(false);
    clock_.UserControl_Initialize();
    display_.UserControl_Initialize();
    keypad_.InitGlyph();
    keypad_.setEng(true);
    resetTail();
}

void DiallingController::resolveAndOpen() {
    currentPlanet_.reset(); // the previous planet is written back before the next one is read
    currentPlanet_ = std::make_unique<OvsPlanet>();
    const QString code = OvsPlanet::TranslateChevrToCode(DialChevrons);
    const bool known = currentPlanet_->ChargePlanet(code);
    if (known && currentPlanet_->Verouillage().trimmed().isEmpty()) {
        gate_.Opening();
        // Only a gate that really opened counts: Engage during the seventh spin, or a dial whose
        // glyphs were refused, finds chevron 9 unlocked.
        if (gate_.m_Opened) {
            const QString text =
                QStringLiteral("Vortex établi sur ") + WorldName(code, currentPlanet_->NameOfPlanete());
            if (hooks_.gateMessage) hooks_.gateMessage(text);
            log(text);
            playWav("GATE", "OPEN");
            sounds_.Jouer_Eau();
            startClock();
            keypad_.setEng(false); // the Engage key now closes
            return;
        }
    }
    openFailed();
}

void DiallingController::openFailed() {
    const QString text = QStringLiteral("Erreur, Chevron non engagé");
    log(text);
    if (hooks_.gateMessage) hooks_.gateMessage(text);
    ++dialGeneration_;
    keypad_.InitGlyph();
    gate_.Closing();
    gate_.MsgError();
    clock_.UserControl_Initialize();
    display_.UserControl_Initialize();
    restoreKeypad();
}

void DiallingController::resetTail() {
    ++dialGeneration_;
    keypad_.InitGlyph();
    gate_.Closing();
    clock_.UserControl_Initialize();
    display_.UserControl_Initialize();
    restoreKeypad();
}

void DiallingController::restoreKeypad() {
    keypad_.setEna(!hooks_.gatePowered || hooks_.gatePowered());
}

void DiallingController::startClock() {
    clock_.UserControl_Initialize();
    clock_.setEnabled(true);
    clock_.setInterval(1000);
}

void DiallingController::ClickShi(bool ShieldBool, qint16) {
    if (!hooks_.shieldResearched || !hooks_.shieldResearched()) return;
    if (!hooks_.shieldPowered || hooks_.shieldPowered()) {
        gate_.RaiseShield(); // the views follow the gate's shield
        keypad_.setShi(!ShieldBool);
    } else if (hooks_.gateMessage) {
        hooks_.gateMessage(QStringLiteral("Bouclier hors tension"));
    }
}

void DiallingController::TimeChange() {
    if (clock_.Minute().toInt() == CloseAfterMinutes) ClickEng(false, 0);
}

void DiallingController::Btsg_test2_Click() {
    // One activation at a time: the button does nothing while a wormhole is open or coming.
    if (gate_.m_Opened || gate_.m_Ext_act) return;
    if (hooks_.cityMessage) hooks_.cityMessage(QStringLiteral("Activation exterieur"));
    playWav("SYSTEM", "WARN");
    gate_.Act_Ext_Lunch();
    playWav("GATE", "OPEN");
    sounds_.Jouer_Eau();
    startClock();
    Pause(IncomingOpenMs);
    sounds_.Stop_Eau();
    playWav("GATE", "CLOSE");
    gate_.Closing();
    clock_.setEnabled(false);
    Pause(IncomingResetMs);
    clock_.UserControl_Initialize();
}

void DiallingController::SelectPlanet(int index) {
    ClickEng(true, 2);
    for (int a = 1; a <= 7; ++a) {
        ClickGlyph(hooks_.bookGlyph ? hooks_.bookGlyph(index, a) : qint16(0), qint16(a));
        Pause(BookGlyphGapMs);
    }
    Pause(BookEngageDelayMs);
    ClickEng(true, 7);
}

} // namespace ovs
