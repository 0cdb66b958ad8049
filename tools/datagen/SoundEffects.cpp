// The game's sound effects, synthesised, and the sound list that names them (data/Sound.ovss).
#include "Generator.h"
#include "Synth.h"

#include "runtime/Files.h"
#include "runtime/IniText.h"
#include "runtime/Module_Ini.h"

#include <QFile>
#include <QSet>
#include <cmath>
#include <numbers>

namespace {

using namespace synth;
constexpr double TwoPi = 2 * std::numbers::pi;

// A glyph key: a crisp tick and a short two-note blip.
Samples button() {
    Noise noise(11);
    Filter click;
    Osc low, high;
    Samples s = render(0.18, [&](double t) {
        const double tick = click.bandpass(noise.next(), 3200, 3) * decay(t, 0.004);
        const double blip =
            (0.6 * low.sine(1046 - 120 * t) + 0.4 * high.sine(1568)) * attackDecay(t, 0.003, 0.045);
        return static_cast<float>(1.4 * tick + blip);
    });
    fadeEdges(s, 0.002);
    normalise(s, 0.7f);
    return s;
}

// A chevron locking: a heavy thump, the latch's metallic ring, a puff of grit. Each of the nine
// rings a little higher, so an incoming activation climbs.
Samples chevron(int n) {
    const double pitch = 200.0 * std::pow(2.0, (n - 1) / 24.0);
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double levels[] = {1.0, 0.55, 0.3, 0.16};
    const double decays[] = {0.32, 0.2, 0.11, 0.07};
    Noise noise(100 + n);
    Filter grit;
    Osc thump;
    Osc ring[4];
    Samples s = render(0.75, [&](double t) {
        double v = 1.1 * thump.sine(glide(t, 0.09, 150, 52)) * attackDecay(t, 0.002, 0.09);
        const double latch = t - 0.018;
        for (int k = 0; k < 4; ++k)
            v += 0.45 * levels[k] * ring[k].sine(pitch * ratios[k]) * attackDecay(latch, 0.001, decays[k]);
        v += 0.6 * grit.lowpass(noise.next(), 1600) * decay(t, 0.03);
        return static_cast<float>(v);
    });
    fadeEdges(s, 0.003);
    normalise(s);
    return s;
}

// The wormhole bursting open: a roar of water swept up then falling away, over a deep rumble.
Samples open() {
    Noise noise(7), spray(8);
    Filter body, hiss;
    Osc rumble1, rumble2, rise;
    const double length = 2.8;
    Samples s = render(length, [&](double t) {
        const double centre =
            t < 0.35 ? glide(t, 0.35, 250, 2600) : glide(t - 0.35, length - 0.35, 2600, 320);
        const double roar = body.bandpass(noise.next(), centre, 1.6) * attackDecay(t - 0.02, 0.3, 0.75);
        const double fizz = 0.35 * hiss.bandpass(spray.next(), 3300, 1.2) * attackDecay(t - 0.2, 0.2, 0.4);
        const double low = (0.7 * rumble1.sine(44) + 0.4 * rumble2.sine(67)) * attackDecay(t, 0.15, 1.1);
        const double tone = 0.25 * rise.triangle(glide(t, 0.5, 180, 640)) * window(t, 0.05, 0.4, 0.15);
        return static_cast<float>(1.6 * roar + fizz + low + tone);
    });
    fadeEdges(s, 0.01);
    normalise(s);
    return s;
}

// The wormhole collapsing: a rush drawn downwards into a low thud.
Samples close() {
    Noise noise(21);
    Filter rush;
    Osc sink, thud;
    const double length = 1.7;
    Samples s = render(length, [&](double t) {
        const double swell = t < 1.15 ? std::pow(t / 1.15, 1.5) : decay(t - 1.15, 0.06);
        const double air = rush.bandpass(noise.next(), glide(t, 1.2, 2200, 140), 1.8) * swell;
        const double drain = 0.5 * sink.sine(glide(t, 1.2, 180, 38)) * swell;
        const double end =
            0.9 * thud.sine(glide(t - 1.15, 0.12, 90, 40)) * attackDecay(t - 1.15, 0.004, 0.14);
        return static_cast<float>(1.5 * air + drain + end);
    });
    fadeEdges(s, 0.005);
    normalise(s);
    return s;
}

// The open event horizon, looped: a slow wash of water and a soft hum. Its slow movements repeat
// exactly over the length of the file, so the restarts blend.
Samples horizon() {
    Noise noise(33);
    Filter water, shimmer;
    Osc hum1, hum2, glint;
    const double length = 3.0;
    Samples s = render(length, [&](double t) {
        const double swell =
            0.65 + 0.2 * std::sin(TwoPi * t / 3.0) + 0.15 * std::sin(TwoPi * 2 * t / 3.0 + 1.0);
        const double wash =
            water.lowpass(noise.next(), 520 + 180 * std::sin(TwoPi * 4 * t / 3.0), 1.1) * swell;
        const double sparkle =
            0.12 * shimmer.bandpass(noise.next(), 2600, 4) * (0.5 + 0.5 * std::sin(TwoPi * 5 * t / 3.0));
        const double hum = 0.22 * hum1.sine(55) + 0.1 * hum2.sine(110.5);
        const double ring = 0.05 * glint.sine(880) * (0.5 + 0.5 * std::sin(TwoPi * t / 1.5));
        return static_cast<float>(2.2 * wash + sparkle + hum + ring);
    });
    fadeEdges(s, 0.02);
    normalise(s, 0.6f);
    return s;
}

// The shield's hum, looped: a mains-like buzz with a slow beat and a thin crackle.
Samples shieldHum() {
    Noise noise(44);
    Filter crackle;
    Osc h1, h2, h3, h4;
    Samples s = render(2.0, [&](double t) {
        const double beat = 0.85 + 0.15 * std::sin(TwoPi * 2.0 * t);
        const double buzz =
            0.6 * h1.sine(60) + 0.35 * h2.square(120, 2) + 0.18 * h3.sine(180) + 0.08 * h4.sine(240.5);
        const double air = 0.07 * crackle.bandpass(noise.next(), 3000, 2.5);
        return static_cast<float>(buzz * beat + air);
    });
    fadeEdges(s, 0.015);
    normalise(s, 0.55f);
    return s;
}

// Raising the shield: a charging sweep that settles on the hum's note; lowering it, the reverse.
Samples shieldSweep(bool up) {
    Noise noise(up ? 55 : 56);
    Filter tone, swoosh;
    Osc saw1, saw2;
    const double length = up ? 1.1 : 1.0;
    Samples s = render(length, [&](double t) {
        const double x = t / length;
        const double hz = up ? glide(t, 0.8, 90, 480) : glide(t, 0.85, 480, 70);
        const double body = tone.lowpass(saw1.square(hz, 4) + 0.5 * saw2.square(hz * 1.005, 4), hz * 4, 1.5);
        const double air =
            swoosh.bandpass(noise.next(), up ? glide(t, 0.9, 400, 3500) : glide(t, 0.9, 3500, 300), 2);
        const double level =
            up ? window(t, 0.03, length - 0.25, 0.12) : (1 - x) * window(t, 0.02, length, 0.02);
        return static_cast<float>((0.8 * body + 0.5 * air) * level);
    });
    fadeEdges(s, 0.005);
    normalise(s);
    return s;
}

// Beeps of one alarm: each entry a start, a length and a pitch (a pitch of 0 slides `from` -> `to`).
struct Beep {
    double start;
    double length;
    double from;
    double to;
};

Samples beeps(std::initializer_list<Beep> pattern, double length, double hardness, double detune) {
    Osc a, b;
    Filter soften, again; // two stages: the rounded squares keep no harsh top
    return render(length, [&](double t) {
        double v = 0;
        for (const Beep& beep : pattern) {
            const double local = t - beep.start;
            if (local < -0.01 || local > beep.length + 0.01) continue;
            const double hz = glide(local, beep.length, beep.from, beep.to);
            const double level = window(t, beep.start, beep.start + beep.length, 0.008);
            v +=
                level * (a.square(hz, hardness) + (detune > 0 ? 0.6 * b.square(hz * detune, hardness) : 0.0));
        }
        return again.lowpass(soften.lowpass(static_cast<float>(v), 3000, 0.7), 3000, 0.7);
    });
}

// Alarms are loud for their peak (square waves): a lower peak keeps them level with the rest.
Samples finished(Samples s, float peak = 0.5f) {
    fadeEdges(s, 0.003);
    normalise(s, peak);
    return s;
}

// An activation from outside: a two-tone klaxon, three times.
Samples incoming() {
    return finished(beeps({{0.0, 0.22, 660, 660},
                           {0.24, 0.22, 880, 880},
                           {0.55, 0.22, 660, 660},
                           {0.79, 0.22, 880, 880},
                           {1.1, 0.22, 660, 660},
                           {1.34, 0.22, 880, 880}},
                          1.6, 2.5, 0));
}

// Low energy: two falling beeps.
Samples lowPower() {
    return finished(beeps({{0.0, 0.28, 880, 660}, {0.4, 0.28, 880, 660}}, 0.8, 2.0, 0));
}

// Critical energy: four short, harsh, beating buzzes.
Samples criticalPower() {
    return finished(
        beeps({{0.0, 0.15, 440, 440}, {0.25, 0.15, 440, 440}, {0.5, 0.15, 440, 440}, {0.75, 0.3, 440, 415}},
              1.2, 5.0, 1.06));
}

// Self-destruct: a rising siren whoop, twice.
Samples selfDestructAlarm() {
    return finished(beeps({{0.0, 0.7, 380, 1000}, {0.8, 0.7, 380, 1000}}, 1.6, 3.0, 0));
}

struct Effect {
    const char* section;
    const char* key;
    std::function<Samples()> make;
};

std::vector<Effect> effects() {
    std::vector<Effect> all = {
        {"GATE", "BUTTON", button},
        {"GATE", "OPEN", open},
        {"GATE", "CLOSE", close},
        {"GATE", "EAU", horizon},
        {"GATE", "SHIELD", shieldHum},
        {"GATE", "ACTIVSHIELD", [] { return shieldSweep(true); }},
        {"GATE", "DESACSHIELD", [] { return shieldSweep(false); }},
        {"SYSTEM", "WARN", incoming},
        {"SYSTEM", "POWER", lowPower},
        {"SYSTEM", "SYSTEM", criticalPower},
        {"SELFDEST", "ALARME", selfDestructAlarm},
    };
    static const char* const chevrons[] = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9"};
    for (int n = 1; n <= 9; ++n)
        all.push_back({"GATE", chevrons[n - 1], [n] { return chevron(n); }});
    return all;
}

// The player may edit the installed sound list: it is copied when missing, and otherwise only gets
// the keys it lacks (sounds added to the game since), its own values kept.
bool installSoundList(const QString& list, const QString& installed) {
    if (!QFile::exists(installed)) return QFile::copy(list, installed);
    constexpr qint64 Limit = 1 << 20;
    const auto shipped = ovs::ReadWholeFile(list, Limit);
    const auto edited = ovs::ReadWholeFile(installed, Limit);
    if (!shipped || !edited) return false;
    const ovs::IniText::Index have = ovs::IniText::parse(*edited);
    QByteArray merged = *edited;
    const ovs::IniText::Index want = ovs::IniText::parse(*shipped);
    for (auto section = want.begin(); section != want.end(); ++section)
        for (auto key = section->begin(); key != section->end(); ++key)
            if (!have.value(section.key()).contains(key.key()))
                merged = ovs::IniText::withValue(merged, section.key(), key.key(), key.value());
    return merged == *edited || ovs::WriteFileAtomically(installed, merged);
}

// Every key the game asks for must be listed, and every file listed gets made.
bool generateSounds(const datagen::Context& context) {
    const QString list = context.data.filePath(QStringLiteral("Sound.ovss"));
    if (!installSoundList(list, context.output(QStringLiteral("Config/Sound.ovss")))) return false;

    QSet<QString> made;
    for (const Effect& effect : effects()) {
        const QString file = ovs::IniGetString(QString::fromLatin1(effect.section),
                                               QString::fromLatin1(effect.key), QString(), list);
        if (file.isEmpty()) {
            std::fprintf(stderr, "Sound.ovss has no %s/%s\n", effect.section, effect.key);
            return false;
        }
        if (made.contains(file)) continue;
        if (!writeWav(context.output(file), effect.make())) return false;
        made.insert(file);
    }
    return true;
}

const datagen::Registration registration("sounds", generateSounds);

} // namespace
