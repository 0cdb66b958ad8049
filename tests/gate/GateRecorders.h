/*
 * Records what a GateDevice asks of its view and of its sounds, so tests can check calls, their
 * order and their timing. RecordingGateView appends each call as text to calls and also keeps the
 * glyph, chevron, open and shield state those calls leave behind. RecordingGateSounds appends each
 * sound together with the GetTickCount time at which it was asked for.
 */
#pragma once

#include "gate/GateSounds.h"
#include "engine/GateView.h"
#include "runtime/mod_dodo.h"

#include <QStringList>

namespace ovs::test {

// A gate view that writes down every call, "DessinGlyph 5", ..., with the glyphs and chevrons it
// would show now.
class RecordingGateView : public GateView {
public:
    void DessinGlyph(int slot) override {
        calls << QStringLiteral("DessinGlyph %1").arg(slot);
        // Slot 0 and slots above 37 are logged but not tracked, so DessinGlyph 38 leaves the glyph
        // array unchanged.
        if (slot >= 1 && slot <= 37) glyphs[slot] = true;
    }
    void EffacerGlyph(int slot) override {
        calls << QStringLiteral("EffacerGlyph %1").arg(slot);
        if (slot >= 1 && slot <= 37) glyphs[slot] = false;
    }
    void DessinChevron(int chevron) override {
        calls << QStringLiteral("DessinChevron %1").arg(chevron);
        // Chevron numbers 1..9 index the array directly; entry 0 is never set.
        if (chevron >= 1 && chevron <= 9) chevrons[chevron] = true;
    }
    void SetOpen(bool isOpen) override {
        calls << QStringLiteral("SetOpen %1").arg(isOpen);
        open = isOpen;
    }
    void Clear() override {
        calls << QStringLiteral("Clear");
        // Clear darkens glyphs and chevrons but leaves open and shield as they were.
        glyphs.fill(false);
        chevrons.fill(false);
    }
    void SetShield(bool up) override {
        calls << QStringLiteral("SetShield %1").arg(up);
        shield = up;
    }
    // Each rendering tick counts one frame; the tests compare this count with spin and step
    // counts.
    void Rendering_Timer() override { ++frames; }

    QStringList litChevrons() const {
        QStringList lit;
        for (int c = 1; c <= 9; ++c)
            if (chevrons[c]) lit << QString::number(c);
        return lit;
    }
    int litGlyphs() const { return int(std::count(glyphs.begin(), glyphs.end(), true)); }

    QStringList calls;
    // 38 entries, so slot numbers index the array directly; entry 0 is never set.
    std::array<bool, 38> glyphs{};
    std::array<bool, 10> chevrons{};
    bool open = false;
    bool shield = false;
    int frames = 0;
};

// Gate sounds written down with the game time: "GATE/CH1 @1230", "stop GATE/BUTTON @...",
// "Jouer_Eau @...".
class RecordingGateSounds : public GateSounds {
public:
    void PlayWav(const QString& section, const QString& key) override { note(section + '/' + key); }
    void StopWav(const QString& section, const QString& key) override {
        note(QStringLiteral("stop ") + section + '/' + key);
    }
    void Jouer_Eau() override {
        note(QStringLiteral("Jouer_Eau"));
        water = true;
    }
    void Stop_Eau() override {
        note(QStringLiteral("Stop_Eau"));
        water = false;
    }
    void Jouer_Shield() override {
        note(QStringLiteral("Jouer_Shield"));
        hum = true;
    }
    void Stop_Shield() override {
        note(QStringLiteral("Stop_Shield"));
        hum = false;
    }

    // The sounds without their times.
    QStringList names() const {
        QStringList out;
        for (const QString& entry : log)
            out << entry.section(QStringLiteral(" @"), 0, 0);
        return out;
    }

    QStringList log;
    bool water = false;
    bool hum = false;

private:
    // The time is read when the sound is requested, so on the virtual clock it is the game time of
    // that call.
    void note(const QString& what) { log << QStringLiteral("%1 @%2").arg(what).arg(GetTickCount()); }
};

} // namespace ovs::test
