#pragma once
// Small building blocks for the sound effects and the music: a table sine,
// a fixed-seed noise source, envelopes, one-pole filters, and the final step
// that removes any DC, fades the ends and scales to a fixed peak.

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

// Adds `part` into `mix` from sample `at`; with `wrap` the samples that run
// past the end continue at the start (for loops that must join seamlessly).
void MixIn(Signal& mix, const Signal& part, size_t at, double gain, bool wrap);

// Removes DC (first-order high-pass near 20 Hz), fades in and out over the
// given milliseconds so the first and last samples are zero, and scales the
// peak to peakDb (dBFS). Returns 16-bit samples.
std::vector<int16_t> FinishEffect(Signal s, int rate, double fadeInMs, double fadeOutMs,
                                  double peakDb);
// For a loop: the mean is removed (a high-pass would break the join) and the
// peak scaled; no fades, since the end must run on into the start.
std::vector<int16_t> FinishLoop(Signal s, double peakDb);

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
