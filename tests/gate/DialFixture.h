#pragma once

#include "gate/DialDeviceAnimation.h"
#include "gate/DiallingController.h"
#include "gate/GateDevice.h"
#include "gate/GateRecorders.h"
#include "gate/GlyphKeypad.h"
#include "gate/OvsPlanet.h"
#include "gate/WormholeClock.h"
#include "support/GameFolder.h"

#include <QStringList>
#include <vector>

namespace ovs::test {

// A dial device that only writes down what it would show: the glyphs that landed and the one drawn
// over them.
class RecordingCanvas : public DialDeviceCanvas {
public:
    void resetBackground() override {
        landed.clear();
        shown = 0;
        ++resets;
    }
    void saveScratch() override { ++scratchSaves; }
    void drawGlyph(int n, bool bright, QPointF centre, double divisor) override {
        shown = n;
        lastCentre = centre;
        lastDivisor = divisor;
        lastBright = bright;
        ++frames;
    }
    void keepGlyph() override {
        landed << shown;
        shown = 0;
    }

    QList<int> landed;
    int shown = 0;
    QPointF lastCentre;
    double lastDivisor = 0;
    bool lastBright = false;
    int frames = 0;
    int resets = 0;
    int scratchSaves = 0;
};

// Writes a planet file through the game's own record.
inline void WritePlanet(const ChevronAddress& address, const QString& name, const QString& lock = {}) {
    OvsPlanet planet;
    planet.CreatPlanet(OvsPlanet::TranslateChevrToCode(address));
    planet.setNameOfPlanete(name);
    planet.setVerouillage(lock);
}

inline const ChevronAddress HomeAddress{9, 6, 33, 25, 27, 19, 18};

// The gate panel without its widgets: the device, the keypad, the clock and the dial device as
// logic, wired to the controller as the main screen wires them, in a fresh game folder holding
// the home planet.
class DialRig {
public:
    DialRig() : display(canvas), controller(gate, keypad, clock, display, sounds, hooks(), nullptr) {
        folder.makeDir(QStringLiteral("Planet"));
        WritePlanet(HomeAddress, QStringLiteral("Varirav"));
        gate.addView(&view);
        gate.setSounds(&sounds);
        QObject::connect(&keypad, &GlyphKeypad::ClickGlyph, &controller, &DiallingController::ClickGlyph);
        QObject::connect(&keypad, &GlyphKeypad::ClickEng, &controller, &DiallingController::ClickEng);
        QObject::connect(&keypad, &GlyphKeypad::ClickShi, &controller, &DiallingController::ClickShi);
        QObject::connect(&clock, &WormholeClock::TimeChange, &controller, &DiallingController::TimeChange);
    }

    // Presses the glyph keys one after the other; each press returns once its chevron has locked
    // and its glyph has landed.
    void type(const std::vector<int>& glyphs) {
        for (int g : glyphs)
            keypad.pressGlyph(g);
    }
    void dialHome() { type({9, 6, 33, 25, 27, 19, 18}); }

    // Log lines other than the dial's own numbers.
    QStringList messages() const {
        QStringList out;
        for (const QString& line : log)
            if (!line.startsWith(QStringLiteral("Numero")) && !line.startsWith(QStringLiteral("m_Chevron")) &&
                !line.startsWith(QStringLiteral("Chevron index")))
                out << line;
        return out;
    }

    GameFolder folder;
    GateDevice gate;
    GlyphKeypad keypad;
    WormholeClock clock;
    RecordingCanvas canvas;
    DialDeviceAnimation display;
    RecordingGateView view;
    RecordingGateSounds sounds;
    QStringList log;
    QStringList gateLine;
    QStringList cityLine;
    bool researched = true;
    bool shieldPowered = true;
    bool gatePowered = true;
    std::vector<ChevronAddress> book{HomeAddress};
    DiallingController controller;

private:
    DialHooks hooks() {
        DialHooks h;
        h.DispLog = [this](const QString& text) { log << text; };
        h.gateMessage = [this](const QString& text) { gateLine << text; };
        h.cityMessage = [this](const QString& text) { cityLine << text; };
        h.shieldResearched = [this] { return researched; };
        h.shieldPowered = [this] { return shieldPowered; };
        h.gatePowered = [this] { return gatePowered; };
        h.bookGlyph = [this](int index, int position) { return book.at(index)[position - 1]; };
        return h;
    }
};

} // namespace ovs::test
