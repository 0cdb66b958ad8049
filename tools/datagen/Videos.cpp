// The two videos: the title over the sea at start-up, and the city's self-destruct. Motion-JPEG
// AVI with a synthesised sound track, drawn frame by frame.
#include "ArtKit.h"
#include "AviWriter.h"
#include "Generator.h"
#include "Synth.h"

#include "media/VideoLayout.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace synth;
using ovs::VideoLayout::Movie;
using ovs::VideoLayout::MovieFramesPerSecond;

constexpr double TwoPi = 2 * std::numbers::pi;
// W and H are the movie size as doubles, so every position below is computed in floating point.
constexpr double W = Movie.width();
constexpr double H = Movie.height();

double clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}
// 0 before `from`, 1 after `to`, smooth between.
double ease(double t, double from, double to) {
    // A smoothstep: x = 0.25 gives 0.15625 and 0.5 gives 0.5. The slope is zero at both ends, so
    // motion starts and stops gently.
    const double x = clamp01((t - from) / (to - from));
    return x * x * (3 - 2 * x);
}
QColor mixColour(const QColor& a, const QColor& b, double x) {
    x = clamp01(x);
    // A straight blend of each channel with x clamped to [0, 1]; the result is always opaque,
    // whatever the alpha of the inputs.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * x),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * x),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * x));
}
// A repeatable pseudo-random number in [0, 1) for an index.
double hash01(int n) {
    // Unsigned arithmetic wraps modulo 2^32, so the same n always gives the same value. Drawings
    // index it by star, row or tower, so each keeps its look from frame to frame.
    std::uint32_t x = static_cast<std::uint32_t>(n) * 2654435761u + 0x9e3779b9u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    // The low 24 bits over 2^24 give [0, 1) in steps of about 6e-8.
    return (x & 0xFFFFFF) / double(0x1000000);
}

struct SeaColours {
    // The brace lists at the call sites rely on this order: sky top, sky at horizon, sea at
    // horizon, sea bottom, swell lines.
    QColor skyTop, skyHorizon, seaHorizon, seaBottom, swell;
};

// Sky, horizon and a moving swell: the ocean world both videos open on.
void drawSea(QPainter& p, double t, double horizon, const SeaColours& c) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, c.skyTop);
    sky.setColorAt(1, c.skyHorizon);
    // The sky runs one pixel past the horizon, so no gap shows at the seam.
    p.fillRect(QRectF(0, 0, W, horizon + 1), sky);
    QLinearGradient sea(0, horizon, 0, H);
    sea.setColorAt(0, c.seaHorizon);
    sea.setColorAt(1, c.seaBottom);
    p.fillRect(QRectF(0, horizon, W, H - horizon), sea);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 22; ++row) {
        const double depth = row / 21.0;
        // pow(depth, 1.7) crowds the 22 rows towards the horizon. Row 0 lies 3 pixels below the
        // horizon and row 21 lies 3 pixels past the bottom edge.
        const double y = horizon + 3 + std::pow(depth, 1.7) * (H - horizon);
        QColor line = c.swell;
        line.setAlphaF(static_cast<float>(0.10 + 0.25 * depth));
        p.setPen(QPen(line, 0.6 + 1.4 * depth));
        QPainterPath wave;
        // Nearer rows are stronger: amplitude goes from 0.6 to 4.1 pixels, alpha from 0.10 to 0.35
        // and the pen from 0.6 to 2 pixels. The spatial frequency falls from 0.045 to 0.020, so
        // their ripples grow longer.
        const double amplitude = 0.6 + 3.5 * depth;
        const double speed = 0.6 + 0.9 * hash01(row);
        for (double x = -8; x <= W + 8; x += 6) {
            const double y2 = y + amplitude * std::sin(x * (0.045 - 0.025 * depth) + t * speed + row * 1.7);
            // Only the first point, at x = -8, is below -7, so it starts the path; the rest extend
            // it every 6 pixels to past the right edge.
            if (x < -7)
                wave.moveTo(x, y2);
            else
                wave.lineTo(x, y2);
        }
        p.drawPath(wave);
    }
}

// A light's shimmering path on the water below it, from the horizon down.
void drawLightPath(QPainter& p, double t, double x, double horizon, const QColor& colour, double strength) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // 26 bars, each 1.6 pixels tall, are spaced evenly from the horizon down; each is 2.2
        // pixels wider than the one above, starting at 6.
        const double y = horizon + 4 + i * (H - horizon) / 26.0;
        const double spread = 6 + i * 2.2;
        const double shimmer = std::sin(t * 3 + i * 1.9);
        // Bars fade further down, and strength can push alpha past 255, so it is clamped: bar 0 at
        // full shimmer with strength 3.5 gives 332.5, drawn as 255.
        const double alpha = std::clamp((70 - i * 2 + 25 * shimmer) * strength, 0.0, 255.0);
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), static_cast<int>(alpha)));
        p.drawRect(QRectF(x - spread / 2 + 5 * shimmer, y,
                          spread * (0.6 + 0.4 * hash01(i + static_cast<int>(t * 6))), 1.6));
    }
}

void fadeToBlack(QPainter& p, double darkness) {
    if (darkness <= 0) return;
    // Any darkness above 1 is drawn fully black.
    p.fillRect(QRectF(0, 0, W, H), QColor::fromRgbF(0, 0, 0, static_cast<float>(clamp01(darkness))));
}

QFont titleFont(double pixels) {
    return datagen::JuraFont(static_cast<int>(pixels));
}

// Fades a sound track in over `in` seconds and out over its last `out` seconds, then sets its peak.
void shapeTrack(Samples& s, double in, double out, float peak) {
    const double length = static_cast<double>(s.size()) / Rate;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Fading comes before normalising, so the finished track's loudest sample is exactly
        // `peak`.
        s[i] *= static_cast<float>(ease(t, 0, in) * (1 - ease(t, length - out, length)));
    }
    normalise(s, peak);
}

// --- Start-up video: the title forming over the sea ---------------------------------------------

constexpr double LogoSeconds = 9.0;
// Letter k appears at 2.0 + 0.13 k seconds. The 26th letter is born at 5.25 s and is fully grown
// 0.55 s later.
constexpr double LettersStart = 2.0;
constexpr double LetterStep = 0.13;

struct TitleLine {
    QString text;
    double pixels;
    double baseline;
};

// The second line's baseline is 34 pixels below the first; letter numbering carries on across both
// lines.
const TitleLine TitleLines[] = {{QStringLiteral("ORBALUNE"), 52, H * 0.36},
                                {QStringLiteral("VELMORIS SIMULATION"), 21, H * 0.36 + 34}};

void drawTitle(QPainter& p, double t) {
    int letter = 0;
    // The sweep is 0 at 6.2 s and 1 at 7.1 s, the band's position as a fraction of the width.
    const double sweep = (t - 6.2) / 0.9; // a band of light crossing the title once
    for (const TitleLine& line : TitleLines) {
        const QFont font = titleFont(line.pixels);
        const QFontMetricsF metrics(font);
        const double spacing = line.pixels * 0.12;
        // The width includes the spacing between characters, so the line, drawn one character at a
        // time, comes out centred.
        const double width = metrics.horizontalAdvance(line.text) + spacing * (line.text.size() - 1);
        double x = (W - width) / 2;
        for (const QChar ch : line.text) {
            const double advance = metrics.horizontalAdvance(ch) + spacing;
            // Spaces move x but take no letter number, so letter timing and the chime ticks in
            // logoSound count only visible characters.
            if (ch.isSpace()) {
                x += advance;
                continue;
            }
            const double born = LettersStart + letter++ * LetterStep;
            const double grown = ease(t, born, born + 0.55);
            if (grown > 0) {
                QPainterPath glyph;
                // Each letter starts 14 pixels above its baseline and settles onto it as it grows.
                glyph.addText(QPointF(x, line.baseline - 14 * (1 - grown)), font, ch);
                // Glow first, then the letter itself.
                for (int halo = 3; halo >= 1; --halo) {
                    // Strokes 9, 6 and 3 pixels wide overlap at the same faint alpha, so the glow
                    // is strongest close to the letter.
                    p.setPen(QPen(QColor::fromRgbF(0.2f, 0.85f, 1.0f, static_cast<float>(0.10 * grown)),
                                  halo * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(glyph);
                }
                const double light =
                    clamp01(1 - std::abs((x / W) - sweep) * 5) * (sweep > -0.3 && sweep < 1.3);
                // A fully grown letter goes 35 % of the way to white, and the passing band adds up
                // to 65 % more.
                const QColor face = mixColour(QColor(150, 235, 255), Qt::white, 0.35 * grown + 0.65 * light);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(face.red(), face.green(), face.blue(), static_cast<int>(255 * grown)));
                p.drawPath(glyph);
            }
            x += advance;
        }
    }
}

void drawLogoFrame(QPainter& p, double t) {
    const double horizon = H * 0.6;
    drawSea(p, t, horizon,
            {QColor(2, 7, 18), QColor(9, 46, 74), QColor(6, 38, 60), QColor(1, 8, 16), QColor(90, 200, 230)});
    // Stars, twinkling.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // Each star gets its own twinkle rate and phase, and its peak brightness comes from
        // hash01(i + 900). The offsets 100, 500 and 900 keep these values apart from the position
        // hash.
        const double twinkle = 0.5 + 0.5 * std::sin(t * (1.5 + 2 * hash01(i + 500)) + i);
        p.setBrush(
            QColor::fromRgbF(0.8f, 0.9f, 1.0f, static_cast<float>(0.15 + 0.45 * twinkle * hash01(i + 900))));
        // Stars stay within the top 85 % of the sky.
        p.drawEllipse(QPointF(hash01(i) * W, hash01(i + 100) * horizon * 0.85), 0.7, 0.7);
    }
    // Moonlight and its path on the water.
    const QPointF moon(W * 0.78, H * 0.16);
    QRadialGradient glow(moon, 60);
    glow.setColorAt(0, QColor(200, 240, 255, 120));
    glow.setColorAt(1, QColor(200, 240, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(moon, 60, 60);
    p.setBrush(QColor(225, 245, 255));
    p.drawEllipse(moon, 9, 9);
    // The moon's path runs at full strength straight below it.
    drawLightPath(p, t, moon.x(), horizon, QColor(190, 235, 255), 1.0);
    // The gate's ring rising faintly behind the title, its chevrons lighting one by one.
    const double ring = ease(t, 1.0, 4.0);
    const QPointF centre(W / 2, H * 0.33);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 160, 200, static_cast<int>(70 * ring)), 10));
    p.drawEllipse(centre, 112, 112);
    p.setPen(QPen(QColor(140, 235, 255, static_cast<int>(60 * ring)), 1.2));
    p.drawEllipse(centre, 119, 119);
    p.drawEllipse(centre, 105, 105);
    for (int i = 0; i < 9; ++i) {
        const double lit = ease(t, LettersStart + i * 0.4, LettersStart + i * 0.4 + 0.3);
        // Chevrons start at the top (90 degrees) and sit 40 degrees apart, anticlockwise on screen
        // because y is negated. Chevron i lights from 2.0 + 0.4 i s over 0.3 s, so the last one
        // lights at 5.2 s.
        const double a = (90.0 + i * 40.0) * std::numbers::pi / 180.0;
        // Radius 117 puts the chevrons between the 112-pixel band and the 119-pixel outline.
        const QPointF at = centre + QPointF(std::cos(a), -std::sin(a)) * 117;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 60, static_cast<int>(ring * (40 + 180 * lit))));
        p.drawEllipse(at, 3.5, 3.5);
    }
    drawTitle(p, t);
    // The picture opens from black over the first 1.4 s and closes to black from 8.1 s to 8.95 s,
    // just before the 9 s end.
    fadeToBlack(p, std::max(1 - ease(t, 0.0, 1.4), ease(t, LogoSeconds - 0.9, LogoSeconds - 0.05)));
}

Samples logoSound() {
    // Separate seeds give the surf and the hiss different noise.
    Noise surf(301), hiss(302);
    Filter waves, foam;
    // One oscillator per voice, since each keeps its own phase. All are stepped on every sample
    // even when their gain is 0, so none jumps when it becomes audible.
    Osc root, fifth, octave, chord[4], shimmer1, shimmer2;
    const double chordHz[] = {220, 277.18, 329.63, 440};
    std::vector<double> ticks;
    // The 8 letters of ORBALUNE and 18 of VELMORIS SIMULATION match the letters drawTitle times,
    // giving one tick at each letter's birth.
    const int letters = 8 + 18;
    for (int i = 0; i < letters; ++i)
        ticks.push_back(LettersStart + i * LetterStep);
    Osc chime;
    Samples s = render(LogoSeconds, [&](double t) {
        // The swell moves between 0.2 and 1 over a 6.25 s period, taking the surf cutoff between
        // 404 and 500 Hz and the level with it.
        const double swell = 0.6 + 0.4 * std::sin(TwoPi * 0.16 * t);
        double v = 0.5 * waves.lowpass(surf.next(), 380 + 120 * swell, 0.8) * swell;
        v += 0.05 * foam.bandpass(hiss.next(), 2400, 1.5) * swell;
        // The rising tone, from a low hum to the title's chord.
        const double hz = glide(t - 1.2, 5.0, 55, 220);
        // The tone swells over 1.2–6.2 s and is gone by 6.8 s, while the chord starts at 6.2 s
        // together with the light sweep over the title.
        const double rise = ease(t, 1.2, 6.2) * (1 - ease(t, 6.2, 6.8));
        v += rise * (0.35 * root.sine(hz) + 0.18 * fifth.sine(hz * 1.5) + 0.12 * octave.triangle(hz * 2));
        const double held = attackDecay(t - 6.2, 0.08, 1.6);
        for (int k = 0; k < 4; ++k)
            v += 0.16 * held * chord[k].sine(chordHz[k]);
        v += held * (0.05 * shimmer1.sine(880) + 0.035 * shimmer2.sine(1320)) *
             (0.6 + 0.4 * std::sin(TwoPi * 5 * t));
        double tick = 0;
        for (double at : ticks)
            if (t >= at && t < at + 0.25) tick += decay(t - at, 0.05);
        v += 0.05 * tick * chime.sine(1760);
        return static_cast<float>(v);
    });
    // 1.2 s fade in, 0.8 s fade out, peak 0.7.
    shapeTrack(s, 1.2, 0.8, 0.7f);
    return s;
}

// --- Self-destruct video: the city, a white flash, the shock wave ------------------------------

constexpr double AutoSeconds = 12.0;
// Both drawAutoFrame and autoSound switch from the alarm to the explosion at this time.
constexpr double Blast = 3.6;

void drawCity(QPainter& p, double t, const QPointF& base) {
    // Platform.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 18, 26));
    p.drawEllipse(QRectF(base.x() - 120, base.y() - 6, 240, 14));
    // Two domes at the ends of the platform.
    p.setBrush(QColor(18, 24, 34));
    p.drawChord(QRectF(base.x() - 112, base.y() - 22, 44, 44), 0, 180 * 16);
    p.drawChord(QRectF(base.x() + 68, base.y() - 18, 36, 36), 0, 180 * 16);
    // Towers, tallest at the centre.
    const int towers = 15;
    for (int i = 0; i < towers; ++i) {
        // Offsets run from -101.5 to 101.5 pixels, and height follows a bell curve of width 60.
        // The middle tower is 116–138 pixels tall and the end ones about 22–44.
        const double offset = (i - (towers - 1) / 2.0) * 14.5;
        const double height = 100 * std::exp(-std::pow(offset / 60.0, 2)) + 16 + 22 * hash01(i + 40);
        const double width = 8 + 6 * hash01(i + 70);
        const QRectF tower(base.x() + offset - width / 2, base.y() - height, width, height);
        p.setBrush(QColor(20, 26, 36));
        p.drawRect(tower);
        // Lit windows.
        for (int w = 0; w < static_cast<int>(height / 7); ++w) {
            // A hash below 0.55 leaves the window dark, so about 45 % are lit, 70 % of those cyan
            // and the rest warm. The same indexes give the same windows every frame.
            if (hash01(i * 31 + w) < 0.55) continue;
            p.setBrush(hash01(i * 17 + w) < 0.7 ? QColor(120, 220, 240, 170) : QColor(255, 210, 140, 170));
            p.drawRect(QRectF(tower.x() + 2, tower.y() + 4 + w * 7, width - 4, 1.6));
        }
        // Red beacons blinking with the alarm.
        const bool on = std::fmod(t * 2 + hash01(i) * 0.5, 1.0) < 0.5;
        p.setBrush(on ? QColor(255, 40, 30) : QColor(90, 20, 20));
        p.drawEllipse(QPointF(tower.center().x(), tower.y() - 2), 1.8, 1.8);
    }
    // The central spire.
    QPainterPath spire;
    spire.moveTo(base.x() - 7, base.y() - 110);
    spire.lineTo(base.x(), base.y() - 165);
    spire.lineTo(base.x() + 7, base.y() - 110);
    spire.closeSubpath();
    p.setBrush(QColor(24, 30, 42));
    p.drawPath(spire);
}

void drawAutoFrame(QPainter& p, double t) {
    const double horizon = H * 0.62;
    const QPointF city(W / 2, horizon + 2);
    // Camera shake after the blast.
    const double shake = 6 * ease(t, Blast, Blast + 0.1) * decay(t - Blast, 0.9);
    // The offset changes 30 times a second, tied to time rather than to the frame count.
    const int n = static_cast<int>(t * 30);
    // The translation stays until resetTransform below, so everything but the final fade shakes.
    // Full-frame fills reach 10 pixels past the edges so the shifted border never shows.
    p.translate((hash01(n) - 0.5) * shake, (hash01(n + 7777) - 0.5) * shake);

    // Burn comes in over half a second after the blast, then relaxes to 30 % by the end, tinting
    // sky and sea through mixColour.
    const double burn = ease(t, Blast, Blast + 0.5) * (1 - 0.7 * ease(t, Blast + 1, AutoSeconds));
    drawSea(p, t, horizon,
            {mixColour(QColor(12, 8, 24), QColor(60, 22, 12), burn),
             mixColour(QColor(70, 28, 34), QColor(230, 120, 40), burn),
             mixColour(QColor(22, 26, 38), QColor(120, 60, 30), burn), QColor(2, 5, 10),
             QColor(200, 120, 110)});

    if (t < Blast) {
        drawCity(p, t, city);
        // The alarm's red pulse.
        const double pulse = 0.5 + 0.5 * std::sin(TwoPi * 1.5 * t);
        p.fillRect(QRectF(-10, -10, W + 20, H + 20), QColor(255, 0, 0, static_cast<int>(38 * pulse)));
        // The core waking in the heart of the city.
        const double core = ease(t, 2.4, Blast);
        if (core > 0) {
            QRadialGradient light(city - QPointF(0, 50), 10 + 80 * core);
            light.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * core)));
            light.setColorAt(0.3, QColor(150, 230, 255, static_cast<int>(200 * core)));
            light.setColorAt(1, QColor(150, 230, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            p.drawEllipse(city - QPointF(0, 50), 10 + 80 * core, 10 + 80 * core);
        }
    } else {
        const double age = t - Blast;
        // The fireball, swelling and cooling, above the water and mirrored on it.
        const double radius = 40 + 120 * (1 - std::exp(-age / 1.6));
        // Heat falls with a 2.5 s time constant, moving the colour from near-white to orange and
        // weakening the reflections.
        const double heat = std::exp(-age / 2.5);
        const QColor hot = mixColour(QColor(255, 140, 60), QColor(255, 255, 240), heat);
        p.setPen(Qt::NoPen);
        drawLightPath(p, t, city.x(), horizon, hot, 1.5 + 2.0 * heat);
        // The second path's time is shifted by 1.3 s so its shimmer differs, and it sits left of
        // the first by a quarter of the radius.
        drawLightPath(p, t + 1.3, city.x() - radius * 0.25, horizon, hot, 1.0 * heat + 0.5);
        p.setPen(Qt::NoPen);
        p.save();
        // The clip stops the fireball and plume just below the horizon, so only the light paths
        // show on the water; restore removes the clip before the smoke is drawn.
        p.setClipRect(QRectF(-10, -10, W + 20, horizon + 12));
        QRadialGradient fire(city, radius);
        fire.setColorAt(0, hot);
        fire.setColorAt(0.45, QColor(255, 110, 40, static_cast<int>(200 * heat + 30)));
        fire.setColorAt(1, QColor(120, 40, 20, 0));
        p.setBrush(fire);
        p.drawEllipse(city, radius * 1.1, radius);
        // The column of spray thrown up from the sea, spreading as it falls back.
        const double plume = 1 - std::exp(-age / 0.9);
        const double plumeHeight = 40 + 150 * plume;
        // After 3 s the plume keeps widening by 20 pixels a second.
        const double plumeWidth = 16 + 50 * plume + 20 * std::max(0.0, age - 3);
        QLinearGradient spray(0, city.y() - plumeHeight, 0, city.y());
        spray.setColorAt(0, QColor(230, 220, 210, 0));
        spray.setColorAt(0.3, QColor(230, 220, 210, static_cast<int>(150 * std::exp(-age / 4.0))));
        spray.setColorAt(1, QColor(250, 240, 230, static_cast<int>(200 * std::exp(-age / 4.0))));
        p.setBrush(spray);
        p.drawEllipse(
            QRectF(city.x() - plumeWidth / 2, city.y() - plumeHeight, plumeWidth, plumeHeight * 1.05));
        p.restore();
        // Smoke drifting up and away.
        for (int i = 0; i < 16; ++i) {
            // Puff i appears 1.2 + 0.25 i s after the blast, and rise is its own age.
            const double rise = std::max(0.0, age - 1.2 - 0.25 * i);
            if (rise <= 0) continue;
            const QPointF at =
                city + QPointF((hash01(i + 300) - 0.5) * 120 + rise * 6 * (hash01(i + 302) - 0.3),
                               -plumeHeight * 0.7 - rise * (10 + 8 * hash01(i + 301)));
            const double size = 14 + rise * 5;
            QRadialGradient smoke(at, size);
            // Opacity grows by 40 a second up to 90, then fades out between 4 and 8 s of the
            // puff's age.
            smoke.setColorAt(
                0, QColor(50, 40, 40, static_cast<int>(std::min(90.0, rise * 40) * (1 - ease(rise, 4, 8)))));
            smoke.setColorAt(1, QColor(50, 40, 40, 0));
            p.setBrush(smoke);
            p.drawEllipse(at, size, size * 0.75);
        }
        // Shock waves racing over the water, the first bright, the second fainter.
        for (int wave = 0; wave < 2; ++wave) {
            // The second wave starts 0.6 s after the first and is half as strong.
            const double local = age - wave * 0.6;
            if (local <= 0) continue;
            // Rings grow 150 pixels a second and are flattened to 16 % of their width so they lie
            // on the sea.
            const double rx = local * 150;
            const double strength = std::exp(-local / 2.2) * (wave ? 0.5 : 1.0);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(230 * strength)), 2.5 + 2 * strength));
            p.drawEllipse(city, rx, rx * 0.16);
            p.setPen(QPen(QColor(160, 230, 255, static_cast<int>(120 * strength)), 8));
            p.drawEllipse(city, rx * 0.97, rx * 0.155);
            // Its dome in the air.
            p.setPen(QPen(QColor(255, 230, 200, static_cast<int>(70 * strength)), 1.5));
            // Only the upper half is drawn, since 180 × 16 sixteenths of a degree make a half
            // turn.
            p.drawArc(QRectF(city.x() - rx * 1.2, city.y() - rx * 1.2, rx * 2.4, rx * 2.4), 0, 180 * 16);
        }
        // The white flash, then its fading glare.
        const double flash = age < 0.6 ? 1.0 : std::exp(-(age - 0.6) / 0.55);
        p.fillRect(QRectF(-10, -10, W + 20, H + 20), QColor(255, 255, 255, static_cast<int>(255 * flash)));
    }
    p.resetTransform();
    // The picture opens from black over 0.6 s and closes to black over 10.8–11.95 s.
    fadeToBlack(p, std::max(1 - ease(t, 0, 0.6), ease(t, AutoSeconds - 1.2, AutoSeconds - 0.05)));
}

Samples autoSound() {
    // Separate seeds keep the four noises apart. windNoise feeds both the whoosh and the wind, so
    // after the blast it is stepped twice per sample.
    Noise blastNoise(401), rumbleNoise(402), windNoise(403), crackleNoise(404);
    // One filter per voice, as each filter steps once per call.
    Filter blastBody, rumble, wind, crackle, whoosh;
    Osc siren, drone, whine, thump;
    Samples s = render(AutoSeconds, [&](double t) {
        double v = 0;
        if (t < Blast) {
            // The siren repeats every 0.8 s and glides from 380 to 1000 Hz in 0.7 s. The window
            // rises over the first 0.02 s, falls after 0.68 s and is silent from 0.70 s, so the
            // restart does not click.
            const double phase = std::fmod(t, 0.8);
            v += 0.22 * siren.square(glide(phase, 0.7, 380, 1000), 2.5) * window(phase, 0.02, 0.68, 0.02);
            v += 0.18 * drone.sine(50);
            // The whine climbs from 200 Hz at 2.4 s to 2400 Hz at 3.6 s, fading in over the same
            // span.
            v += 0.25 * whine.sine(glide(t - 2.4, 1.2, 200, 2400)) * ease(t, 2.4, Blast - 0.05);
        }
        const double age = t - Blast;
        if (age >= 0) {
            // The main burst is low-passed noise whose cutoff slides from 3000 Hz down to 70 Hz
            // over 2.5 s; it reaches full level after 10 ms.
            v += 1.3 * blastBody.lowpass(blastNoise.next(), glide(age, 2.5, 3000, 70), 0.9) *
                 attackDecay(age, 0.01, 1.3);
            // A sub-bass thump glides from 70 to 24 Hz within a second.
            v += 0.9 * thump.sine(glide(age, 1.0, 70, 24)) * attackDecay(age, 0.005, 1.0);
            v += 0.35 * crackle.bandpass(crackleNoise.next(), 1200, 1.2) * attackDecay(age, 0.005, 0.5);
            v += 0.6 * rumble.lowpass(rumbleNoise.next(), 140, 0.9) * ease(t, Blast + 0.3, Blast + 1.2) *
                 decay(age - 1.2, 4.0);
            // The shock wave passing.
            v += 0.35 * whoosh.bandpass(windNoise.next(), glide(age - 1.2, 1.5, 300, 1500), 1.5) *
                 window(age, 1.5, 2.3, 0.5);
        }
        // A faint wind comes in between 2 and 4 s after the blast; its band centre wanders between
        // 300 and 700 Hz with a 5 s period.
        v += 0.08 * wind.bandpass(windNoise.next(), 500 + 200 * std::sin(TwoPi * 0.2 * t), 1.2) *
             ease(t, Blast + 2, Blast + 4);
        return static_cast<float>(v);
    });
    // 0.3 s fade in, 1.2 s fade out, peak 0.85; the summed voices can exceed 1 before this.
    shapeTrack(s, 0.3, 1.2, 0.85f);
    return s;
}

// --- Writing ------------------------------------------------------------------------------------

bool writeMovie(const QString& path, double seconds, const std::function<void(QPainter&, double)>& draw,
                Samples sound) {
    // Frame k is drawn at time k / MovieFramesPerSecond, starting at 0.
    const int frames = static_cast<int>(std::lround(seconds * MovieFramesPerSecond));
    // Integer division, so each frame carries Rate / MovieFramesPerSecond samples, rounded down.
    const size_t perFrame = Rate / MovieFramesPerSecond;
    // The sound is padded with silence or cut to exactly frames × perFrame samples, so every slice
    // below lies inside it.
    sound.resize(static_cast<size_t>(frames) * perFrame, 0.0f);
    datagen::AviWriter avi(Movie, MovieFramesPerSecond, Rate);
    QImage image(Movie, QImage::Format_RGB32);
    for (int frame = 0; frame < frames; ++frame) {
        // Cleared every frame, so nothing from the previous picture remains where a drawing leaves
        // gaps.
        image.fill(Qt::black);
        {
            // The painter lives only in this block, so painting has ended before the image is
            // encoded.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, static_cast<double>(frame) / MovieFramesPerSecond);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // JPEG quality 82. A failed encode abandons the whole movie, and no file is written.
        if (!image.save(&buffer, "JPG", 82)) return false;
        const Samples slice(sound.begin() + static_cast<std::ptrdiff_t>(frame * perFrame),
                            sound.begin() + static_cast<std::ptrdiff_t>((frame + 1) * perFrame));
        // Each frame is stored with its own slice of audio as 16-bit PCM.
        avi.addFrame(jpeg, pcm16(slice));
    }
    QFile file(path);
    // Truncate replaces any older file; the result is false when the file cannot be opened or the
    // write reports an error.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(avi.finish()) >= 0;
}

bool generateVideos(const datagen::Context& context) {
    // The && makes the second movie run only after the first succeeds. Each sound is rendered in
    // full before its movie's frames are drawn.
    return writeMovie(context.output(QStringLiteral("Movies/logo.avi")), LogoSeconds, drawLogoFrame,
                      logoSound()) &&
           writeMovie(context.output(QStringLiteral("Movies/auto.avi")), AutoSeconds, drawAutoFrame,
                      autoSound());
}

const datagen::Registration registration("videos", generateVideos);

} // namespace
