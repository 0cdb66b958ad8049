#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Small sound synthesis kit for the game's effects and the videos' sound tracks: oscillators,
// envelopes, filtered noise, 16-bit PCM out. Everything is deterministic.
namespace synth {

inline constexpr int Rate = 22050;
using Samples = std::vector<float>;

// White noise in [-1, 1] from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x2545F491u) : state_(seed ? seed : 1u) {}
    float next();

private:
    std::uint32_t state_;
};

// An oscillator that follows a changing frequency without clicks.
class Osc {
public:
    float sine(double hz);
    float triangle(double hz);
    // A square wave with its edges rounded off; `hardness` 1 is nearly a sine, 6 nearly square.
    float square(double hz, double hardness = 3.0);

private:
    double advance(double hz);
    double phase_ = 0;
};

// Chamberlin state-variable filter; the cutoff may change on every sample.
class Filter {
public:
    float lowpass(float in, double hz, double q = 0.7);
    float bandpass(float in, double hz, double q = 2.0);

private:
    void step(float in, double hz, double q);
    float low_ = 0;
    float band_ = 0;
};

// Envelopes and glides, in seconds.
double decay(double t, double tau);                              // 1 at t = 0, falling; 0 before
double attackDecay(double t, double attack, double tau);         // rises over `attack`, then falls
double window(double t, double start, double end, double fade);  // 1 inside [start, end], soft edges
double glide(double t, double duration, double from, double to); // exponential slide, held after

// `seconds` of sound, one call of `voice` per sample with its time.
Samples render(double seconds, const std::function<float(double)>& voice);
// Adds `part` into `into` from `atSeconds` on (growing `into` when needed).
void mixIn(Samples& into, const Samples& part, double atSeconds, float gain = 1.0f);
// Scales to the given peak.
void normalise(Samples& samples, float peak = 0.8f);
// Fades in and out over `seconds` at each end, so a sound started again does not click.
void fadeEdges(Samples& samples, double seconds);

// Signed 16-bit little-endian samples.
QByteArray pcm16(const Samples& samples);
// A mono 16-bit PCM wave file.
QByteArray wavFile(const Samples& samples);
bool writeWav(const QString& path, const Samples& samples);

} // namespace synth
