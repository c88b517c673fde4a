// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Small building blocks for the sound effects and the music: a table sine,
// a fixed-seed noise source, envelopes, one- and two-pole filters, and the
// step that removes any DC and fades the ends to zero.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets::synth {

using Signal = std::vector<double>;

constexpr double Pi = 3.14159265358979323846;

// sin(2π·phase) from a table; phase in cycles, any value.
double Sine(double phase);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// xorshift32: the same sequence on every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next(); // uniform in [-1, 1)

  private:
    uint32_t state_;
};

class LowPass {
  public:
    void SetCutoff(double hz, double rate);
    double Step(double x) {
        y_ += a_ * (x - y_);
        return y_;
    }

  private:
    double a_ = 1, y_ = 0;
};

// Rises linearly over `attack` seconds, then falls as exp(-t/decay).
double Pluck(double t, double attack, double decay);
// Attack, hold at 1, linear release; zero outside 0..length.
double Gate(double t, double attack, double length, double release);

// A second-order filter section (the usual cookbook low- and high-pass, or
// any coefficients normalised to a0 = 1).
class Biquad {
  public:
    static Biquad LowPass(double hz, double q, double rate);
    static Biquad HighPass(double hz, double q, double rate);
    static Biquad FromCoefficients(double b0, double b1, double b2, double a1, double a2) {
        Biquad f;
        f.b0_ = b0;
        f.b1_ = b1;
        f.b2_ = b2;
        f.a1_ = a1;
        f.a2_ = a2;
        return f;
    }
    double Step(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds `part` times `gain` into `mix` from sample `at`; what runs past the
// end is dropped. A long mix may be kept in floats to save memory.
template <class Sample>
void MixIn(std::vector<Sample>& mix, const Signal& part, size_t at, double gain) {
    if (at >= mix.size()) return;
    const size_t run = std::min(part.size(), mix.size() - at);
    Sample* dst = mix.data() + at;
    for (size_t i = 0; i < run; ++i) dst[i] += static_cast<Sample>(gain * part[i]);
}

// Removes DC (first-order high-pass near 20 Hz) and fades in and out over
// the given milliseconds, so the first and last samples are zero.
Signal CleanEnds(Signal s, int rate, double fadeInMs, double fadeOutMs);
// 16-bit samples of s times gain, rounded and limited to the 16-bit range.
std::vector<int16_t> Quantise(const Signal& s, double gain);

} // namespace assets::synth

namespace assets::synth {

// One cycle of a sum of harmonics (amplitude of harmonic k+1 at index k),
// read back by phase in cycles: a cheap oscillator for rich, fixed timbres.
class Wavetable {
  public:
    explicit Wavetable(const std::vector<double>& harmonics);
    double At(double phase) const;

  private:
    std::vector<double> table_;
};

} // namespace assets::synth
