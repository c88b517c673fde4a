// The generated effects and music: the formats the game loads, clean
// levels and ends, the rising combos, and music that loops without a jump.

#include "AssetReading.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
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
        if (e.path().extension() == ".wav") out.push_back(e.path().string());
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
// level: the loudest 50 ms of each lies within 4 dB of the set's median.
TEST(SoundEffects, AreLevelledWithEachOther) {
    std::vector<std::pair<std::string, double>> loudest;
    for (const std::string& name : EffectFiles) {
        const Wav w = ReadWav(Effect(name));
        const size_t window = w.rate / 20 * w.channels;
        ASSERT_GT(w.samples.size(), window);
        double sum = 0, best = 0;
        for (size_t i = 0; i < w.samples.size(); ++i) {
            sum += double(w.samples[i]) * w.samples[i];
            if (i >= window) sum -= double(w.samples[i - window]) * w.samples[i - window];
            best = std::max(best, sum);
        }
        loudest.push_back({name, 20 * std::log10(std::sqrt(best / double(window)) / 32768)});
    }
    std::vector<double> levels;
    for (const auto& l : loudest) levels.push_back(l.second);
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double median = levels[levels.size() / 2];
    for (const auto& [name, db] : loudest) EXPECT_NEAR(db, median, 4.0) << name;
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

TEST(Music, AtLeastTwoLongTracksThatLoopWithoutAJump) {
    const std::vector<std::string> tracks = MusicFiles();
    ASSERT_GE(tracks.size(), 2u);
    for (const std::string& path : tracks) {
        SCOPED_TRACE(path);
        const Wav w = ReadWav(path);
        EXPECT_EQ(w.format, 1u);
        EXPECT_EQ(w.bits, 16u);
        EXPECT_GE(w.Seconds(), 60.0);
        const std::vector<int>& s = w.samples;
        ASSERT_GT(s.size(), 2u * w.rate);
        EXPECT_LE(Peak(s), PeakLimit);
        EXPECT_LT(std::fabs(Mean(s)), 32767 * 0.002);
        // The step from the last sample to the first is an ordinary one.
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const int usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(s.front() - s.back()), usual);
        // And the music does not fade out and in around the join.
        const size_t quarter = w.rate / 4;
        const double join = std::sqrt(
            (std::pow(Rms(s, s.size() - quarter, s.size()), 2) + std::pow(Rms(s, 0, quarter), 2)) /
            2);
        EXPECT_GT(join, 0.4 * Rms(s, 0, s.size()));
    }
}

TEST(AllSounds, OpenWithTheAudioLibraryTheGameUses) {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound device needed
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    std::vector<std::string> paths;
    for (const std::string& name : EffectFiles) paths.push_back(Effect(name));
    for (const std::string& track : MusicFiles()) paths.push_back(track);
    for (const std::string& path : paths) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << path;
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_Quit();
}
