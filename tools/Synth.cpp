#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assets::synth {

namespace {

constexpr int TableSize = 4096;

const std::array<double, TableSize + 1>& SineTable() {
    static const std::array<double, TableSize + 1> table = [] {
        std::array<double, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) t[i] = std::sin(2 * Pi * i / TableSize);
        return t;
    }();
    return table;
}

std::vector<int16_t> Quantise(const Signal& s, double peakDb) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    const double target = std::pow(10.0, peakDb / 20.0) * 32767.0;
    const double gain = peak > 0 ? target / peak : 0;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * gain, -target, target)));
    return out;
}

} // namespace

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

double Gate(double t, double attack, double length, double release) {
    if (t < 0 || t >= length) return 0;
    double g = 1;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

void MixIn(Signal& mix, const Signal& part, size_t at, double gain, bool wrap) {
    const size_t n = mix.size();
    if (n == 0) return;
    // The part in up to a few straight runs: up to the end, then from the start.
    size_t done = 0;
    size_t to = wrap ? at % n : at;
    while (done < part.size() && to < n) {
        const size_t run = std::min(part.size() - done, n - to);
        double* dst = mix.data() + to;
        const double* src = part.data() + done;
        for (size_t i = 0; i < run; ++i) dst[i] += gain * src[i];
        done += run;
        if (!wrap) break;
        to = 0;
    }
}

std::vector<int16_t> FinishEffect(Signal s, int rate, double fadeInMs, double fadeOutMs,
                                  double peakDb) {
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
    if (n) s[0] = s[n - 1] = 0;
    return Quantise(s, peakDb);
}

std::vector<int16_t> FinishLoop(Signal s, double peakDb) {
    double mean = 0;
    for (double v : s) mean += v;
    mean /= static_cast<double>(std::max<size_t>(1, s.size()));
    for (double& v : s) v -= mean;
    return Quantise(s, peakDb);
}

} // namespace assets::synth

namespace assets::synth {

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
