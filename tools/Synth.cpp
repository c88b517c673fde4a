// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets::synth {

namespace {

// Supplies the parts from which sounds are built: oscillators, noise, note pitches, envelopes and
// filter coefficients, one value or filter per call, and two steps that work on a whole signal,
// CleanEnds and Quantise. Oscillator phases count in cycles, and their whole part is dropped. Sine
// reads one shared table, built on first use, while a Wavetable fills its own and reads it the
// same way.
constexpr int TableSize = 4096;

const std::array<double, TableSize + 1>& SineTable() {
    static const std::array<double, TableSize + 1> table = [] {
        std::array<double, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) t[i] = std::sin(2 * Pi * i / TableSize);
        return t;
    }();
    return table;
}

} // namespace

// Clamps before rounding, so loud samples flatten instead of wrapping: 1.5 at gain 1 gives 32767,
// and -1.5 gives -32767.
std::vector<int16_t> Quantise(const Signal& s, double gain) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] =
            static_cast<int16_t>(std::lround(std::clamp(s[i] * gain * 32767.0, -32767.0, 32767.0)));
    return out;
}

Biquad Biquad::LowPass(double hz, double q, double rate) {
    // The cutoff stays below half the rate, at most 21600 Hz for 48000, because beyond that alpha
    // turns negative and the filter would grow without bound.
    const double w = 2 * Pi * std::min(hz, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q, double rate) {
    const double w = 2 * Pi * hz / rate, alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// Taking the floor makes negative phases work too: -0.25 becomes 0.75, table position 3072, and
// gives -1.
double Sine(double phase) {
    const double p = (phase - std::floor(phase)) * TableSize;
    const int i = static_cast<int>(p);
    const double f = p - i;
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A state of 0 would stay 0 through all three shifts and give -1 for ever, so it must start from
// another value.
double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
}

void LowPass::SetCutoff(double hz, double rate) {
    a_ = 1.0 - std::exp(-2.0 * Pi * hz / rate);
}

double Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The release lies inside the length: with length 1 and release 0.2, the gain at 0.9 is 0.5. Where
// attack and release overlap, the lower ramp wins.
double Gate(double t, double attack, double length, double release) {
    if (t < 0 || t >= length) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

Signal CleanEnds(Signal s, int rate, double fadeInMs, double fadeOutMs) {
    // DC blocker: y[n] = x[n] - x[n-1] + R·y[n-1].
    const double r = 1.0 - 2 * Pi * 20.0 / rate;
    double prevX = 0, prevY = 0;
    for (double& v : s) {
        const double y = v - prevX + r * prevY;
        prevX = v;
        prevY = y;
        v = y;
    }
    const size_t n = s.size();
    const size_t in = std::min(n, static_cast<size_t>(fadeInMs * rate / 1000.0));
    const size_t out = std::min(n, static_cast<size_t>(fadeOutMs * rate / 1000.0));
    for (size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(Pi * i / in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * i / out);
    // Covers fades of zero length, which leave the ends untouched; the test keeps an empty signal
    // from being indexed.
    if (n) s[0] = s[n - 1] = 0;
    return s;
}

} // namespace assets::synth

namespace assets::synth {

// The first entry is the strength of the fundamental. The 2049th point repeats the first, so At
// can interpolate across the end of the cycle.
Wavetable::Wavetable(const std::vector<double>& harmonics) : table_(2049, 0.0) {
    for (size_t i = 0; i < table_.size(); ++i)
        for (size_t k = 0; k < harmonics.size(); ++k)
            table_[i] += harmonics[k] * std::sin(2 * Pi * (k + 1) * i / 2048.0);
}

double Wavetable::At(double phase) const {
    const double p = (phase - std::floor(phase)) * 2048.0;
    const int i = static_cast<int>(p);
    const double f = p - i;
    return table_[i] + (table_[i + 1] - table_[i]) * f;
}

} // namespace assets::synth
