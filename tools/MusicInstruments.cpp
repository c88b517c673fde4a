// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/MusicInstruments.h"

#include <algorithm>
#include <cmath>

namespace assets::music {

using namespace synth;

namespace {

// Renders single notes as mono sample buffers, sized up front and filled in one pass. Held voices
// take a note length and add their own release; struck voices and drums ring for a fixed time or a
// multiple of their decay. For every sample an envelope of the time t shapes an oscillator,
// filtered noise or both. Oscillator phase is counted in cycles, so a steady tone moves on by hz /
// R a sample. The saw and square tables are built on first use and shared between calls; phases,
// filters and noise belong to one call.
constexpr double R = Rate;

// The length is cut to whole samples, 0.5 s being 24000. It must not be negative, as a negative
// count has no defined conversion to size_t.
Signal Blank(double seconds) {
    return Signal(static_cast<size_t>(seconds * R), 0.0);
}

// Held-note envelope: attack, full level while held, then a linear release.
double Held(double t, double attack, double held, double release) {
    if (t < 0) return 0;
    const double rise = std::min(1.0, t / attack);
    if (t < held) return rise;
    // A note let go during its attack releases from the level it had reached, so the envelope does
    // not jump. Attack 0.5 and held 0.25 give 0.5 here.
    const double level = std::min(1.0, held / attack);
    // Without the floor at 0 the line would go negative after the release and the sound would come
    // back inverted.
    return std::max(0.0, level * (1.0 - (t - held) / release));
}

// A saw with its harmonics up to ~16 kHz at the note's pitch: a few tables
// by register, so high notes do not fold over.
const Wavetable& SawFor(double hz) {
    // Built once, on the first call, and never changed after, so the reference returned stays
    // valid for later notes.
    static const std::vector<Wavetable> tables = [] {
        std::vector<Wavetable> t;
        for (int harmonics : {40, 20, 10}) {
            std::vector<double> h;
            for (int k = 1; k <= harmonics; ++k) h.push_back(1.0 / k);
            t.emplace_back(h);
        }
        return t;
    }();
    // Just under 400 Hz the 40th harmonic lies near 16 kHz; from 400 Hz the 20-harmonic table
    // takes over and reaches 16 kHz again at 800 Hz.
    return tables[hz < 400 ? 0 : hz < 800 ? 1 : 2];
}

// Works as SawFor does, but with the odd harmonics alone, which is what makes a square wave.
const Wavetable& SquareFor(double hz) {
    static const std::vector<Wavetable> tables = [] {
        std::vector<Wavetable> t;
        for (int harmonics : {39, 19, 9}) {
            std::vector<double> h;
            // Even harmonics go in as zeros rather than being left out, so entry k - 1 still
            // stands for harmonic k.
            for (int k = 1; k <= harmonics; ++k) h.push_back(k % 2 ? 1.0 / k : 0.0);
            t.emplace_back(h);
        }
        return t;
    }();
    return tables[hz < 400 ? 0 : hz < 800 ? 1 : 2];
}

// A slow wobble of pitch that starts after `delay` seconds.
double Vibrato(double t, double delay, double depth, double rateHz) {
    if (t < delay) return 1.0;
    const double fadeIn = std::min(1.0, (t - delay) / 0.3);
    // The result is a factor on the pitch. Depth 0.004 swings it by 0.4 %, about 7 cents each way,
    // once the 0.3 s fade-in is over.
    return 1.0 + depth * fadeIn * Sine(rateHz * t);
}

} // namespace

Signal Pad(double hz, double seconds, int voice) {
    const double release = 1.4;
    Signal s = Blank(seconds + release);
    const Wavetable& saw = SawFor(hz);
    const double detune[2][2] = {{0.996, 1.0035}, {1.004, 0.9965}};
    Biquad lp = Biquad::LowPass(1400 + hz, 0.6, R);
    double p1 = voice * 0.31, p2 = 0.57 + voice * 0.2;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // The envelope comes after the filter, so the filter's ringing fades out with the note.
        s[i] = lp.Step(saw.At(p1) + saw.At(p2)) * Held(t, 0.5, seconds, release);
        p1 += hz * detune[voice][0] / R;
        p2 += hz * detune[voice][1] / R;
    }
    return s;
}

Signal SawLead(double hz, double seconds) {
    const double release = 0.25;
    Signal s = Blank(seconds + release);
    const Wavetable& saw = SawFor(hz);
    // The cutoff sits at the sixth harmonic whatever the pitch, so high and low notes keep a
    // similar colour.
    Biquad lp = Biquad::LowPass(hz * 6, 0.9, R);
    double p1 = 0, p2 = 0.5;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        const double v = Vibrato(t, 0.18, 0.004, 5.3);
        s[i] = lp.Step(saw.At(p1) + 0.7 * saw.At(p2)) * Held(t, 0.012, seconds, release);
        // Phase is summed step by step because the pitch moves; hz * v * t would make ever larger
        // phase jumps as t grows. Both saws share v, so their 0.5 % detuning holds through the
        // vibrato.
        p1 += hz * v / R;
        p2 += hz * v * 1.005 / R;
    }
    return s;
}

Signal SquareLead(double hz, double seconds) {
    const double release = 0.18;
    Signal s = Blank(seconds + release);
    const Wavetable& square = SquareFor(hz);
    Biquad lp = Biquad::LowPass(hz * 5, 0.7, R);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        s[i] = lp.Step(square.At(p)) * Held(t, 0.008, seconds, release);
        p += hz * Vibrato(t, 0.25, 0.003, 5.0) / R;
    }
    return s;
}

Signal Flute(double hz, double seconds) {
    const double release = 0.3;
    Signal s = Blank(seconds + release);
    // Seeded by pitch, 440 Hz giving 4400, so rendering a note again gives the same breath.
    Noise breath(static_cast<uint32_t>(hz * 10));
    Biquad band = Biquad::LowPass(hz * 3, 2.0, R);
    // Despite their names, band is a low-pass at three times the pitch and low a high-pass just
    // under it; in series they keep the breath around the note.
    Biquad low = Biquad::HighPass(hz * 0.8, 0.7, R);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        const double env = Held(t, 0.07, seconds, release);
        // A puff of extra air at the onset. The qualified name is needed: plain Pluck would find
        // this namespace's instrument, not the envelope.
        const double chiff = 0.5 * synth::Pluck(t, 0.005, 0.04);
        const double air = low.Step(band.Step(breath.Next())) * (0.12 + chiff);
        s[i] = (Sine(p) + 0.22 * Sine(2 * p) + 0.06 * Sine(3 * p) + air) * env;
        p += hz * Vibrato(t, 0.3, 0.005, 4.6) / R;
    }
    return s;
}

Signal Bass(double hz, double seconds) {
    const double release = 0.09;
    Signal s = Blank(seconds + release);
    const Wavetable& saw = SawFor(hz);
    Biquad lp = Biquad::LowPass(hz * 4, 0.8, R);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // The saw's share starts at 0.6 and settles to 0.25 with a time constant of 80 ms, so the
        // attack is brighter than the sustain.
        const double bite = 0.25 + 0.35 * std::exp(-t / 0.08);
        s[i] = (Sine(p) + bite * lp.Step(saw.At(p))) * Held(t, 0.005, seconds, release);
        p += hz / R;
    }
    return s;
}

Signal Pluck(double hz, double decay, double brightness) {
    Signal s = Blank(decay * 5);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        const double env = synth::Pluck(t, 0.002, decay);
        // Dividing by 2 Pi turns the modulation from radians into the cycles Sine counts in;
        // brightness 2.2 peaks near 0.35 cycle. It dies faster than the note, so the tone grows
        // purer.
        const double mod = brightness * std::exp(-t / (decay * 0.35)) * Sine(pm) / (2 * Pi);
        s[i] = Sine(pc + mod) * env;
        pc += hz / R;
        pm += hz * 2.0 / R;
    }
    return s;
}

Signal Bell(double hz) {
    Signal s = Blank(2.6);
    const double ratios[] = {1.0, 2.0, 3.0, 4.2, 5.4}, amps[] = {1.0, 0.4, 0.16, 0.1, 0.05},
                 decays[] = {0.8, 0.4, 0.22, 0.12, 0.07};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        double v = 0;
        // Partials at or above 21.6 kHz are left out, as they could fold over. At 4500 Hz the 5.4
        // partial (24.3 kHz) is dropped and the 4.2 one (18.9 kHz) stays.
        for (int k = 0; k < 5; ++k)
            if (hz * ratios[k] < R * 0.45)
                v += amps[k] * synth::Pluck(t, 0.003, decays[k]) * Sine(hz * ratios[k] * t);
        s[i] = v;
    }
    return s;
}

// Nothing here drops high partials: 9.2 times the pitch stays under the 24 kHz limit only up to
// about 2600 Hz.
Signal Marimba(double hz) {
    Signal s = Blank(1.0);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        s[i] = synth::Pluck(t, 0.002, 0.2) * Sine(hz * t) +
               0.3 * synth::Pluck(t, 0.001, 0.035) * Sine(hz * 3.93 * t) +
               0.08 * synth::Pluck(t, 0.001, 0.015) * Sine(hz * 9.2 * t);
    }
    return s;
}

Signal ElectricPiano(double hz) {
    Signal s = Blank(1.8);
    double pc = 0, pm = 0, pt = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // Modulator and carrier share one pitch, so the sidebands fall on whole harmonics, and the
        // tone loses them as the modulation decays.
        const double mod = 1.3 * std::exp(-t / 0.25) * Sine(pm) / (2 * Pi);
        const double tine = 0.12 * synth::Pluck(t, 0.001, 0.02) * Sine(pt);
        s[i] = Sine(pc + mod) * synth::Pluck(t, 0.004, 0.6) + tine;
        pc += hz / R;
        pm += hz / R;
        pt += hz * 14 / R;
    }
    return s;
}

Signal Kick() {
    Signal s = Blank(0.35);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // The pitch drops from 138 towards 48 Hz within a few tens of milliseconds, which gives
        // the thump.
        const double hz = 48 + 90 * std::exp(-t / 0.025);
        s[i] = Sine(p) * synth::Pluck(t, 0.001, 0.11) +
               0.15 * Sine(p * 3) * synth::Pluck(t, 0.0005, 0.008);
        p += hz / R;
    }
    return s;
}

Signal Snare(uint32_t seed) {
    Signal s = Blank(0.3);
    Noise n(seed);
    Biquad hp = Biquad::HighPass(1200, 0.7, R), lp = Biquad::LowPass(8000, 0.7, R);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // The two filters leave the noise between about 1.2 and 8 kHz; the tone added below it
        // falls from 240 to 180 Hz.
        const double noise = lp.Step(hp.Step(n.Next())) * synth::Pluck(t, 0.001, 0.07);
        s[i] = 0.9 * noise + 0.5 * Sine(p) * synth::Pluck(t, 0.001, 0.035);
        p += (180 + 60 * std::exp(-t / 0.01)) / R;
    }
    return s;
}

Signal Hat(uint32_t seed, double decay) {
    // The buffer grows with the decay: 0.03 s gives 0.19 s of sound.
    Signal s = Blank(decay * 6 + 0.01);
    Noise n(seed);
    Biquad hp = Biquad::HighPass(7000, 0.7, R);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = hp.Step(n.Next()) * synth::Pluck(i / R, 0.0005, decay);
    return s;
}

Signal Clap(uint32_t seed) {
    Signal s = Blank(0.35);
    Noise n(seed);
    Biquad hp = Biquad::HighPass(900, 0.8, R), lp = Biquad::LowPass(5000, 0.8, R);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        // Three quick slaps, then the room.
        double env = 0;
        for (double at : {0.0, 0.011, 0.022})
            env = std::max(env, synth::Pluck(t - at, 0.0005, 0.006));
        // The larger of the envelopes is taken, not their sum, so overlapping slaps do not add up.
        env = std::max(env, 0.6 * synth::Pluck(t - 0.03, 0.002, 0.08));
        s[i] = lp.Step(hp.Step(n.Next())) * env;
    }
    return s;
}

Signal Tom(double hz) {
    Signal s = Blank(0.5);
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / R;
        s[i] = Sine(p) * synth::Pluck(t, 0.001, 0.14);
        // The pitch starts at 1.5 times hz and sinks to it: 270 to 180 Hz for the highest tom of a
        // fill.
        p += hz * (1 + 0.5 * std::exp(-t / 0.03)) / R;
    }
    return s;
}

Signal Crash(uint32_t seed) {
    Signal s = Blank(2.5);
    Noise n(seed);
    Biquad hp = Biquad::HighPass(4000, 0.7, R);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = hp.Step(n.Next()) * synth::Pluck(i / R, 0.002, 0.6);
    return s;
}

} // namespace assets::music
