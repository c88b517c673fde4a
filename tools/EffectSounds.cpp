// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/EffectSounds.h"

#include "platform/interfaces/AssetTable.h"
#include "tools/Loudness.h"
#include "tools/Synth.h"

#include <algorithm>

#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace assets {

namespace {

using namespace synth;

constexpr double Rate = EffectRate;
// The highest sample of any effect, and the loudness of its loudest 400 ms
// (a little above the music's -16 LUFS, since the game plays the effects
// 10 dB down and the music 9 dB down).
constexpr double PeakDb = -1.5;
constexpr double TargetLufs = -15.0;

struct Partial {
    double ratio, amp, decay; // decay in seconds of this partial's own fade; 0 = none
};

Signal Blank(double seconds) {
    return Signal(static_cast<size_t>(seconds * Rate), 0.0);
}

// Adds a tone starting at `start` seconds whose pitch glides exponentially
// from hz0 to hz1 over `glide` seconds; `env` shapes the whole tone.
void AddTone(Signal& s, double start, double hz0, double hz1, double glide,
             const std::vector<Partial>& partials, const std::function<double(double)>& env) {
    // Each partial's own fade is a per-sample factor, kept as a running product.
    std::vector<double> fade(partials.size(), 1.0), step(partials.size(), 1.0);
    for (size_t k = 0; k < partials.size(); ++k)
        if (partials[k].decay > 0) step[k] = std::exp(-1.0 / (partials[k].decay * Rate));
    const double glideStep = glide > 0 ? std::pow(hz1 / hz0, 1.0 / (glide * Rate)) : 1.0;
    double phase = 0, hz = hz0;
    const size_t first = static_cast<size_t>(start * Rate);
    for (size_t i = first; i < s.size(); ++i) {
        const double t = (i - first) / Rate;
        const double e = env(t);
        if (e < 1e-6 && t > 0.01) break; // the tone has died away
        double v = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            if (hz * partials[k].ratio < Rate / 2)
                v += partials[k].amp * fade[k] * Sine(phase * partials[k].ratio);
            fade[k] *= step[k];
        }
        s[i] += v * e;
        phase += hz / Rate;
        if (t < glide) hz *= glideStep;
    }
}

// Noise through a low-pass whose cutoff moves from hz0 to hz1 over the
// sound, shaped by env.
void AddNoise(Signal& s, double start, uint32_t seed, double hz0, double hz1,
              const std::function<double(double)>& env) {
    Noise noise(seed);
    LowPass lp, lp2;
    const size_t first = static_cast<size_t>(start * Rate);
    const double len = (s.size() - first) / Rate;
    for (size_t i = first; i < s.size(); ++i) {
        const double t = (i - first) / Rate;
        const double hz = hz0 * std::pow(hz1 / hz0, t / len);
        lp.SetCutoff(hz, Rate);
        lp2.SetCutoff(hz, Rate);
        s[i] += lp2.Step(lp.Step(noise.Next())) * env(t);
    }
}

const std::vector<Partial> Bell = {
    {1.0, 1.0, 0}, {2.0, 0.45, 0.18}, {3.01, 0.22, 0.09}, {4.17, 0.14, 0.05}, {5.43, 0.08, 0.03}};
const std::vector<Partial> Soft = {{1.0, 1.0, 0}, {2.0, 0.18, 0}, {3.0, 0.12, 0}};
const std::vector<Partial> Hollow = {{1.0, 1.0, 0}, {3.0, 0.30, 0}, {5.0, 0.12, 0}, {7.0, 0.05, 0}};

std::vector<Partial> Brass(int n) {
    std::vector<Partial> p;
    for (int k = 1; k <= n; ++k) p.push_back({double(k), 1.0 / k, 0.35 / std::sqrt(double(k))});
    return p;
}

// Every effect is levelled to the same loudest 400 ms, as long as its peak
// stays under PeakDb.
std::vector<int16_t> Done(Signal s, double fadeOutMs) {
    s = CleanEnds(std::move(s), EffectRate, 1.5, fadeOutMs);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    const double lufs = loudness::MomentaryMax({&s}, EffectRate);
    const double gain =
        std::min(std::pow(10.0, (TargetLufs - lufs) / 20.0), std::pow(10.0, PeakDb / 20.0) / peak);
    return Quantise(s, gain);
}

// A short bright tick: a high glassy blip with a click of noise on top.
std::vector<int16_t> Select() {
    Signal s = Blank(0.13);
    AddTone(s, 0, NoteHz(98), NoteHz(98), 0, {{1, 1, 0}, {1.5, 0.4, 0.03}, {2.76, 0.2, 0.015}},
            [](double t) { return Pluck(t, 0.001, 0.05); });
    AddNoise(s, 0, 11, 9000, 4000, [](double t) { return 0.25 * Pluck(t, 0.0005, 0.004); });
    return Done(s, 10);
}

// A dull, sagging buzz of two notes a semitone apart; it sits above the
// lowest octave so that small speakers still play it.
std::vector<int16_t> BadSwap() {
    Signal s = Blank(0.34);
    auto env = [](double t) { return Gate(t, 0.006, 0.34, 0.08); };
    const std::vector<Partial> buzz = Brass(14);
    AddTone(s, 0, 196, 165, 0.3, buzz, env);
    AddTone(s, 0, 207.7, 175, 0.3, buzz, env);
    // Dull it with a gentle low-pass.
    LowPass lp;
    lp.SetCutoff(1300, Rate);
    for (double& v : s) v = lp.Step(v);
    return Done(s, 30);
}

// A soft mallet on a wooden bar: almost a pure tone, with the bar's
// overtone near four times the pitch dying within a few milliseconds.
const std::vector<Partial> Mallet = {{1.0, 1.0, 0}, {3.93, 0.35, 0.012}, {9.2, 0.08, 0.004}};
// A struck glass: strong overtones far from whole multiples of the pitch.
const std::vector<Partial> Glass = {
    {1.0, 1.0, 0}, {2.76, 0.9, 0.3}, {5.40, 0.7, 0.2}, {8.93, 0.3, 0.1}, {13.34, 0.25, 0.06}};

// Notes of one instrument at the given MIDI pitches, `step` seconds apart.
Signal Struck(const std::vector<Partial>& partials, const std::vector<double>& notes, double step,
              double ring, double length) {
    Signal s = Blank(length);
    for (size_t i = 0; i < notes.size(); ++i) {
        const double hz = NoteHz(notes[i]);
        AddTone(s, step * i, hz, hz, 0, partials,
                [ring](double t) { return Pluck(t, 0.002, ring); });
    }
    return s;
}

// A match: two warm mallet notes.
std::vector<int16_t> GotSet() {
    return Done(Struck(Mallet, {79, 86}, 0.07, 0.13, 0.5), 40);
}

// A big match: a glassy chord with a sparkle of bright noise over it.
std::vector<int16_t> GotSetBig() {
    Signal s = Struck(Glass, {84, 88, 91, 96}, 0.05, 0.25, 0.95);
    AddNoise(s, 0.05, 5, 12000, 6000,
             [](double t) { return 0.12 * Pluck(t, 0.03, 0.2) * (0.6 + 0.4 * Sine(t * 23)); });
    return Done(s, 60);
}

// Combo n (2..7): a bright reedy synth whose figure grows with the chain: a
// note more for each step up to five, a whole tone higher each time, and a
// brighter tone as it climbs.
std::vector<int16_t> Combo(int n) {
    const double root = 76 + 2 * (n - 2);
    const double figure[] = {0, 4, 7, 12, 16};
    const int notes = std::min(n, 5);
    std::vector<Partial> reed;
    for (int k = 1; k <= 12; ++k)
        reed.push_back({double(k), std::pow(double(k), -0.7 + 0.04 * (n - 2)), 0.25 / k});
    const double step = 0.055;
    Signal s = Blank(step * notes + 0.2);
    for (int i = 0; i < notes; ++i) {
        const double hz = NoteHz(root + figure[i]);
        const double length = i == notes - 1 ? 0.2 : step * 1.1;
        AddTone(s, step * i, hz, hz, 0, reed,
                [length](double t) { return Gate(t, 0.003, length, 0.05) * Pluck(t, 0, 0.25); });
    }
    return Done(s, 40);
}

// A short brass fanfare: three pickup notes and a held chord.
std::vector<int16_t> Excellent() {
    Signal s = Blank(1.45);
    const std::vector<Partial> brass = Brass(12);
    const double notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        const double hz = NoteHz(notes[i]);
        AddTone(s, 0.12 * i, hz, hz, 0, brass, [](double t) { return Gate(t, 0.012, 0.11, 0.03); });
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        const double hz = NoteHz(note);
        AddTone(s, 0.36, hz, hz, 0, brass, [](double t) {
            const double vibrato = 1.0 + 0.04 * Sine(t * 5.5) * std::min(1.0, t * 3);
            return 0.55 * Gate(t, 0.02, 1.09, 0.45) * vibrato;
        });
    }
    LowPass lp;
    lp.SetCutoff(3500, Rate);
    for (double& v : s) v = lp.Step(v);
    return Done(s, 80);
}

// A soft knock of a gem landing: a short wooden tone that drops a little,
// a low bump under it and a puff of noise. Most of it lies above 250 Hz,
// where a laptop's speakers still play.
std::vector<int16_t> GemDrop() {
    Signal s = Blank(0.3);
    AddTone(s, 0, 520, 430, 0.04, {{1, 1, 0}, {1.5, 0.3, 0.03}, {2.71, 0.35, 0.012}},
            [](double t) { return Pluck(t, 0.004, 0.1); });
    AddTone(s, 0, 160, 90, 0.06, {{1, 1, 0}},
            [](double t) { return 0.25 * Pluck(t, 0.003, 0.04); });
    AddNoise(s, 0, 23, 3000, 600, [](double t) { return 0.2 * Pluck(t, 0.001, 0.012); });
    return Done(s, 40);
}

// A burst: noise whose brightness falls away, a rumble, scattered crackles.
std::vector<int16_t> Explode() {
    Signal s = Blank(1.6);
    AddNoise(s, 0, 37, 7000, 150, [](double t) { return 2.2 * Pluck(t, 0.004, 0.32); });
    AddTone(s, 0, 70, 32, 0.8, {{1, 1, 0}, {1.5, 0.3, 0.2}},
            [](double t) { return 0.8 * Pluck(t, 0.01, 0.4); });
    Noise pick(91);
    for (int k = 0; k < 40; ++k) {
        const double at = 0.02 + 0.9 * (pick.Next() * 0.5 + 0.5) * (pick.Next() * 0.5 + 0.5);
        const double amp = 0.25 + 0.2 * pick.Next();
        const size_t i0 = static_cast<size_t>(at * Rate);
        for (size_t i = 0; i < 300 && i0 + i < s.size(); ++i)
            s[i0 + i] += amp * std::exp(-(double)i / 40.0) * pick.Next() * std::exp(-at / 0.5);
    }
    return Done(s, 200);
}

// A falling minor phrase, ending low and slow.
std::vector<int16_t> GameOver() {
    Signal s = Blank(1.9);
    const double notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) {
        const double hz = NoteHz(notes[i]);
        const bool last = i == 3;
        const double len = last ? 0.85 : 0.3;
        AddTone(s, 0.32 * i, hz, last ? hz * 0.94 : hz, last ? 0.8 : 0, Hollow,
                [len](double t) { return Gate(t, 0.015, len, len * 0.5); });
    }
    return Done(s, 100);
}

// A short plain beep.
std::vector<int16_t> TimerBeep() {
    Signal s = Blank(0.12);
    AddTone(s, 0, 1000, 1000, 0, {{1, 1, 0}, {2, 0.08, 0}},
            [](double t) { return Gate(t, 0.004, 0.12, 0.02); });
    return Done(s, 6);
}

// A rising major phrase that rings out.
std::vector<int16_t> GameOverLevel() {
    Signal s = Blank(1.5);
    const double notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        const double hz = NoteHz(notes[i]);
        const double ring = i == 4 ? 0.45 : 0.25;
        AddTone(s, 0.1 * i, hz, hz, 0, Bell, [ring](double t) { return Pluck(t, 0.003, ring); });
        AddTone(s, 0.1 * i, hz, hz, 0, Soft,
                [](double t) { return 0.3 * Gate(t, 0.01, 0.6, 0.3); });
    }
    return Done(s, 150);
}

} // namespace

namespace {

std::vector<int16_t> Synthesise(asset_table::SoundEffect effect) {
    using E = asset_table::SoundEffect;
    switch (effect) {
    case E::Select:
        return Select();
    case E::BadSwap:
        return BadSwap();
    case E::GotSet:
        return GotSet();
    case E::GotSetBig:
        return GotSetBig();
    case E::Combo2:
        return Combo(2);
    case E::Combo3:
        return Combo(3);
    case E::Combo4:
        return Combo(4);
    case E::Combo5:
        return Combo(5);
    case E::Combo6:
        return Combo(6);
    case E::Combo7:
        return Combo(7);
    case E::Excellent:
        return Excellent();
    case E::GemDrop:
        return GemDrop();
    case E::Explode:
        return Explode();
    case E::GameOver:
        return GameOver();
    case E::TimerBeep:
        return TimerBeep();
    case E::GameOverLevel:
        return GameOverLevel();
    }
    throw std::out_of_range("sound effect");
}

} // namespace

std::vector<NamedSound> MakeSoundEffects() {
    std::vector<NamedSound> out;
    for (size_t i = 0; i < std::size(asset_table::SoundEffectFiles); ++i) {
        const auto effect = static_cast<asset_table::SoundEffect>(i);
        out.push_back({asset_table::FileOf(effect), Synthesise(effect)});
    }
    return out;
}

} // namespace assets
