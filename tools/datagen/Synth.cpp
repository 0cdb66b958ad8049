/*
 * Builds sounds one sample at a time at Rate samples per second. Noise, Osc and Filter are small
 * stateful generators that a voice function calls once per sample, and render collects those calls
 * into Samples. mixIn, normalise and fadeEdges reshape the result, and pcm16, wavFile and writeWav
 * encode it as mono 16-bit PCM. Each generator keeps its own state, so every sound path needs its
 * own instance, while the envelope functions depend only on time.
 */
#include "Synth.h"

#include "Riff.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {
constexpr double TwoPi = 2.0 * std::numbers::pi;
} // namespace

// A shift-and-xor step on 32-bit state; the constructor never stores 0, which would stay 0 for
// ever.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state lies in 1..4294967295, so dividing by 2147483647.5 gives (0, 2] and the result
    // lies in (-1, 1]; 4294967295 maps to exactly 1.
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

// Returns the phase before the step, in [0, 1); at 441 Hz it moves 0.02 per sample. Keeping only
// the fraction means a new frequency changes the slope but never makes the wave jump.
double Osc::advance(double hz) {
    const double now = phase_;
    phase_ += hz / Rate;
    phase_ -= std::floor(phase_);
    return now;
}

float Osc::sine(double hz) {
    return static_cast<float>(std::sin(TwoPi * advance(hz)));
}

float Osc::triangle(double hz) {
    const double p = advance(hz);
    // Phase 0, 0.25, 0.5 and 0.75 give -1, 0, 1 and 0.
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

float Osc::square(double hz, double hardness) {
    // Dividing by tanh(hardness) makes the peaks reach exactly ±1 whatever the hardness.
    return static_cast<float>(std::tanh(hardness * std::sin(TwoPi * advance(hz))) / std::tanh(hardness));
}

void Filter::step(float in, double hz, double q) {
    // The filter stays stable up to about a sixth of the sample rate.
    const double f = 2.0 * std::sin(std::numbers::pi * std::clamp(hz, 10.0, Rate / 6.5) / Rate);
    // A q below 0.5 is raised to 0.5, so damping never exceeds 2.
    const float damping = static_cast<float>(1.0 / std::max(q, 0.5));
    // The order matters: low uses the previous band, high uses the new low, and band is updated
    // last.
    low_ += static_cast<float>(f) * band_;
    const float high = in - low_ - damping * band_;
    band_ += static_cast<float>(f) * high;
}

// Each call steps the filter once, so one Filter serves one signal and is called once per sample.
float Filter::lowpass(float in, double hz, double q) {
    step(in, hz, q);
    return low_;
}

float Filter::bandpass(float in, double hz, double q) {
    step(in, hz, q);
    return band_;
}

double decay(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}

double attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return decay(t - attack, tau);
}

double window(double t, double start, double end, double fade) {
    if (t < start - fade || t > end + fade) return 0;
    // A raised cosine gives 0 at start - fade, 0.5 halfway and 1 at start; the tail after end
    // mirrors it.
    if (t < start) return 0.5 - 0.5 * std::cos(std::numbers::pi * (t - start + fade) / fade);
    if (t > end) return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - end) / fade);
    return 1;
}

double glide(double t, double duration, double from, double to) {
    const double x = std::clamp(t / duration, 0.0, 1.0);
    // Equal time gives equal ratios: from 55 to 220 over 5 s gives 110 at 2.5 s. A time before 0
    // holds from, and a time past duration holds to.
    return from * std::pow(to / from, x);
}

Samples render(double seconds, const std::function<float(double)>& voice) {
    // Voice is called in order from sample 0, which matters because voices step stateful
    // generators.
    Samples samples(static_cast<size_t>(std::lround(seconds * Rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = voice(static_cast<double>(i) / Rate);
    return samples;
}

void mixIn(Samples& into, const Samples& part, double atSeconds, float gain) {
    // A negative time starts at sample 0, and 0.5 s starts at sample 11025. Any new room is
    // silence before adding.
    const size_t start = static_cast<size_t>(std::max(0L, std::lround(atSeconds * Rate)));
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += gain * part[i];
}

void normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Silent or empty input is left unchanged instead of dividing by zero.
    if (loudest <= 0) return;
    for (float& s : samples)
        s *= peak / loudest;
}

void fadeEdges(Samples& samples, double seconds) {
    // At most half the samples fade at each end, so the two ramps never overlap; 0.01 s gives 220
    // samples, the first scaled by 0.
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

QByteArray pcm16(const Samples& samples) {
    QByteArray bytes(static_cast<qsizetype>(samples.size() * 2), Qt::Uninitialized);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The sample is clamped first, so loud samples saturate at ±32767 instead of wrapping.
        const auto value = static_cast<qint16>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        qToLittleEndian(value, bytes.data() + 2 * i);
    }
    return bytes;
}

QByteArray wavFile(const Samples& samples) {
    datagen::RiffWriter riff;
    riff.begin("RIFF", "WAVE");
    riff.begin("fmt ");
    riff.u16(1); // PCM
    riff.u16(1); // mono
    // Then come the sample rate, bytes per second (Rate × 2 for one 16-bit channel), bytes per
    // sample frame and bits per sample.
    riff.u32(Rate);
    riff.u32(Rate * 2);
    riff.u16(2);
    riff.u16(16);
    // Closes fmt before the data chunk is added; the last end matches the outer RIFF begin.
    riff.end();
    riff.chunk("data", pcm16(samples));
    riff.end();
    return riff.bytes;
}

bool writeWav(const QString& path, const Samples& samples) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wavFile(samples)) >= 0;
}

} // namespace synth
