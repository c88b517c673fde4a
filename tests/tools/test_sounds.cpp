// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The generated effects and music: the formats the game loads, clean
// ends, levels that hold on a laptop's small speakers, timbres that tell
// the clears from the combos, and music levelled, with room between its
// quiet and full parts, that starts and ends at silence.

#include "tests/tools/AssetReading.h"
#include "tests/tools/MeasuredByFfmpeg.h"
#include "tools/Loudness.h"
#include "tools/MusicTracks.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace assettest;

namespace {

const std::vector<std::string> EffectFiles = {
    "select.wav",  "badswap.wav",  "gotset.wav",    "gotsetbig.wav",
    "combo2.wav",  "combo3.wav",   "combo4.wav",    "combo5.wav",
    "combo6.wav",  "combo7.wav",   "excellent.wav", "gemdrop.wav",
    "explode.wav", "gameover.wav", "timerbeep.wav", "gameoverlevel.wav"};

std::string Effect(const std::string& name) {
    return ProgramDir() + "/sounds/" + name;
}

std::vector<std::string> MusicFiles() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(ProgramDir() + "/music"))
        if (e.path().extension() == ".ogg") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

// -1 dBFS on a 16-bit scale.
const int PeakLimit = static_cast<int>(std::floor(32767 * std::pow(10.0, -1.0 / 20.0)));

int Peak(const std::vector<int>& s) {
    int peak = 0;
    for (int v : s) peak = std::max(peak, std::abs(v));
    return peak;
}
double Mean(const std::vector<int>& s) {
    double sum = 0;
    for (int v : s) sum += v;
    return sum / static_cast<double>(std::max<size_t>(1, s.size()));
}
double Rms(const std::vector<int>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from)));
}

} // namespace

TEST(SoundEffects, AreShortCleanPcmFilesAtTheDeviceRate) {
    int longOnes = 0;
    std::set<std::vector<int>> distinct;
    for (const std::string& name : EffectFiles) {
        SCOPED_TRACE(name);
        const Wav w = ReadWav(Effect(name));
        EXPECT_EQ(w.format, 1u) << "not PCM";
        EXPECT_EQ(w.rate, 48000u);
        EXPECT_EQ(w.bits, 16u);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        ASSERT_GT(w.samples.size(), 1000u);
        EXPECT_LE(w.Seconds(), 2.5);
        longOnes += w.Seconds() > 0.5;
        EXPECT_LE(Peak(w.samples), PeakLimit);
        EXPECT_GT(Rms(w.samples, 0, w.samples.size()), 32767 * 0.01) << "nearly silent";
        EXPECT_LT(std::fabs(Mean(w.samples)), 32767 * 0.002) << "DC offset";
        // No click: the sound starts and ends at (nearly) zero.
        EXPECT_LE(std::abs(w.samples.front()), 100);
        EXPECT_LE(std::abs(w.samples.back()), 100);
        distinct.insert(w.samples);
    }
    EXPECT_LT(longOnes, 8) << "most effects should be half a second or less";
    EXPECT_EQ(distinct.size(), EffectFiles.size()) << "two effects are the same sound";
}

// Every effect, the warning beep included, is heard at about the same
// loudness (its loudest 400 ms within 3 LU of the set's median), and keeps
// it on a laptop's speakers: through a 250 Hz high-pass it loses at most
// 6 dB.
TEST(SoundEffects, AreLevelledAndKeepTheirLoudnessOnSmallSpeakers) {
    std::vector<std::pair<std::string, double>> loudness;
    std::vector<double> levels;
    for (const std::string& name : EffectFiles) {
        const double plain = LoudestMomentary(Effect(name));
        const double small = LoudestMomentary(Effect(name), "highpass=f=250:poles=2,");
        EXPECT_LE(plain - small, 6.0)
            << name << ": " << plain << " LUFS, " << small << " LUFS through the high-pass";
        loudness.push_back({name, plain});
        levels.push_back(plain);
    }
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double median = levels[levels.size() / 2];
    for (const auto& [name, lufs] : loudness) EXPECT_NEAR(lufs, median, 3.0) << name;
}

namespace {

// What a sound's opening (its first 2048 samples) is made of, independent
// of its pitch: the centre of its spectrum over its strongest frequency,
// and the share of its energy that lies on whole multiples of that
// frequency.
struct Timbre {
    double brightness = 0, harmonicShare = 0;
};

void Fft(std::vector<std::complex<double>>& x) {
    const size_t n = x.size();
    if (n < 2) return;
    std::vector<std::complex<double>> even(n / 2), odd(n / 2);
    for (size_t i = 0; i < n / 2; ++i) even[i] = x[2 * i], odd[i] = x[2 * i + 1];
    Fft(even);
    Fft(odd);
    for (size_t k = 0; k < n / 2; ++k) {
        const std::complex<double> t = std::polar(1.0, -2 * M_PI * k / n) * odd[k];
        x[k] = even[k] + t;
        x[k + n / 2] = even[k] - t;
    }
}

Timbre TimbreOf(const Wav& w) {
    constexpr size_t N = 2048;
    std::vector<std::complex<double>> x(N);
    for (size_t i = 0; i < N && i < w.samples.size(); ++i)
        x[i] = (0.5 - 0.5 * std::cos(2 * M_PI * i / (N - 1))) * w.samples[i];
    Fft(x);
    const double binHz = double(w.rate) / N;
    std::vector<double> power(N / 2);
    size_t strongest = 0;
    for (size_t k = size_t(100 / binHz); k < N / 2; ++k) {
        power[k] = std::norm(x[k]);
        if (power[k] > power[strongest]) strongest = k;
    }
    const double peakHz = strongest * binHz;
    double total = 0, moment = 0, harmonic = 0;
    for (size_t k = 0; k < N / 2; ++k) {
        const double hz = k * binHz, multiple = hz / peakHz;
        total += power[k];
        moment += power[k] * hz;
        // Within 2 % of a multiple, or two bins for the lowest ones.
        const double off = std::fabs(multiple - std::round(multiple)) * peakHz;
        if (multiple > 0.5 && off <= std::max(0.02 * hz, 2 * binHz)) harmonic += power[k];
    }
    return {moment / total / peakHz, harmonic / total};
}

} // namespace

// A match, a big match and a combo are told apart by what the sound is
// made of, not by how high it is: a mellow mallet (energy at its pitch), a
// glass (strong overtones off the harmonic series) and a bright reed (a
// rich harmonic series).
TEST(SoundEffects, ClearsBigClearsAndCombosDifferInTimbre) {
    enum Kind { Mellow, Glassy, Bright };
    auto kindOf = [](const Timbre& t) {
        if (t.harmonicShare < 0.75) return Glassy;
        return t.brightness < 1.5 ? Mellow : Bright;
    };
    const struct {
        const char* file;
        Kind kind;
    } cases[] = {{"gotset.wav", Mellow}, {"gotsetbig.wav", Glassy}, {"combo2.wav", Bright},
                 {"combo3.wav", Bright}, {"combo4.wav", Bright},    {"combo5.wav", Bright},
                 {"combo6.wav", Bright}, {"combo7.wav", Bright}};
    for (const auto& c : cases) {
        const Timbre t = TimbreOf(ReadWav(Effect(c.file)));
        EXPECT_EQ(kindOf(t), c.kind)
            << c.file << ": brightness " << t.brightness << ", harmonic share " << t.harmonicShare;
    }
}

TEST(SoundEffects, CombosRiseInPitchStepByStep) {
    // The strongest frequency of each combo's opening, found by scanning a
    // windowed stretch of 40 ms.
    auto strongest = [](const std::vector<int>& s, double rate) {
        const size_t n = std::min<size_t>(s.size(), static_cast<size_t>(0.04 * rate));
        std::vector<double> windowed(n);
        for (size_t i = 0; i < n; ++i)
            windowed[i] = (0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1))) * s[i];
        double bestHz = 0, best = -1;
        for (double hz = 100; hz < 5000; hz += 2) {
            // Goertzel: the power of one frequency.
            const double coeff = 2 * std::cos(2 * M_PI * hz / rate);
            double s1 = 0, s2 = 0;
            for (double x : windowed) {
                const double s0 = x + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
            if (power > best) best = power, bestHz = hz;
        }
        return bestHz;
    };
    std::vector<double> pitch;
    for (int n = 2; n <= 7; ++n) {
        const Wav w = ReadWav(Effect("combo" + std::to_string(n) + ".wav"));
        pitch.push_back(strongest(w.samples, w.rate));
    }
    for (size_t i = 1; i < pitch.size(); ++i)
        EXPECT_GT(pitch[i], pitch[i - 1] * 1.03) << "combo" << i + 2 << " is not higher";
}

// At least five tracks of two to four minutes in stereo at the device's
// rate, each starting and ending at silence through a fade, so that a
// change of track never clicks.
TEST(Music, FiveTracksOfMinutesThatBeginAndEndAtSilence) {
    const std::vector<std::string> tracks = MusicFiles();
    ASSERT_GE(tracks.size(), 5u);
    for (const std::string& path : tracks) {
        SCOPED_TRACE(path);
        const Decoded d = Decode(path);
        EXPECT_EQ(d.rate, 48000);
        ASSERT_EQ(d.channels, 2);
        EXPECT_GE(d.Seconds(), 120.0);
        EXPECT_LE(d.Seconds(), 240.0);
        const std::vector<float>& s = d.samples;
        ASSERT_GT(s.size(), 48000u);
        auto loudest = [&](size_t fromFrame, size_t toFrame) {
            float peak = 0;
            for (size_t i = fromFrame * 2; i < toFrame * 2; ++i)
                peak = std::max(peak, std::fabs(s[i]));
            return peak;
        };
        const size_t frames = s.size() / 2, ms = 48;
        EXPECT_LE(loudest(0, 1), 0.001f) << "the first sample is not silent";
        EXPECT_LE(loudest(frames - 1, frames), 0.001f) << "the last sample is not silent";
        // Faded: the first half millisecond is still nearly silent while
        // the music is well under way after 20 ms; the last 10 ms are quiet.
        EXPECT_LE(loudest(0, ms / 2), 0.01f);
        EXPECT_GE(loudest(20 * ms, 60 * ms), 0.02f) << "no music at the start";
        EXPECT_LE(loudest(frames - 10 * ms, frames), 0.01f);
    }
}

// Every track at -16 LUFS (+-1), its true peak at most -1 dBTP, and at
// least 4 LU between its quieter and fuller parts.
TEST(Music, IsLevelledWithRoomBetweenItsQuietAndFullParts) {
    for (const std::string& path : MusicFiles()) {
        const Loudness l = LoudnessOf(path);
        EXPECT_NEAR(l.integrated, -16.0, 1.0) << path;
        EXPECT_LE(l.truePeak, -1.0) << path;
        EXPECT_GE(l.range, 4.0) << path;
    }
}

// Each track's score gives a melody within its first 8 s, at least 8 s
// without drums, and a melody led by another voice or in another key later
// on; and its sections, measured on the decoded file where the score puts
// them, are at least 4 LU apart between the quietest and the fullest.
TEST(Music, SectionsDifferInMelodyDrumsLeadKeyAndLoudness) {
    ASSERT_EQ(static_cast<size_t>(assets::MusicTrackCount()), MusicFiles().size());
    for (int i = 0; i < assets::MusicTrackCount(); ++i) {
        const assets::MusicPlan plan = assets::PlanOfMusicTrack(i);
        SCOPED_TRACE(plan.file);
        ASSERT_FALSE(plan.sections.empty());
        EXPECT_GE(plan.firstMelodyNote, 0.0) << "no melody";
        EXPECT_LT(plan.firstMelodyNote, 8.0);
        double drumless = 0;
        bool drums = false;
        std::set<std::pair<int, int>> leads; // voice and key of every melody
        for (const assets::MusicSectionPlan& s : plan.sections) {
            drums = drums || s.drums;
            drumless = std::max(drumless, s.end - s.drumsEnd);
            if (s.melody) leads.insert({s.lead, s.transpose});
        }
        EXPECT_TRUE(drums);
        EXPECT_GE(drumless, 8.0) << "no part without drums";
        EXPECT_GE(leads.size(), 2u) << "one lead in one key throughout";

        const Decoded d = Decode(ProgramDir() + "/music/" + plan.file);
        ASSERT_EQ(d.channels, 2);
        ASSERT_LE(plan.sections.back().end * d.rate, static_cast<double>(d.samples.size() / 2))
            << "the score is longer than the file";
        std::vector<double> sections;
        for (const assets::MusicSectionPlan& s : plan.sections) {
            assets::loudness::Channel left, right;
            const auto from = static_cast<size_t>(s.start * d.rate);
            const auto to = static_cast<size_t>(s.end * d.rate);
            for (size_t f = from; f < to; ++f)
                left.push_back(d.samples[2 * f]), right.push_back(d.samples[2 * f + 1]);
            sections.push_back(assets::loudness::Integrated({&left, &right}, d.rate));
        }
        const auto [quietest, fullest] = std::minmax_element(sections.begin(), sections.end());
        EXPECT_GE(*fullest - *quietest, 4.0)
            << "quietest " << *quietest << " LUFS, fullest " << *fullest << " LUFS";
    }
}

// The generator levels the sounds with a meter of its own; it reads a
// track and an effect as ffmpeg's does.
TEST(Music, TheGeneratorsMeterAgreesWithFfmpegs) {
    const std::string track = MusicFiles().at(0);
    const Decoded d = Decode(track);
    ASSERT_EQ(d.channels, 2);
    assets::loudness::Channel left, right;
    for (size_t i = 0; i + 1 < d.samples.size(); i += 2)
        left.push_back(d.samples[i]), right.push_back(d.samples[i + 1]);
    const Loudness theirs = LoudnessOf(track);
    EXPECT_NEAR(assets::loudness::Integrated({&left, &right}, d.rate), theirs.integrated, 0.2);
    EXPECT_NEAR(assets::loudness::LoudnessRange({&left, &right}, d.rate), theirs.range, 0.5);
    EXPECT_NEAR(assets::loudness::TruePeakDb({&left, &right}), theirs.truePeak, 0.3);

    const Wav effect = ReadWav(Effect("badswap.wav"));
    assets::loudness::Channel mono;
    for (int v : effect.samples) mono.push_back(v / 32768.0);
    const assets::loudness::Channel small = assets::loudness::HighPass(mono, 250, 48000);
    EXPECT_NEAR(assets::loudness::MomentaryMax({&mono}, 48000),
                LoudestMomentary(Effect("badswap.wav")), 0.3);
    EXPECT_NEAR(assets::loudness::MomentaryMax({&small}, 48000),
                LoudestMomentary(Effect("badswap.wav"), "highpass=f=250:poles=2,"), 0.3);
}

TEST(AllSounds, OpenWithTheAudioLibraryTheGameUses) {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound device needed
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const std::string& name : EffectFiles) {
        Mix_Chunk* chunk = Mix_LoadWAV(Effect(name).c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << name;
            Mix_FreeChunk(chunk);
        }
    }
    // The music is opened as the game opens it, as a stream, and known
    // for Vorbis with its whole length.
    const std::vector<std::string> tracks = MusicFiles();
    ASSERT_FALSE(tracks.empty());
    for (const std::string& path : tracks) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
        if (!music) continue;
        EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << path;
        EXPECT_GE(Mix_MusicDuration(music), 120.0) << path;
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}
