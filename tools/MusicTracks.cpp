#include "MusicTracks.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace assets {

namespace {

using namespace synth;

constexpr double Rate = MusicRate;

// ---- instruments: each renders one note, release included -------------

Signal PadNote(double hz, double seconds) {
    static const Wavetable saw({1.0, 0.5, 0.33, 0.25, 0.2, 0.12, 0.08});
    const double release = 1.0;
    Signal s(static_cast<size_t>((seconds + release) * Rate));
    LowPass lp;
    lp.SetCutoff(1200, Rate);
    double p1 = 0, p2 = 0.37, p3 = 0.71;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double env = t < seconds
                               ? std::min(1.0, t / 0.45)
                               : std::min(1.0, seconds / 0.45) * (1 - (t - seconds) / release);
        s[i] = lp.Step(saw.At(p1) + saw.At(p2) + 0.6 * saw.At(p3)) * env;
        p1 += hz * 0.997 / Rate;
        p2 += hz * 1.003 / Rate;
        p3 += hz * 2.0 / Rate;
    }
    return s;
}

// Two-operator FM pluck; `index` sets the brightness of the attack.
Signal FmPluck(double hz, double decay, double index, double ratio) {
    Signal s(static_cast<size_t>(decay * 5 * Rate));
    double pc = 0, pm = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double env = Pluck(t, 0.003, decay);
        const double mod = index * std::exp(-t / (decay * 0.4)) * Sine(pm) / (2 * Pi);
        s[i] = Sine(pc + mod) * env;
        pc += hz / Rate;
        pm += hz * ratio / Rate;
    }
    return s;
}

Signal BellNote(double hz) {
    Signal s(static_cast<size_t>(2.4 * Rate));
    const double ratios[] = {1.0, 2.0, 3.0, 4.2}, amps[] = {1.0, 0.35, 0.12, 0.08},
                 decays[] = {0.7, 0.35, 0.2, 0.1};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += amps[k] * Pluck(t, 0.004, decays[k]) * Sine(hz * ratios[k] * t);
        s[i] = v;
    }
    return s;
}

Signal MarimbaNote(double hz) {
    Signal s(static_cast<size_t>(0.9 * Rate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        s[i] = Pluck(t, 0.002, 0.16) * Sine(hz * t) +
               0.25 * Pluck(t, 0.001, 0.03) * Sine(hz * 3.93 * t);
    }
    return s;
}

Signal BassNote(double hz, double seconds) {
    static const Wavetable tone({1.0, 0.35, 0.12, 0.05});
    Signal s(static_cast<size_t>((seconds + 0.08) * Rate));
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double env = Gate(t, 0.006, seconds + 0.08, 0.1) * (0.75 + 0.25 * std::exp(-t / 0.2));
        s[i] = tone.At(p) * env;
        p += hz / Rate;
    }
    return s;
}

Signal Kick() {
    Signal s(static_cast<size_t>(0.3 * Rate));
    double p = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        const double hz = 45 + 70 * std::exp(-t / 0.03);
        s[i] = Sine(p) * Pluck(t, 0.002, 0.09);
        p += hz / Rate;
    }
    return s;
}

// Noise with most of its low end removed; `decay` sets hat or shaker.
Signal Tick(uint32_t seed, double decay, double tone) {
    Signal s(static_cast<size_t>(decay * 6 * Rate));
    Noise n(seed);
    LowPass lp;
    lp.SetCutoff(tone, Rate);
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = n.Next();
        s[i] = (x - lp.Step(x)) * Pluck(i / Rate, 0.001, decay);
    }
    return s;
}

Signal Snare(uint32_t seed) {
    Signal s = Tick(seed, 0.06, 1500);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / Rate;
        s[i] = 0.7 * s[i] + 0.5 * Sine(185 * t) * Pluck(t, 0.001, 0.04);
    }
    return s;
}

// The last 20 ms of a note fade to silence, so a note cut at the end of its
// buffer never clicks.
Signal FadeTail(Signal s) {
    const size_t n = std::min(s.size(), static_cast<size_t>(0.02 * Rate));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / n;
    return s;
}

// ---- arranging ---------------------------------------------------------

struct Note {
    double midi; // 0 = rest
    double beats;
};

struct Chord {
    std::vector<double> tones; // MIDI, mid register
    double bass;               // MIDI
};

class Track {
  public:
    Track(int bpm, int bars) : beat_(static_cast<size_t>(Rate * 60 / bpm)) {
        mix_.assign(beat_ * 4 * static_cast<size_t>(bars), 0.0);
        lead_.assign(mix_.size(), 0.0);
    }
    size_t Beat() const { return beat_; }
    // Notes repeat a lot (the same pitch on the same instrument), so each
    // distinct one is rendered once.
    template <class F> const Signal& Once(const char* instrument, double a, double b, F make) {
        const auto key = std::make_tuple(std::string(instrument), a, b);
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, FadeTail(make())).first;
        return it->second;
    }
    size_t At(double beats) const { return static_cast<size_t>(std::llround(beats * beat_)); }
    double Seconds(double beats) const { return beats * beat_ / Rate; }
    void Add(const Signal& s, double beats, double gain) { MixIn(mix_, s, At(beats), gain, true); }
    void AddLead(const Signal& s, double beats, double gain) {
        MixIn(lead_, s, At(beats), gain, true);
    }
    // A melody from `startBeat`, played by `play`.
    template <class F> void Melody(double startBeat, const std::vector<Note>& notes, F play) {
        double b = startBeat;
        for (const Note& n : notes) {
            if (n.midi > 0) play(n, b);
            b += n.beats;
        }
    }
    // The lead goes through an echo that wraps around the loop; several
    // passes settle it to the steady state of an endless repeat.
    NamedSound Finish(const std::string& file, double echoBeats, double feedback) {
        const size_t n = lead_.size(), d = At(echoBeats);
        Signal echo(n, 0.0);
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = 0; i < n; ++i)
                echo[i] = lead_[i] + feedback * echo[(i + n - d) % n] * 0.9;
        for (size_t i = 0; i < n; ++i) mix_[i] += echo[i];
        return {file, FinishLoop(std::move(mix_), -3.0), MusicRate};
    }

  private:
    size_t beat_;
    Signal mix_, lead_;
    std::map<std::tuple<std::string, double, double>, Signal> cache_;
};

const Signal& Bass(Track& track, double midi, double beats) {
    return track.Once("bass", midi, beats,
                      [&] { return BassNote(NoteHz(midi), track.Seconds(beats)); });
}

// ---- Crystal Drift: A minor, 105 beats a minute, 28 bars ---------------

NamedSound CrystalDrift() {
    Track track(105, 28);
    const Chord Am{{57, 60, 64}, 45}, F{{57, 60, 65}, 41}, C{{55, 60, 64}, 48}, G{{55, 59, 62}, 43},
        Dm{{57, 62, 65}, 50}, E{{56, 59, 64}, 40}, Em{{55, 59, 64}, 40};
    const std::vector<Chord> bars = {Am, F, C,  G, Am, F, Dm, E, F,  G, Em, Am, F, G,
                                     C,  E, Am, F, C,  G, Am, F, Dm, E, Dm, Am, F, E};
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& c = bars[bar];
        const double b0 = 4.0 * bar;
        const bool full = bar >= 8 && bar < 24;
        for (double tone : c.tones)
            track.Add(
                track.Once("pad", tone, 4, [&] { return PadNote(NoteHz(tone), track.Seconds(4)); }),
                b0, 0.10);
        // Arpeggio in eighths over the chord, an octave up.
        const double arp[] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12,
                              c.tones[2], c.tones[1], c.tones[2], c.tones[1]};
        for (int i = 0; i < 8; ++i)
            track.Add(track.Once("arp", arp[i], 0,
                                 [&] { return FmPluck(NoteHz(arp[i] + 12), 0.28, 2.2, 2.0); }),
                      b0 + 0.5 * i, i % 2 ? 0.11 : 0.15);
        // Bass on one and three, with a pickup on the and of four.
        track.Add(Bass(track, c.bass, 1.8), b0, 0.42);
        track.Add(Bass(track, c.bass, 1.3), b0 + 2, 0.36);
        track.Add(Bass(track, c.bass + 12, 0.4), b0 + 3.5, 0.22);
        // Drums: hats always, kick and snare in the middle sections.
        for (int i = 0; i < 4; ++i)
            track.Add(track.Once("hat", i, 0, [&] { return Tick(1000 + i, 0.025, 5000); }),
                      b0 + i + 0.5, 0.07);
        const Signal& kick = track.Once("kick", 0, 0, Kick);
        track.Add(kick, b0, 0.45);
        if (full) {
            track.Add(kick, b0 + 2, 0.38);
            track.Add(track.Once("snare", 0, 0, [] { return Snare(7); }), b0 + 1, 0.14);
            track.Add(track.Once("snare", 1, 0, [] { return Snare(70); }), b0 + 3, 0.14);
        }
    }
    auto bell = [&](const Note& n, double b) {
        track.AddLead(track.Once("bell", n.midi, 0, [&] { return BellNote(NoteHz(n.midi)); }), b,
                      0.28);
    };
    // Second section (bars 8..15): F G Em Am F G C E.
    track.Melody(32, {{72, 2}, {69, 1}, {72, 1}, {74, 2}, {71, 1}, {67, 1}, {76, 3},
                      {74, 1}, {72, 2}, {69, 2}, {69, 1}, {72, 1}, {77, 2}, {76, 1},
                      {74, 1}, {71, 2}, {72, 1}, {76, 1}, {79, 2}, {68, 2}, {71, 2}},
                 bell);
    // Third section (bars 16..23): Am F C G Am F Dm E.
    track.Melody(64, {{76, 1.5}, {74, 0.5}, {72, 1},   {69, 1},   {72, 3}, {0, 1},  {76, 1},
                      {79, 1},   {76, 1},   {72, 1},   {74, 3},   {71, 1}, {69, 1}, {72, 1},
                      {76, 1},   {81, 1},   {79, 1.5}, {77, 0.5}, {76, 1}, {72, 1}, {74, 1},
                      {77, 1},   {81, 1},   {77, 1},   {76, 2},   {71, 1}, {68, 1}},
                 bell);
    // Last bars (24..27): Dm Am F E, leading back to the start.
    track.Melody(96, {{74, 2}, {77, 2}, {76, 4}, {72, 2}, {69, 2}, {71, 2}, {68, 2}}, bell);
    return track.Finish("CrystalDrift.wav", 0.75, 0.35);
}

// ---- Facet Garden: D major, 90 beats a minute, 24 bars -----------------

NamedSound FacetGarden() {
    Track track(90, 24);
    const Chord D7{{54, 57, 61, 62}, 38}, Bm7{{54, 57, 59, 62}, 35}, G7{{55, 59, 62, 66}, 43},
        A6{{54, 57, 61, 64}, 45}, Em7{{55, 59, 62, 64}, 40}, A7{{55, 57, 61, 64}, 45},
        Fm7{{54, 57, 61, 64}, 42};
    const std::vector<Chord> bars = {D7, Bm7, G7,  A6, D7, Bm7, Em7, A7, G7, A6,  Fm7, Bm7,
                                     G7, A6,  Bm7, A7, D7, Bm7, G7,  A6, D7, Bm7, Em7, A7};
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& c = bars[bar];
        const double b0 = 4.0 * bar;
        const bool full = bar >= 8;
        for (double tone : c.tones) {
            track.Add(
                track.Once("pad", tone, 4, [&] { return PadNote(NoteHz(tone), track.Seconds(4)); }),
                b0, 0.06);
            // Electric piano: a syncopated figure of chord hits.
            const Signal& ep = track.Once(
                "ep", tone, 0, [&] { return FmPluck(NoteHz(tone + 12), 0.5, 1.4, 1.0); });
            for (double at : {0.0, 1.5, 3.0}) track.Add(ep, b0 + at, 0.07);
        }
        // Marimba in eighths on the upper chord tones.
        const double mar[] = {c.tones[1] + 12, c.tones[3] + 12, c.tones[2] + 12, c.tones[3] + 12,
                              c.tones[1] + 24, c.tones[3] + 12, c.tones[2] + 12, c.tones[0] + 12};
        if (bar % 8 >= 2 || full)
            for (int i = 0; i < 8; ++i)
                track.Add(
                    track.Once("marimba", mar[i], 0, [&] { return MarimbaNote(NoteHz(mar[i])); }),
                    b0 + 0.5 * i, i % 2 ? 0.08 : 0.11);
        track.Add(Bass(track, c.bass, 2.3), b0, 0.45);
        track.Add(Bass(track, c.bass + 7, 0.9), b0 + 2.5, 0.30);
        track.Add(Bass(track, c.bass, 0.4), b0 + 3.5, 0.28);
        for (int i = 0; i < 16; ++i)
            track.Add(
                track.Once("shaker", i % 4, 0,
                           [&] { return Tick(5000 + static_cast<uint32_t>(i % 4), 0.018, 7000); }),
                b0 + 0.25 * i, i % 4 == 2 ? 0.07 : 0.035);
        if (full) {
            const Signal& kick = track.Once("kick", 0, 0, Kick);
            track.Add(kick, b0, 0.4);
            track.Add(kick, b0 + 2.5, 0.3);
            track.Add(track.Once("snare", 0, 0, [] { return Snare(300); }), b0 + 2, 0.1);
        }
    }
    auto bell = [&](const Note& n, double b) {
        track.AddLead(
            track.Once("lead", n.midi, 0, [&] { return FmPluck(NoteHz(n.midi), 0.6, 3.0, 3.5); }),
            b, 0.14);
        track.AddLead(track.Once("bell", n.midi, 0, [&] { return BellNote(NoteHz(n.midi)); }), b,
                      0.16);
    };
    // Second section (bars 8..15): G A F#m Bm G A Bm A.
    track.Melody(32,
                 {{71, 1}, {74, 1}, {78, 2}, {76, 1.5}, {73, 0.5}, {69, 2}, {73, 1},   {76, 1},
                  {81, 1}, {78, 1}, {78, 3}, {74, 1},   {74, 1},   {78, 1}, {83, 1.5}, {81, 0.5},
                  {81, 2}, {76, 2}, {78, 1}, {74, 1},   {71, 2},   {73, 2}, {76, 1},   {69, 1}},
                 bell);
    // Third section (bars 16..23): D Bm G A D Bm Em A.
    track.Melody(64, {{78, 1.5}, {76, 0.5}, {74, 1},   {69, 1},   {71, 2}, {74, 1}, {78, 1},
                      {79, 1.5}, {78, 0.5}, {74, 2},   {76, 3},   {0, 1},  {81, 1}, {78, 1},
                      {74, 1},   {78, 1},   {78, 1.5}, {76, 0.5}, {74, 1}, {71, 1}, {79, 1},
                      {76, 1},   {71, 1},   {74, 1},   {73, 2},   {76, 1}, {81, 1}},
                 bell);
    return track.Finish("FacetGarden.wav", 1.5, 0.4);
}

} // namespace

NamedSound MakeCrystalDrift() {
    return CrystalDrift();
}
NamedSound MakeFacetGarden() {
    return FacetGarden();
}

std::vector<NamedSound> MakeMusicTracks() {
    return {CrystalDrift(), FacetGarden()};
}

} // namespace assets
