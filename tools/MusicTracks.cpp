// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/MusicTracks.h"

#include "platform/interfaces/AssetTable.h"
#include "tools/Loudness.h"
#include "tools/MusicInstruments.h"
#include "tools/OggVorbis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace assets {

namespace {

using music::Rate;
using synth::Signal;

// Turns five songs written as text into finished stereo tracks. A Song pairs a Style of step
// patterns with the sections that Plan lays out. Render walks them bar by bar, parses chords and
// melodies, and has the Arranger place cached notes into a dry stereo mix and two mono sends.
// Finish takes that mix away, adds echo and reverb from the sends, then filters, fades and levels
// it, so it has to run after the last note is placed. PlanOfMusicTrack works out timings from the
// same sections without rendering sound.
constexpr double TargetLufs = -16.0;
// The limiter's ceiling on the samples: the peaks between them and the
// encoder's small overshoot stay under -1 dBTP.
constexpr double CeilingDb = -2.6;
// After the last bar: the held chord's release and the room dying away, and
// no longer, so that a change of track leaves no stretch of dead air (a tail
// of 4.5 s ended every track in 1.5-2 s of digital silence).
constexpr double TailSeconds = 3.0;
constexpr double FadeInSeconds = 0.02, FadeOutSeconds = 3.0, SilenceSeconds = 0.2;

// ---- notation ------------------------------------------------------------

// "C4" is MIDI 60; sharps with '#', flats with 'b'.
double NoteNumber(const std::string& name) {
    // Semitones above C for each letter, starting at A because the letter minus 'A' is the index.
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("note " + name);
    int pc = letters[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++pc, ++at;
    else if (name[at] == 'b')
        --pc, ++at;
    // C4 gives 12 * 5 + 0 = 60 and Bb4 gives 60 + 10 = 70. The pitch class is not wrapped, so Cb4
    // comes out as 59, just below C4. A name without an octave number makes stoi throw.
    return 12 * (std::stoi(name.substr(at)) + 1) + pc;
}

struct Note {
    // The pitch as written. The section's transpose is added later, and just to sounding notes, so
    // a rest stays 0.
    double midi; // 0: a rest
    double beats;
};

// Notes as "E5:1.5 D5:.5 r:2 | ..."; the bars ('|') are for the reader,
// but each must hold four beats.
std::vector<Note> Melody(const std::string& text) {
    std::vector<Note> notes;
    std::string spaced;
    // Spaces are put around each bar sign because the melodies are joined from string pieces: a
    // piece ending in "|" runs straight into the next one's first note.
    for (char c : text) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
    std::istringstream in(spaced);
    std::string token;
    double inBar = 0;
    while (in >> token) {
        if (token == "|") {
            // The check runs at a bar sign, so a melody must end with one to have its last bar
            // checked. The tolerance allows for rounding when fractions of beats are summed.
            if (std::fabs(inBar - 4) > 1e-9) throw std::runtime_error("a bar is not 4 beats");
            inBar = 0;
            continue;
        }
        const size_t colon = token.find(':');
        const std::string pitch = token.substr(0, colon);
        const double beats = std::stod(token.substr(colon + 1));
        notes.push_back({pitch == "r" ? 0.0 : NoteNumber(pitch), beats});
        inBar += beats;
    }
    return notes;
}

struct Chord {
    std::vector<double> tones; // close voicing around middle C
    double root;               // bass register, MIDI 36..47
};

// "Am", "F#m7", "Bb", "Gmaj7", "Esus4", "B7", "Bdim".
Chord ParseChord(const std::string& name, int transpose) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};
    // The name must start with a capital A to G, as the letter is the index; an empty name throws.
    int pc = letters[name.at(0) - 'A'];
    size_t at = 1;
    if (at < name.size() && name[at] == '#')
        ++pc, ++at;
    else if (at < name.size() && name[at] == 'b')
        --pc, ++at;
    const std::string quality = name.substr(at);
    static const std::map<std::string, std::vector<int>> shapes = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},   {"dim", {0, 3, 6}},      {"add9", {0, 4, 7, 14}}};
    const auto shape = shapes.find(quality);
    if (shape == shapes.end()) throw std::runtime_error("chord " + name);
    // The remainder of a negative number is negative in C++, so 12 is added before the second
    // remainder: Cb gives -1 and ends as 11.
    pc = ((pc + transpose) % 12 + 12) % 12;
    // For Am, pitch class 9 with intervals 0, 3 and 7 gives offsets 2, 5 and 9 from G3, so the
    // tones are 57, 60 and 64. Folding brings the ninth of an add9 chord into the same octave.
    Chord c;
    // Every tone in the octave from G3 up, so the chords move little.
    for (int interval : shape->second) c.tones.push_back(55 + ((pc + interval - 7) % 12 + 12) % 12);
    // Folding can leave the tones out of order: F gives 65, 57, 60. The arpeggio digits count from
    // the lowest tone up, so they rely on this sort.
    std::sort(c.tones.begin(), c.tones.end());
    c.root = 36 + pc;
    return c;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// ---- the song's description -----------------------------------------------

enum class Voice { Bell, Flute, Saw, Square, Marimba, Pluck, Piano };

// Each value is one bit, so that a section can join its parts with |. A new part needs the next
// free power of two.
enum Part : unsigned {
    Pads = 1,
    Arp = 2,
    BassLine = 4,
    BassHeld = 8, // one long root a bar
    DrumsLight = 16,
    DrumsFull = 32,
    Keys = 64,
    Lead = 128,
    LeadDouble = 256, // the lead doubled an octave up by the bell
    Fill = 512,       // a drum fill in the last bar
};

// Plan fills these fields by position, so their order matters; the fields with defaults may be
// left off the end of an entry.
struct Section {
    int bars;
    std::string chords; // one a bar, repeated to fill the section
    unsigned parts;
    Voice lead;
    std::string melody; // repeated to fill the section
    int transpose = 0;
    int melodyBars = 0; // 0: the whole section
    int drumBars = 0;   // 0: the whole section
    double level = 1.0; // the whole section's loudness, as a gain
};

// Drums, arpeggio and keys are read at steps 0 to 15, so those strings need 16 characters. The
// bass line is read to its own end, each character half a beat long.
struct Style {
    int bpm;
    std::string kick, snare, hat; // 16 steps a bar: 'x' a hit, 'o' a soft one
    std::string bass;             // 8 steps a bar: R root, 5 fifth, O octave, '-' held, '.' rest
    std::string arp;              // 16 steps: chord tone 0..5 (3.. an octave up), '.' rest
    Voice arpVoice;
    std::string keys; // 16 steps: 'x' the chord struck
    Voice keysVoice;
};

struct Song {
    std::string file, title;
    Style style;
    std::vector<Section> sections;
};

// ---- mixing -----------------------------------------------------------------

// A ringing note is cut where its buffer ends; its last 30 ms fade to
// silence so that the cut never clicks.
Signal FadeTail(Signal s) {
    // 30 ms is 1440 samples; a shorter buffer fades over its whole length. Counting back from the
    // end makes the last sample exactly 0.
    const size_t n = std::min(s.size(), static_cast<size_t>(0.03 * Rate));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / n;
    return s;
}

// The mix while it is made, in floats: four of these for minutes of sound
// would otherwise take a lot of memory.
using Track = std::vector<float>;
// The dry sides also collect the finished room and echo; the two sends are mono and hold what
// those effects will be fed.
struct Bus {
    Track left, right, reverb, echo;
};

// Owns the growing mix and the rendered notes. Positions are in beats from the start of the song.
// SetLevel acts on later Place calls, and TakeMix ends its use, as it moves the buffers out.
class Arranger {
  public:
    // A beat is kept as a fraction of samples, 27692.3 at 104 bpm; rounding it here would shift
    // later bars further and further.
    Arranger(const Song& song, int bars) : beat_(60.0 / song.style.bpm * Rate) {
        // The bar count must cover everything Render places. At 120 bpm 72 bars take 6912000
        // samples, and the tail adds 144000.
        const size_t n = static_cast<size_t>(bars * 4 * beat_ + TailSeconds * Rate);
        bus_.left.assign(n, 0.0f);
        bus_.right.assign(n, 0.0f);
        bus_.reverb.assign(n, 0.0f);
        bus_.echo.assign(n, 0.0f);
    }
    double BeatSeconds() const { return beat_ / Rate; }
    // The mix so far; the notes rendered are let go.
    Bus TakeMix() {
        // References handed out by Once or Play die here.
        cache_.clear();
        return std::move(bus_);
    }
    // The gain of everything placed from now on.
    void SetLevel(double level) { level_ = level; }

    // Each distinct note of an instrument is rendered once.
    template <class F> const Signal& Once(int instrument, double a, double b, F make) {
        // The key has to hold whatever changes the sound, and every instrument needs a number of
        // its own: 1 to 9 for drums and bass, 10 to 16 for Play, 20 and 21 for the pad's sides. A
        // number used twice would bring back the wrong sound.
        const auto key = std::make_tuple(instrument, a, b);
        auto it = cache_.find(key);
        // Map entries stay where they are when others are added, so Drums can hold its kick while
        // more notes are rendered.
        if (it == cache_.end()) it = cache_.emplace(key, FadeTail(make())).first;
        return it->second;
    }

    // pan -1 (left) .. 1 (right), at equal power.
    void Place(const Signal& s, double beat, double gain, double pan, double reverb = 0,
               double echo = 0) {
        // Each start is rounded from its absolute beat, so rounding errors stay under a sample and
        // do not add up.
        const size_t at = static_cast<size_t>(std::llround(beat * beat_));
        gain *= level_;
        // The angle runs from 0 to a quarter turn. Pan 0 gives both sides 0.707, and the squares
        // of the two gains add up to 1 at every pan.
        const double angle = (pan + 1) * synth::Pi / 4;
        synth::MixIn(bus_.left, s, at, gain * std::cos(angle));
        synth::MixIn(bus_.right, s, at, gain * std::sin(angle));
        // The sends take the gain before panning, so a note excites the room alike wherever it
        // sits. The section level is already in it, so room and echo follow the dry sound.
        if (reverb > 0) synth::MixIn(bus_.reverb, s, at, gain * reverb);
        if (echo > 0) synth::MixIn(bus_.echo, s, at, gain * echo);
    }

    // Struck voices ignore the length and use 0 in the key, so one rendering serves notes of any
    // length. Held voices are rendered once for each pitch and length.
    const Signal& Play(Voice v, double midi, double seconds) {
        const double hz = synth::NoteHz(midi);
        switch (v) {
        case Voice::Bell:
            return Once(10, midi, 0, [&] { return music::Bell(hz); });
        case Voice::Marimba:
            return Once(11, midi, 0, [&] { return music::Marimba(hz); });
        case Voice::Pluck:
            return Once(12, midi, 0, [&] { return music::Pluck(hz, 0.3, 2.2); });
        case Voice::Piano:
            return Once(13, midi, 0, [&] { return music::ElectricPiano(hz); });
        case Voice::Flute:
            return Once(14, midi, seconds, [&] { return music::Flute(hz, seconds); });
        case Voice::Saw:
            return Once(15, midi, seconds, [&] { return music::SawLead(hz, seconds); });
        case Voice::Square:
            return Once(16, midi, seconds, [&] { return music::SquareLead(hz, seconds); });
        }
        throw std::logic_error("voice");
    }

  private:
    double beat_; // samples
    double level_ = 1.0;
    Bus bus_;
    std::map<std::tuple<int, double, double>, Signal> cache_;
};

// The loudness of each voice as a lead, so that a change of lead does not
// jump in level.
double LeadGain(Voice v) {
    switch (v) {
    case Voice::Bell:
        return 0.30;
    case Voice::Flute:
        return 0.22;
    case Voice::Saw:
        return 0.085;
    case Voice::Square:
        return 0.11;
    case Voice::Marimba:
        return 0.32;
    case Voice::Pluck:
        return 0.26;
    case Voice::Piano:
        return 0.24;
    }
    return 0.2;
}

// Must name the same voices that use their length in Play, since Render passes 0 as the length for
// the others.
bool Held(Voice v) {
    return v == Voice::Flute || v == Voice::Saw || v == Voice::Square;
}

// Places one bar of drums starting at beat b0. Light drums have kick and hats; full ones add
// snare, clap and quiet ticks on the odd steps. A fill replaces the patterns from step 8 on, with
// light drums too.
void Drums(Arranger& a, const Style& style, double b0, bool full, bool fill) {
    const Signal& kick = a.Once(1, 0, 0, music::Kick);
    const Signal& snare = a.Once(2, 0, 0, [] { return music::Snare(17); });
    const Signal& clap = a.Once(3, 0, 0, [] { return music::Clap(29); });
    // 16 lies past the last step, so without a fill that branch is not taken.
    const int fillFrom = fill ? 8 : 16;
    for (int step = 0; step < 16; ++step) {
        const double at = b0 + step * 0.25;
        const double accent = step % 4 == 0 ? 1.0 : 0.8;
        // Steps 8 to 11 raise the snare from 0.12 to 0.21; steps 12 to 15 drop the tom from 180 to
        // 105 Hz while it moves from left to right.
        if (step >= fillFrom) {
            // The fill: snare sixteenths rising, toms falling over the last beat.
            if (step < 12)
                a.Place(snare, at, 0.12 + 0.03 * (step - 8), 0.05);
            else
                a.Place(a.Once(4, step, 0, [&] { return music::Tom(180.0 - 25 * (step - 12)); }),
                        at, 0.34, -0.5 + 0.33 * (step - 12), 0.15);
            if (step == 0 || step == 8) a.Place(kick, at, 0.5, 0);
            continue;
        }
        const char k = style.kick[step], s = style.snare[step], h = style.hat[step];
        if (k != '.') a.Place(kick, at, (k == 'x' ? 0.55 : 0.35) * (full ? 1.0 : 0.8), 0);
        if (full && s != '.') {
            a.Place(snare, at, s == 'x' ? 0.2 : 0.09, 0.05, 0.12);
            if (s == 'x') a.Place(clap, at, 0.08, -0.1, 0.15);
        }
        // Four hats with seeds 300 to 303 take turns, so neighbouring hits do not sound identical,
        // yet each is rendered once.
        if (h != '.')
            a.Place(a.Once(5, step % 4, 0, [&] { return music::Hat(300 + step % 4, 0.03); }), at,
                    (h == 'x' ? 0.09 : 0.05) * accent, 0.35);
        if (full && step % 2 == 1)
            a.Place(a.Once(6, step % 8, 0, [&] { return music::Hat(700 + step % 8, 0.012); }), at,
                    0.03, -0.35);
    }
}

void Bass(Arranger& a, const Style& style, const Chord& c, double b0) {
    const std::string& p = style.bass;
    for (size_t step = 0; step < p.size(); ++step) {
        const char ch = p[step];
        // A '-' is consumed by the note before it. In "R-.R5-.O" the notes start at steps 0, 3, 4
        // and 7 with lengths 2, 1, 2 and 1. The bar is read on its own, so a note cannot be held
        // over into the next one.
        if (ch == '.' || ch == '-') continue;
        size_t length = 1;
        while (step + length < p.size() && p[step + length] == '-') ++length;
        const double midi = c.root + (ch == '5' ? 7 : ch == 'O' ? 12 : 0);
        // Sounding for 90 % of the written length leaves a gap before the next note: one step at
        // 120 bpm lasts 0.225 s.
        const double seconds = length * 0.5 * a.BeatSeconds() * 0.9;
        a.Place(a.Once(7, midi, seconds, [&] { return music::Bass(synth::NoteHz(midi), seconds); }),
                b0 + step * 0.5, step == 0 ? 0.5 : 0.42, 0);
    }
}

void Arpeggio(Arranger& a, const Style& style, const Chord& c, double b0, double level) {
    std::vector<double> tones = c.tones;
    for (double t : c.tones) tones.push_back(t + 12);
    for (int step = 0; step < 16; ++step) {
        const char ch = style.arp[step];
        if (ch == '.') continue;
        // A triad has six entries here, so '3' is its lowest tone an octave up; with a four-note
        // chord '3' is the chord's own top tone. All of it then goes up one more octave: '3' on Am
        // is 57 + 12 + 12 = 81.
        const double midi = tones.at(static_cast<size_t>(ch - '0') % tones.size()) + 12;
        // Even steps go left and a little louder, odd steps right, so a running pattern swings
        // between the sides.
        a.Place(a.Play(style.arpVoice, midi, 0), b0 + step * 0.25,
                level * (step % 2 ? 0.07 : 0.095), step % 2 ? 0.6 : -0.6, 0.1, 0.08);
    }
}

void Render(Arranger& a, const Song& song) {
    const Style& style = song.style;
    int bar = 0;
    int total = 0;
    // Counted beforehand so that the very last bar can be told apart while the sections are
    // walked.
    for (const Section& s : song.sections) total += s.bars;
    for (const Section& s : song.sections) {
        const std::vector<std::string> chords = Words(s.chords);
        a.SetLevel(s.level);
        for (int i = 0; i < s.bars; ++i, ++bar) {
            // Chords start over when the section is longer than the list: 16 bars over 8 chords
            // play it twice. The list must not be empty, as its size is the divisor.
            const Chord c = ParseChord(chords[static_cast<size_t>(i) % chords.size()], s.transpose);
            const double b0 = 4.0 * bar;
            const bool last = bar == total - 1;
            if (s.parts & Pads) {
                // The closing chord is held past its bar. At 120 bpm 3.2 s held and the pad's 1.4
                // s release end 2.6 s after the bar, inside the tail.
                const double held = 4 * a.BeatSeconds() * (last ? 1.6 : 1.0);
                for (double tone : c.tones)
                    for (int side = 0; side < 2; ++side)
                        a.Place(a.Once(20 + side, tone, held,
                                       [&] { return music::Pad(synth::NoteHz(tone), held, side); }),
                                b0, 0.035, side ? 0.85 : -0.85, 0.25);
            }
            if (s.parts & Arp) Arpeggio(a, style, c, b0, (s.parts & DrumsFull) ? 1.0 : 0.8);
            if (s.parts & BassLine) Bass(a, style, c, b0);
            if (s.parts & BassHeld) {
                const double held = 4 * a.BeatSeconds() * 0.95;
                a.Place(a.Once(8, c.root, held,
                               [&] { return music::Bass(synth::NoteHz(c.root), held); }),
                        b0, 0.3, 0);
            }
            // In the outro the drums stop after four of eight bars. A fill belongs to the
            // section's last bar, so it would not be heard where the drums stop earlier.
            const bool drums = s.drumBars == 0 || i < s.drumBars;
            if (drums && (s.parts & (DrumsLight | DrumsFull)))
                Drums(a, style, b0, s.parts & DrumsFull, (s.parts & Fill) && i == s.bars - 1);
            // A crash marks the first bar of a section with full drums.
            if (drums && (s.parts & DrumsFull) && i == 0)
                a.Place(a.Once(9, 0, 0, [] { return music::Crash(41); }), b0, 0.07, 0.3, 0.2);
            if (s.parts & Keys)
                for (int step = 0; step < 16; ++step)
                    if (style.keys[step] == 'x')
                        for (double tone : c.tones)
                            a.Place(a.Play(style.keysVoice, tone + 12, 0), b0 + step * 0.25, 0.05,
                                    -0.2, 0.2);
        }
        // The melody, repeated to fill the section.
        if (!(s.parts & Lead) || s.melody.empty()) continue;
        const std::vector<Note> notes = Melody(s.melody);
        // The loop above has already moved bar past this section, so its first bar is found by
        // going back.
        const double start = 4.0 * (bar - s.bars);
        const double end = start + 4.0 * (s.melodyBars ? s.melodyBars : s.bars);
        // The phrase repeats until the section, or its melodyBars, is full. Its notes must add up
        // to more than zero beats, or b would not move and the loop would not end. The small
        // margin keeps rounded beat sums from starting one note too many.
        for (double b = start; b < end - 1e-9;) {
            for (const Note& n : notes) {
                // The limit applies to where a note starts; one that begins in time keeps its full
                // length.
                if (b >= end - 1e-9) break;
                if (n.midi > 0) {
                    const double midi = n.midi + s.transpose;
                    const double seconds = n.beats * a.BeatSeconds() * 0.92;
                    // The length is passed on for held voices; struck ones get 0 and ring out.
                    a.Place(a.Play(s.lead, midi, Held(s.lead) ? seconds : 0), b, LeadGain(s.lead),
                            0.05, 0.3, 0.22);
                    if (s.parts & LeadDouble)
                        a.Place(a.Play(Voice::Bell, midi + 12, 0), b, 0.1, -0.25, 0.3, 0.1);
                }
                b += n.beats;
            }
        }
    }
}

// ---- the finish: room, echo, fades, level -----------------------------------

// A small room: four damped combs and two all-passes per side, the two
// sides a little apart.
void AddReverb(Bus& bus) {
    // The delays are in samples, 1693 being about 35 ms. They all differ, so the repeats of the
    // combs do not pile up at one regular interval.
    const size_t combs[] = {1693, 1759, 1623, 1548}, passes[] = {245, 605};
    for (int side = 0; side < 2; ++side) {
        Track& out = side ? bus.right : bus.left;
        // 71 samples, about 1.5 ms, make every delay on the right longer; both sides hear the same
        // mono send, so this is what makes the room wide.
        const size_t spread = side ? 71 : 0;
        Track wet(bus.reverb.size(), 0.0f);
        for (size_t d0 : combs) {
            const size_t d = d0 + spread;
            Signal line(d, 0.0);
            double low = 0;
            for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == d ? 0 : at + 1) {
                // The line is a ring: the slot about to be overwritten holds what was stored d
                // samples ago, so it has to be read first.
                const double y = line[at];
                // Smoothing inside the feedback loop takes some treble off at each round, so high
                // tones die away sooner than low ones.
                low = y * 0.7 + low * 0.3;
                // The feedback must stay below 1 for the room to decay; at 0.8 each round is at
                // least a fifth weaker.
                line[at] = bus.reverb[i] + low * 0.8;
                wet[i] += static_cast<float>(y);
            }
        }
        for (size_t d0 : passes) {
            const size_t d = d0 + spread;
            Signal line(d, 0.0);
            for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == d ? 0 : at + 1) {
                const double delayed = line[at];
                const double x = wet[i];
                // Half of the delayed signal goes round again, which spreads each comb repeat into
                // several closer ones.
                line[at] = x + 0.5 * delayed;
                wet[i] = static_cast<float>(delayed - 0.5 * x);
            }
        }
        for (size_t i = 0; i < wet.size(); ++i) out[i] += static_cast<float>(0.12 * wet[i]);
    }
}

// An echo that bounces from side to side.
void AddEcho(Bus& bus, size_t delay) {
    Signal l(delay, 0.0), r(delay, 0.0);
    for (size_t i = 0, at = 0; i < bus.echo.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        // Both slots are read before either is written, because each side is fed from the other's
        // old value.
        const double yl = l[at], yr = r[at];
        // The send enters on the left and reaches the right by crossing over. A single click of 1
        // is heard at 0.5 on the left after one delay, 0.2 on the right after two and 0.08 on the
        // left after three. The delay must be at least one sample.
        l[at] = bus.echo[i] + 0.4 * yr;
        r[at] = 0.4 * yl;
        bus.left[i] += static_cast<float>(0.5 * yl);
        bus.right[i] += static_cast<float>(0.5 * yr);
    }
}

// The sound must be longer than the fade-out and the silence together, 153600 samples, as the
// loops index back from the end unchecked. With a tail of 3 s the fade begins 0.2 s before the
// last bar ends.
void Fade(Signal& s) {
    const size_t in = static_cast<size_t>(FadeInSeconds * Rate);
    const size_t out = static_cast<size_t>(FadeOutSeconds * Rate);
    const size_t silence = static_cast<size_t>(SilenceSeconds * Rate);
    const size_t n = s.size();
    for (size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(synth::Pi * i / in);
    for (size_t i = 0; i < silence; ++i) s[n - 1 - i] = 0;
    // The factor at i = 0 is 0, so the fade meets the silence without a step; further back it
    // rises along half a cosine to full level.
    for (size_t i = 0; i < out; ++i)
        s[n - 1 - silence - i] *= 0.5 - 0.5 * std::cos(synth::Pi * i / out);
}

// A look-ahead peak limiter on both sides together: the gain reaches what a
// peak needs before it comes and recovers over about 100 ms after.
void Limit(Signal& left, Signal& right, double ceiling) {
    const size_t n = left.size(), ahead = Rate / 500; // 2 ms
    // The gain sample j needs (read before sample j is changed).
    auto need = [&](size_t j) {
        // The louder side decides for both, so one shared gain can hold the two under the ceiling.
        const double peak = std::max(std::fabs(left[j]), std::fabs(right[j]));
        return peak > ceiling ? ceiling / peak : 1.0;
    };
    // Indices rise from front to back as well as gains, so the front is the lowest need in the
    // window and is the first to run out of it.
    std::deque<std::pair<size_t, double>> lowest; // needs of [i, i + ahead), rising
    auto take = [&](size_t j) {
        const double g = need(j);
        while (!lowest.empty() && lowest.back().second >= g) lowest.pop_back();
        // Later samples stay in the window longer, so an earlier one that needs no lower gain can
        // no longer matter and was dropped. Each sample enters and leaves at most once, which
        // keeps the search cheap.
        lowest.emplace_back(j, g);
    };
    // Loads all but the last sample of the first window; the main loop adds that one at i = 0.
    for (size_t j = 0; j + 1 < std::min(n, ahead); ++j) take(j);
    // The gain falls at once to the lowest need ahead and rises slowly; it
    // is then averaged over the look-ahead, so at each peak it stays at or
    // below what the peak needs, and it changes smoothly.
    std::vector<double> recent(ahead, 1.0);
    // The sum matches a history of ones, so the gain starts at 1 and does not fade in.
    double held = 1.0, sum = static_cast<double>(ahead);
    const double release = 1.0 - std::exp(-1.0 / (0.1 * Rate));
    for (size_t i = 0; i < n; ++i) {
        // The sample entering here lies ahead of i, so it has not been scaled yet and its need is
        // read from the original level.
        if (i + ahead - 1 < n) take(i + ahead - 1);
        while (lowest.front().first < i) lowest.pop_front();
        held = std::min(lowest.front().second, held + (1.0 - held) * release);
        double& slot = recent[i % ahead];
        // The running sum swaps the oldest gain for the newest, which spares adding up 96 values
        // for every sample.
        sum += held - slot;
        slot = held;
        // With a ceiling of 0.741 and a lone peak of 1.0, the average is about 0.87 after 48
        // samples of look-ahead and reaches 0.741 at the peak.
        const double g = sum / static_cast<double>(ahead);
        // The same gain on both sides keeps the sounds where they were panned.
        left[i] *= g;
        right[i] *= g;
    }
}

void Level(Signal& left, Signal& right) {
    const double ceiling = std::pow(10.0, CeilingDb / 20.0);
    // Limiting takes away some loudness, so the second pass measures again and makes up for it.
    // Limit comes last in each pass, so the ceiling wins over the target.
    for (int pass = 0; pass < 2; ++pass) {
        const double lufs = loudness::Integrated({&left, &right}, Rate);
        // A mix measured at -22 LUFS needs 6 dB, a gain of about 2.
        const double gain = std::pow(10.0, (TargetLufs - lufs) / 20.0);
        for (size_t i = 0; i < left.size(); ++i) left[i] *= gain, right[i] *= gain;
        Limit(left, right, ceiling);
    }
}

MusicTrack Finish(Arranger& a, const Song& song) {
    Bus bus = a.TakeMix();
    // Three sixteenths of a bar, so the echoes fall on the song's own grid: 18000 samples at 120
    // bpm.
    AddEcho(bus, static_cast<size_t>(std::llround(0.75 * a.BeatSeconds() * Rate)));
    AddReverb(bus);
    bus.reverb = bus.echo = Track();
    MusicTrack t{song.file, song.title, Signal(bus.left.begin(), bus.left.end()), {}};
    // The float side is let go before the other is widened to doubles, which keeps the peak memory
    // down.
    bus.left = Track();
    t.right.assign(bus.right.begin(), bus.right.end());
    bus.right = Track();
    for (Signal* s : {&t.left, &t.right}) {
        // Each side needs a filter of its own, as a filter carries state from sample to sample.
        // Rumble under 25 Hz is weakened before levelling, where it would use up room beneath the
        // ceiling.
        synth::Biquad dc = synth::Biquad::HighPass(25, 0.7, Rate);
        for (double& v : *s) v = dc.Step(v);
        Fade(*s);
    }
    // Runs after the fades, so that the loudness measured is that of the finished track.
    Level(t.left, t.right);
    return t;
}

// ---- the five songs ---------------------------------------------------------

struct Pieces {
    // One chord a bar. The chords and melody of A serve the intro, the theme and its return, so a
    // change there is heard in three sections.
    std::string chordsA, chordsB, chordsBreak, chordsBuild, chordsOutro;
    std::string melodyA, melodyB, melodyBreak, melodyEnd;
    // leadBreak also plays the intro, leadB the theme's return and leadA the outro.
    Voice leadA, leadB, leadBreak;
    // Semitones added from the build to the end.
    int keyChange;
};

// The same plan for every song: intro, theme, second theme, breakdown,
// build, the theme in the new key, outro.
std::vector<Section> Plan(const Pieces& p) {
    const int k = p.keyChange;
    // The sections add up to 72 bars, 144 s at 120 bpm. The trailing numbers are transpose,
    // melodyBars, drumBars and level; the second theme leaves them out and plays in the first key
    // at full level.
    return {
        {4, p.chordsA, Pads | Arp | Lead, p.leadBreak, p.melodyA, 0, 4, 0, 0.65},
        {16, p.chordsA, Pads | Arp | BassLine | DrumsLight | Lead | Fill, p.leadA, p.melodyA, 0, 0,
         0, 0.75},
        {16, p.chordsB, Pads | Arp | BassLine | DrumsFull | Keys | Lead | Fill, p.leadB, p.melodyB},
        {8, p.chordsBreak, Pads | BassHeld | Lead, p.leadBreak, p.melodyBreak, 0, 0, 0, 0.55},
        {4, p.chordsBuild, Pads | Arp | BassLine | DrumsLight | Fill, p.leadA, "", k, 0, 0, 0.7},
        {16, p.chordsA, Pads | Arp | BassLine | DrumsFull | Keys | Lead | LeadDouble | Fill,
         p.leadB, p.melodyA, k, 0, 0, 1.05},
        {8, p.chordsOutro, Pads | Arp | BassLine | DrumsLight | Lead, p.leadA, p.melodyEnd, k, 0, 4,
         0.65},
    };
}

// The chords and melody of the theme are both eight bars long, so they go round together twice in
// 16 bars. With keyChange 2 the closing Am is heard as Bm.
Song CrystalDrift() {
    Pieces p;
    p.chordsA = "Am F C G Am F Dm E";
    p.chordsB = "F G Em Am Dm G C E";
    p.chordsBreak = "Dm Am F E";
    p.chordsBuild = "Dm G C E";
    p.chordsOutro = "Am F C G Am F E Am";
    p.melodyA = "A4:1 C5:1 E5:1.5 D5:.5 | C5:1 A4:1 F5:2 | E5:1 G5:1 E5:1 C5:1 | D5:3 r:1 |"
                "A4:1 C5:1 E5:1.5 D5:.5 | C5:1 A4:1 C5:1 F5:1 | F5:1.5 E5:.5 D5:1 F5:1 |"
                "E5:2 G#4:2 |";
    p.melodyB = "A5:2 G5:1 F5:1 | G5:1.5 D5:.5 B4:2 | E5:1 G5:1 B5:1.5 A5:.5 | A5:3 E5:1 |"
                "F5:1 A5:1 D5:1 F5:1 | G5:1 F5:.5 E5:.5 D5:2 | E5:1 C5:1 G5:1 E5:1 |"
                "B4:1 E5:1 G#5:2 |";
    p.melodyBreak = "F5:2 A5:2 | E5:4 | C5:2 A4:2 | B4:4 | D5:2 F5:2 | E5:3 C5:1 | A4:2 C5:2 |"
                    "B4:2 G#4:2 |";
    p.melodyEnd = "A4:1 C5:1 E5:1.5 D5:.5 | C5:1 A4:1 F5:2 | E5:1 G5:1 E5:1 C5:1 | D5:3 r:1 |"
                  "A4:1 C5:1 E5:2 | C5:1 A4:1 F5:2 | E5:2 G#4:2 | A4:4 |";
    p.leadA = Voice::Pluck;
    p.leadB = Voice::Saw;
    p.leadBreak = Voice::Bell;
    p.keyChange = 2;
    Style s{104,         "x.......x.x.....", "....x.......x..o", "..x...x...x...x.",
            "R-.R5-.O",  "0120312021303120", Voice::Pluck,       "x.....x.....x...",
            Voice::Piano};
    return {asset_table::FileOf(asset_table::MusicTrack::CrystalDrift), "Crystal Drift", s,
            Plan(p)};
}

Song FacetGarden() {
    Pieces p;
    p.chordsA = "D Bm G A D Bm Em7 A7";
    p.chordsB = "G A F#m Bm G A Bm A";
    p.chordsBreak = "Em7 A7 D Bm";
    p.chordsBuild = "G A Bm A";
    p.chordsOutro = "D Bm G A D Bm A D";
    p.melodyA = "F#5:1.5 E5:.5 D5:1 A4:1 | B4:1 D5:1 F#5:2 | G5:1 F#5:.5 E5:.5 D5:1 B4:1 |"
                "C#5:2 E5:2 | F#5:1.5 E5:.5 D5:1 F#5:1 | A5:1.5 F#5:.5 D5:2 |"
                "G5:1 F#5:1 E5:1 D5:1 | E5:2 C#5:1 A4:1 |";
    p.melodyB = "B5:1 A5:1 G5:1 D5:1 | E5:1.5 F#5:.5 A5:2 | C#6:1 A5:1 F#5:2 | F#5:1 D5:1 B4:2 |"
                "D5:1 G5:1 B5:1.5 A5:.5 | A5:1 E5:1 C#5:2 | D5:1 F#5:1 B5:1 A5:1 | A5:3 r:1 |";
    p.melodyBreak = "B4:2 D5:2 | C#5:2 E5:2 | F#5:4 | D5:4 | G5:2 E5:2 | G5:2 C#5:2 | D5:3 F#5:1 |"
                    "F#5:4 |";
    p.melodyEnd = "F#5:1.5 E5:.5 D5:1 A4:1 | B4:1 D5:1 F#5:2 | G5:1 F#5:.5 E5:.5 D5:1 B4:1 |"
                  "C#5:2 E5:2 | F#5:2 D5:2 | B4:2 D5:2 | E5:2 C#5:2 | D5:4 |";
    p.leadA = Voice::Flute;
    p.leadB = Voice::Bell;
    p.leadBreak = Voice::Piano;
    p.keyChange = 2;
    // The arpeggio never uses '0', so the lowest chord tone is left out of it. On triads '3' is
    // that tone an octave up, while on Em7 and A7 it is the top chord tone.
    Style s{92,          "x.........x.....", "....x.......x...", "x.o.x.o.x.o.x.oo",
            "R--.5.O.",  "1323132313231323", Voice::Marimba,     "..x..x....x..x..",
            Voice::Piano};
    return {asset_table::FileOf(asset_table::MusicTrack::FacetGarden), "Facet Garden", s, Plan(p)};
}

Song EmberSteps() {
    Pieces p;
    p.chordsA = "Em C G D Em C Am B7";
    p.chordsB = "Am Em C D Am Em C B7";
    p.chordsBreak = "C D Em Em C D B7 B7";
    p.chordsBuild = "Am Em C B7";
    p.chordsOutro = "Em C G D Em C B7 Em";
    p.melodyA = "B4:.5 E5:.5 G5:1 F#5:.5 E5:.5 B4:1 | C5:.5 E5:.5 G5:1 E5:1 C5:1 |"
                "D5:.5 G5:.5 B5:1 A5:.5 G5:.5 D5:1 | F#5:2 A5:1 F#5:1 |"
                "B4:.5 E5:.5 G5:1 F#5:.5 E5:.5 B4:1 | C5:.5 E5:.5 G5:1 A5:1 G5:1 |"
                "E5:1 C5:1 A4:1 C5:1 | B4:2 D#5:2 |";
    p.melodyB = "A5:1.5 G5:.5 E5:2 | G5:1 F#5:1 E5:1 B4:1 | C5:1 E5:1 G5:1.5 F#5:.5 |"
                "F#5:2 D5:2 | A5:1 C6:1 B5:1 A5:1 | G5:2 B5:2 | E5:1 G5:1 C6:1 B5:1 |"
                "B5:2 F#5:1 D#5:1 |";
    p.melodyBreak = "E5:2 G5:2 | F#5:4 | G5:2 B5:2 | E5:4 | C5:2 E5:2 | D5:2 F#5:2 | D#5:4 |"
                    "F#5:2 B4:2 |";
    p.melodyEnd = "B4:.5 E5:.5 G5:1 F#5:.5 E5:.5 B4:1 | C5:.5 E5:.5 G5:1 E5:1 C5:1 |"
                  "D5:.5 G5:.5 B5:1 A5:.5 G5:.5 D5:1 | F#5:2 A5:1 F#5:1 | G5:2 E5:2 |"
                  "E5:2 C5:2 | D#5:2 F#5:2 | E5:4 |";
    p.leadA = Voice::Square;
    p.leadB = Voice::Saw;
    p.leadBreak = Voice::Bell;
    p.keyChange = 2;
    // The bass has no held steps or rests, so it plays eight separate notes a bar.
    Style s{120,         "x.....x.x.......", "....x.......x.o.", "x.x.x.x.x.x.x.x.",
            "ROROR5RO",  "0123012301230123", Voice::Pluck,       "x..x..x.........",
            Voice::Piano};
    return {asset_table::FileOf(asset_table::MusicTrack::EmberSteps), "Ember Steps", s, Plan(p)};
}

Song LanternTide() {
    Pieces p;
    p.chordsA = "F Dm Bb C F Am Bb C";
    p.chordsB = "Bb C Am Dm Gm C F F";
    p.chordsBreak = "Dm Bb F C";
    p.chordsBuild = "Gm C F C";
    p.chordsOutro = "F Dm Bb C F Am C F";
    p.melodyA = "A4:1 C5:1 F5:1.5 E5:.5 | D5:2 A4:2 | Bb4:1 D5:1 F5:1 D5:1 | E5:3 C5:1 |"
                "A4:1 C5:1 F5:1 A5:1 | G5:1.5 E5:.5 C5:2 | D5:1 F5:1 Bb5:1 A5:.5 G5:.5 |"
                "G5:2 E5:2 |";
    p.melodyB = "D5:1 F5:1 Bb5:2 | G5:1.5 F5:.5 E5:2 | C5:1 E5:1 A5:1 G5:1 | F5:3 D5:1 |"
                "Bb4:1 D5:1 G5:1 F5:1 | E5:1 G5:1 C6:2 | A5:2 G5:1 F5:1 | F5:3 r:1 |";
    p.melodyBreak = "F5:2 D5:2 | D5:4 | C5:2 A4:2 | G4:4 | A4:2 D5:2 | F5:4 | A5:2 F5:2 | E5:4 |";
    p.melodyEnd = "A4:1 C5:1 F5:1.5 E5:.5 | D5:2 A4:2 | Bb4:1 D5:1 F5:1 D5:1 | E5:3 C5:1 |"
                  "A4:1 C5:1 F5:2 | E5:2 C5:2 | E5:2 G5:2 | F5:4 |";
    p.leadA = Voice::Flute;
    p.leadB = Voice::Piano;
    p.leadBreak = Voice::Bell;
    p.keyChange = 3;
    // Every second arpeggio step is a rest, so all its notes fall on even steps, which Arpeggio
    // places on the left at the louder gain.
    Style s{84,         "x.......x.......", "........x.......", "..o...o...o...o.",
            "R---5-O-", "0.1.2.3.2.1.2.1.", Voice::Marimba,     "x.......x.......",
            Voice::Bell};
    return {asset_table::FileOf(asset_table::MusicTrack::LanternTide), "Lantern Tide", s, Plan(p)};
}

Song QuartzRun() {
    Pieces p;
    p.chordsA = "G D Em C G D C D";
    p.chordsB = "Am D Bm Em C D G D";
    p.chordsBreak = "Em C G D";
    p.chordsBuild = "C D Em D";
    p.chordsOutro = "G D Em C G D C G";
    p.melodyA = "D5:.5 G5:.5 B5:1 A5:1 G5:1 | F#5:1 A5:1 D5:2 |"
                "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | G5:2 E5:1 C5:1 |"
                "D5:.5 G5:.5 B5:1 D6:1 B5:1 | A5:1 F#5:1 D5:1 F#5:1 | E5:1 G5:1 C6:1 E5:1 |"
                "F#5:2 D5:2 |";
    p.melodyB = "C5:1 B4:1 A4:1 E4:1 | F#4:1.5 A4:.5 D5:2 | D5:1 B4:1 F#4:2 | G4:1 B4:1 E5:2 |"
                "E5:1 D5:1 C5:1 G4:1 | A4:1 F#4:1 D4:2 | G4:1 B4:1 D5:1 B4:1 | A4:3 r:1 |";
    p.melodyBreak = "B4:2 E5:2 | E5:4 | D5:2 B4:2 | A4:4 | G4:2 B4:2 | C5:4 | B4:2 D5:2 | F#5:4 |";
    p.melodyEnd = "D5:.5 G5:.5 B5:1 A5:1 G5:1 | F#5:1 A5:1 D5:2 |"
                  "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | G5:2 E5:1 C5:1 | B4:2 D5:2 |"
                  "A4:2 F#4:2 | E5:2 C5:2 | D5:1 B4:1 G4:2 |";
    p.leadA = Voice::Saw;
    p.leadB = Voice::Square;
    p.leadBreak = Voice::Flute;
    p.keyChange = 1;
    // The kick falls on all four beats. The song uses triads alone, so '3' and '4' in the arpeggio
    // are the two lowest chord tones an octave up.
    Style s{128,         "x...x...x...x...", "....x.......x...", "..x...x...x...xo",
            "RORORORO",  "0102030401020304", Voice::Pluck,       "..x...x...x...x.",
            Voice::Piano};
    return {asset_table::FileOf(asset_table::MusicTrack::QuartzRun), "Quartz Run", s, Plan(p)};
}

Song SongAt(int index) {
    using T = asset_table::MusicTrack;
    // An index without a case leaves the switch and throws. A new track needs a case here as well
    // as its entry in the asset table.
    switch (static_cast<T>(index)) {
    case T::CrystalDrift:
        return CrystalDrift();
    case T::FacetGarden:
        return FacetGarden();
    case T::EmberSteps:
        return EmberSteps();
    case T::LanternTide:
        return LanternTide();
    case T::QuartzRun:
        return QuartzRun();
    }
    throw std::out_of_range("music track");
}

} // namespace

int MusicTrackCount() {
    // Counts the files of the asset table, so every index below it must have a song in SongAt.
    return static_cast<int>(std::size(asset_table::MusicFiles));
}

// Adds up section times as Render does, in seconds from the start, so the two must change
// together.
MusicPlan PlanOfMusicTrack(int index) {
    const Song song = SongAt(index);
    const double bar = 4 * 60.0 / song.style.bpm;
    // -1 stays if no section has a melody to play.
    MusicPlan plan{song.file, -1, {}};
    double at = 0;
    for (const Section& s : song.sections) {
        MusicSectionPlan p;
        p.start = at;
        p.end = at + s.bars * bar;
        p.drums = (s.parts & (DrumsLight | DrumsFull)) != 0;
        // A section without drums ends them at its own start. With drumBars 4 and 2 s bars they
        // end 8 s in.
        p.drumsEnd = p.drums ? at + (s.drumBars ? s.drumBars : s.bars) * bar : at;
        p.melody = (s.parts & Lead) && !s.melody.empty();
        p.lead = static_cast<int>(s.lead);
        p.transpose = s.transpose;
        if (p.melody && plan.firstMelodyNote < 0) {
            // Leading rests are counted, so the time found is that of the first sounding note, not
            // of the section.
            double beats = 0;
            for (const Note& n : Melody(s.melody)) {
                if (n.midi > 0) break;
                beats += n.beats;
            }
            plan.firstMelodyNote = at + beats * 60.0 / song.style.bpm;
        }
        plan.sections.push_back(p);
        at = p.end;
    }
    return plan;
}

MusicTrack RenderMusicTrack(int index) {
    const Song song = SongAt(index);
    // The Arranger sizes its buffers when it is made, so the bars are counted first.
    int bars = 0;
    for (const Section& s : song.sections) bars += s.bars;
    Arranger arranger(song, bars);
    Render(arranger, song);
    return Finish(arranger, song);
}

std::string DescribeMusicTrack(const MusicTrack& track) {
    const loudness::Channels both = {&track.left, &track.right};
    // snprintf cuts text that would not fit and always ends it with a zero.
    char text[160];
    std::snprintf(text, sizeof text, "%.1f s, %.1f LUFS, range %.1f LU, true peak %.1f dBTP",
                  static_cast<double>(track.left.size()) / Rate, loudness::Integrated(both, Rate),
                  loudness::LoudnessRange(both, Rate), loudness::TruePeakDb(both));
    return text;
}

EncodedFile EncodeMusicTrack(const MusicTrack& track) {
    // The serial number from the name: fixed, and different for each track.
    uint32_t serial = 2166136261u;
    // FNV-1a over the bytes of the file name. The cast keeps the result the same whether char is
    // signed or not.
    for (char c : track.file) serial = (serial ^ static_cast<uint8_t>(c)) * 16777619u;
    return {track.file,
            EncodeOggVorbis(track.left, track.right, MusicRate, 0.4, serial, track.title)};
}

} // namespace assets
