// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/Loudness.h"
#include "tools/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace assets::loudness {

namespace {

using synth::Biquad;
using synth::Pi;
constexpr double AbsoluteGate = -70.0;

// The two stages of the K-weighting: a high shelf of about +4 dB above
// 1.5 kHz (the head's effect), then a high-pass near 38 Hz.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(Pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad::FromCoefficients((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                                    (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                                    (1.0 - k / q + k * k) / a0);
}

Biquad RlbHighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(Pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad::FromCoefficients(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0,
                                    (1.0 - k / q + k * k) / a0);
}

// Running sums of the K-weighted power of all channels: the mean power of
// samples [from, to) is (sums[to] - sums[from]) / (to - from).
std::vector<double> PowerSums(const Channels& channels, int rate) {
    size_t n = 0;
    for (const Channel* c : channels) n = std::max(n, c->size());
    // The power of sample i goes to sums[i + 1] first, then is summed up.
    std::vector<double> sums(n + 1, 0.0);
    for (const Channel* c : channels) {
        Biquad shelf = Shelf(rate), highPass = RlbHighPass(rate);
        for (size_t i = 0; i < c->size(); ++i) {
            const double k = highPass.Step(shelf.Step((*c)[i]));
            sums[i + 1] += k * k;
        }
    }
    for (size_t i = 0; i < n; ++i) sums[i + 1] += sums[i];
    return sums;
}

double Lufs(double meanPower) {
    return meanPower > 0 ? -0.691 + 10.0 * std::log10(meanPower) : -200.0;
}

// Mean powers of windows of `window` samples, `hop` apart, lying wholly
// inside the sound.
std::vector<double> WindowPowers(const std::vector<double>& sums, size_t window, size_t hop) {
    std::vector<double> out;
    const size_t n = sums.size() - 1;
    for (size_t at = 0; window > 0 && at + window <= n; at += hop)
        out.push_back((sums[at + window] - sums[at]) / static_cast<double>(window));
    return out;
}

// The powers above `gate` LUFS and their mean.
double GatedMean(const std::vector<double>& powers, double gate, std::vector<double>* kept) {
    double sum = 0;
    size_t count = 0;
    for (double p : powers)
        if (Lufs(p) > gate) {
            sum += p;
            ++count;
            if (kept) kept->push_back(p);
        }
    return count ? sum / static_cast<double>(count) : 0.0;
}

} // namespace

double Integrated(const Channels& channels, int rate) {
    const std::vector<double> blocks =
        WindowPowers(PowerSums(channels, rate), static_cast<size_t>(rate * 0.4),
                     static_cast<size_t>(rate * 0.1));
    const double relativeGate = Lufs(GatedMean(blocks, AbsoluteGate, nullptr)) - 10.0;
    return Lufs(GatedMean(blocks, std::max(AbsoluteGate, relativeGate), nullptr));
}

double MomentaryMax(const Channels& channels, int rate) {
    const std::vector<double> sums = PowerSums(channels, rate);
    const long n = static_cast<long>(sums.size()) - 1;
    const long window = static_cast<long>(rate * 0.4), hop = rate / 100;
    double best = 0;
    for (long start = -window; start < n; start += hop) {
        const long from = std::max(0L, start), to = std::min(n, start + window);
        if (to > from) best = std::max(best, (sums[to] - sums[from]) / static_cast<double>(window));
    }
    return Lufs(best);
}

double LoudnessRange(const Channels& channels, int rate) {
    const std::vector<double> shortTerm = WindowPowers(
        PowerSums(channels, rate), static_cast<size_t>(rate * 3), static_cast<size_t>(rate / 10));
    std::vector<double> aboveAbsolute;
    const double mean = GatedMean(shortTerm, AbsoluteGate, &aboveAbsolute);
    std::vector<double> kept;
    GatedMean(aboveAbsolute, Lufs(mean) - 20.0, &kept);
    if (kept.size() < 2) return 0.0;
    std::sort(kept.begin(), kept.end());
    auto percentile = [&](double p) {
        return Lufs(
            kept[static_cast<size_t>(std::lround(p * static_cast<double>(kept.size() - 1)))]);
    };
    return percentile(0.95) - percentile(0.10);
}

double TruePeakDb(const Channels& channels) {
    // The three points between two samples, each by a Hann-windowed sinc of
    // 2 x 24 taps, normalised to unit gain at DC.
    constexpr int Half = 24;
    double taps[3][2 * Half];
    for (int phase = 0; phase < 3; ++phase) {
        const double offset = (phase + 1) / 4.0;
        double sum = 0;
        for (int k = 0; k < 2 * Half; ++k) {
            const double t = k - (Half - 1) - offset; // distance from the point, in samples
            const double sinc = std::sin(Pi * t) / (Pi * t);
            const double window = 0.5 + 0.5 * std::cos(Pi * t / (Half + 0.5));
            taps[phase][k] = sinc * window;
            sum += taps[phase][k];
        }
        for (double& tap : taps[phase]) tap /= sum;
    }
    double peak = 0;
    for (const Channel* c : channels)
        for (double v : *c) peak = std::max(peak, std::fabs(v));
    // A peak between samples rises at most a few dB over its neighbours, so
    // only the stretches near the loudest samples are oversampled.
    const double near = peak * 0.5;
    double truePeak = peak;
    for (const Channel* c : channels) {
        const Channel& x = *c;
        const long n = static_cast<long>(x.size());
        for (long i = 0; i + 1 < n; ++i) {
            if (std::fabs(x[i]) < near && std::fabs(x[i + 1]) < near) continue;
            for (int phase = 0; phase < 3; ++phase) {
                double v = 0;
                for (int k = 0; k < 2 * Half; ++k) {
                    const long j = i - (Half - 1) + k;
                    if (j >= 0 && j < n) v += taps[phase][k] * x[j];
                }
                truePeak = std::max(truePeak, std::fabs(v));
            }
        }
    }
    return truePeak > 0 ? 20.0 * std::log10(truePeak) : -200.0;
}

Channel HighPass(const Channel& x, double hz, int rate) {
    Biquad hp = Biquad::HighPass(hz, std::sqrt(0.5), rate);
    Channel y(x.size());
    for (size_t i = 0; i < x.size(); ++i) y[i] = hp.Step(x[i]);
    return y;
}

} // namespace assets::loudness
