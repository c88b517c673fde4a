// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The sixteen effects on the real mixer (SDL's dummy driver, which consumes
// the output in real time): gating on SoundOn, restart of a playing effect,
// mixing of different effects, the fixed attenuation, effects heard from the
// centre of the stereo device, what a failing start-up reports, and the game
// that goes on without a sound device.
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/WritableGame.h"
#include "platform/EffectMixer.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageBox.h"
#include "platform/SoundLibrary.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Levels in the files; the mixer plays them at 40/128 (-10 dB).
constexpr int16_t SelectLevel = 3200;  // heard as 1000
constexpr int16_t BadSwapLevel = 6400; // heard as 2000
constexpr int16_t GemDropLevel = 9600; // heard as 3000
constexpr double EffectSeconds = 0.4;

// Collects everything the stereo mixer outputs: the left channel, and how
// many frames had a right channel that differs from it.
class OutputTap {
  public:
    explicit OutputTap(platform::EffectMixer& mixer) : mixer_(mixer) {
        mixer_.SetOutputMonitor([this](const int16_t* s, int frames) {
            std::lock_guard<std::mutex> lock(m_);
            largestBlock_ = std::max(largestBlock_, frames);
            for (int i = 0; i < frames; ++i) {
                left_.push_back(s[2 * i]);
                offCentre_ += s[2 * i] != s[2 * i + 1];
            }
        });
    }
    ~OutputTap() { mixer_.SetOutputMonitor({}); }
    std::vector<int16_t> Samples() {
        std::lock_guard<std::mutex> lock(m_);
        return left_;
    }
    int OffCentre() {
        std::lock_guard<std::mutex> lock(m_);
        return offCentre_;
    }
    int LargestBlock() {
        std::lock_guard<std::mutex> lock(m_);
        return largestBlock_;
    }

  private:
    platform::EffectMixer& mixer_;
    std::mutex m_;
    std::vector<int16_t> left_;
    int offCentre_ = 0;
    int largestBlock_ = 0;
};

struct Heard {
    double seconds = 0; // how long anything was heard
    int16_t peak = 0;
    bool has(int16_t level) const {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    }
    std::vector<int16_t> levels; // distinct non-zero levels
};

Heard Analyse(const std::vector<int16_t>& s) {
    Heard h;
    size_t loud = 0;
    for (int16_t v : s) {
        if (v == 0) continue;
        ++loud;
        h.peak = std::max(h.peak, v);
        if (!h.has(v)) h.levels.push_back(v);
    }
    h.seconds = double(loud) / fixtures::Rate;
    return h;
}

class EffectsTest : public ::testing::Test {
  protected:
    ScriptedWorld world;
    fixtures::TempFolder folder;

    void SetUp() override {
        platform::SetMediaAudioSink("fakesink sync=true");
        std::vector<int16_t> levels(EffectCount, SelectLevel);
        levels[EffectBadSwap] = BadSwapLevel;
        levels[EffectGemDrop] = GemDropLevel;
        fixtures::MakeEffectFiles(folder.Path(), levels, EffectSeconds);
        TG.AppPath = folder.Str();
        TG.SoundOn = true;
        InitSound();
        ASSERT_TRUE(EffectDevice().IsOpen());
    }
    void TearDown() override {
        ReleaseSoundEffects();
        Music.reset();
    }

    // Waits until no effect plays any more and the last block is out.
    static void WaitForSilence() {
        const auto deadline = Clock::now() + 3s;
        auto anyPlaying = [] {
            for (int i = 0; i < EffectCount; ++i)
                if (EffectDevice().IsPlaying(i)) return true;
            return false;
        };
        while (anyPlaying() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(60ms);
    }
};

TEST_F(EffectsTest, InitSoundLoadsAllSixteenAndInstallsThePlayer) {
    EXPECT_EQ(EffectDevice().Count(), 16);
    EXPECT_EQ(EffectDevice().Channels(), 2);
    EXPECT_EQ(EffectDevice().Rate(), 48000);
    EXPECT_EQ(EffectDevice().DriverName(), "dummy");
    EXPECT_NE(dynamic_cast<SoundEffectPlayer*>(Svc.Effects), nullptr);
    EXPECT_EQ(TG.MusicVolume, -9.0);
}

TEST_F(EffectsTest, EffectIsHeardOnceAtTenDecibelsBelowItsLevel) {
    OutputTap tap(EffectDevice());
    PlayEffect(EffectSelect);
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{1000}); // 3200 * 40 / 128
    EXPECT_NEAR(h.seconds, EffectSeconds, 0.02);
    EXPECT_EQ(tap.OffCentre(), 0);
}

// The game's own effects are mono: the stereo device plays them from the
// centre, at the same level on both sides.
TEST_F(EffectsTest, MonoEffectIsHeardFromTheCentre) {
    ReleaseSoundEffects();
    fixtures::WriteMonoWav(
        folder.Path() / "sounds" / "select.wav",
        std::vector<int16_t>(static_cast<size_t>(EffectSeconds * fixtures::Rate), SelectLevel));
    ASSERT_FALSE(InitSound());
    OutputTap tap(EffectDevice());
    PlayEffect(EffectSelect);
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{1000});
    EXPECT_NEAR(h.seconds, EffectSeconds, 0.02);
    EXPECT_EQ(tap.OffCentre(), 0) << "the right side differs from the left";
}

// Replayed while it plays, an effect starts again from its beginning: never
// two copies at once, and what was heard of the first copy comes before the
// whole second one. Measured in the device's own time (the samples it was
// given), which a busy machine may hold back against the wall clock.
TEST_F(EffectsTest, ReplayingAPlayingEffectRestartsItWithoutOverlap) {
    OutputTap tap(EffectDevice());
    auto heardSoFar = [&] { return Analyse(tap.Samples()).seconds; };
    PlayEffect(EffectGemDrop);
    const auto deadline = Clock::now() + 20s;
    while (heardSoFar() < 0.15 && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
    const double before = heardSoFar();
    PlayEffect(EffectGemDrop);
    const double after = heardSoFar();
    ASSERT_GE(before, 0.15) << "the first copy was never heard";
    ASSERT_LT(after, EffectSeconds) << "the first copy ended before it was replayed";
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{3000}); // never two copies at once
    // The restart lands at the first block the device asks for after it.
    const double block = double(tap.LargestBlock()) / fixtures::Rate;
    EXPECT_GE(h.seconds, before + EffectSeconds - 0.001);
    EXPECT_LE(h.seconds, after + block + EffectSeconds + 0.001);
}

TEST_F(EffectsTest, DifferentEffectsSoundTogether) {
    OutputTap tap(EffectDevice());
    PlayEffect(EffectSelect);
    PlayEffect(EffectBadSwap);
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.peak, 3000); // 1000 + 2000
    EXPECT_NEAR(h.seconds, EffectSeconds, 0.05);
}

TEST_F(EffectsTest, SoundOffPlaysNothingAndLeavesAPlayingEffectAlone) {
    OutputTap tap(EffectDevice());
    PlayEffect(EffectGemDrop);
    std::this_thread::sleep_for(150ms);
    TG.SoundOn = false;
    PlayEffect(EffectGemDrop); // would restart it
    PlayEffect(EffectSelect);  // would be heard as 1000 or 4000
    EXPECT_FALSE(EffectDevice().IsPlaying(EffectSelect));
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{3000});
    EXPECT_NEAR(h.seconds, EffectSeconds, 0.03);
}

TEST_F(EffectsTest, ReleaseClosesTheDeviceAndRemovesThePlayer) {
    ReleaseSoundEffects();
    EXPECT_FALSE(EffectDevice().IsOpen());
    EXPECT_EQ(Svc.Effects, nullptr);
    PlayEffect(EffectSelect); // a no-op now, not a crash
}

// ---- Start-up failure -----------------------------------------------------
// InitSound says what went wrong and shows nothing (the application shows
// it and ends the program); a missing or unreadable effect stops it before
// the music starts, with the device left open for the application's release.

struct FailureCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& folder);
    SoundProblem::Kind kind;
    const char* expected; // what the message text must match (regex)
};

void RemoveLastEffect(const std::filesystem::path& f) {
    std::filesystem::remove(f / "sounds" / "gameoverlevel.wav");
}
void RemoveTimerBeep(const std::filesystem::path& f) {
    std::filesystem::remove(f / "sounds" / "timerbeep.wav");
}
void CorruptFirstEffect(const std::filesystem::path& f) {
    fixtures::WriteGarbage(f / "sounds" / "select.wav");
}
void UnreachableSoundServer(const std::filesystem::path&) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    setenv("PULSE_SERVER", "unix:/nonexistent", 1);
}

using Problem = SoundProblem::Kind;
const FailureCase FailureCases[] = {
    {"MissingLastFile", RemoveLastEffect, Problem::EffectFile,
     "Could not open the sound file \"[^\"]*/sounds/gameoverlevel\\.wav\".*"},
    {"MissingTimerBeep", RemoveTimerBeep, Problem::EffectFile,
     "Could not open the sound file \"[^\"]*/sounds/timerbeep\\.wav\".*"},
    {"UnreadableFile", CorruptFirstEffect, Problem::EffectFile,
     "Could not read the sound file \"[^\"]*/sounds/select\\.wav\".*"},
    {"NoDevice", UnreachableSoundServer, Problem::NoDevice,
     "No sound device is available: .*PulseAudio.*"},
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupFailureTest : public ::testing::TestWithParam<FailureCase> {
  protected:
    void TearDown() override {
        ReleaseSoundEffects();
        Music.reset();
        unsetenv("PULSE_SERVER");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_P(StartupFailureTest, SaysWhatWentWrongAndShowsNothing) {
    const FailureCase& c = GetParam();
    ScriptedWorld world;
    fixtures::TempFolder folder;
    fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
    fixtures::WriteToneWav(folder.Path() / "music" / "track.wav", 440, 0.3, 5.0);
    platform::SetMediaAudioSink("fakesink sync=true");
    c.prepare(folder.Path());
    TG.AppPath = folder.Str();
    TG.SoundOn = true;
    int shown = 0;
    platform::SetMessageHandler([&](const platform::MessageRequest&) {
        ++shown;
        return platform::MsgAnswer::Ok;
    });
    const SoundProblem problem = InitSound();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_TRUE(std::regex_match(problem.message, std::regex(c.expected))) << problem.message;
    EXPECT_EQ(dynamic_cast<SoundEffectPlayer*>(Svc.Effects), nullptr)
        << "no effect player over a half-loaded set";
    const bool musicPlaying = Music->Background() && Music->Background()->Running;
    EXPECT_FALSE(musicPlaying);
    // A missing effect leaves the device for the release; without a device
    // nothing is open.
    EXPECT_EQ(EffectDevice().IsOpen(), c.kind == Problem::EffectFile);
}

INSTANTIATE_TEST_SUITE_P(Sound, StartupFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a sound device, Play Without Sound goes on with Play Sound off and
// every sound silent; turning Play Sound on tries the device again: while
// there is still none the message comes again, and once there is one the
// effects and the music play on it.
void PlayWithoutSoundThenTryAgain(const std::filesystem::path& folder) {
    ScriptedWorld world;
    platform::SetMediaAudioSink("fakesink sync=true");
    UnreachableSoundServer(folder);
    TG.AppPath = folder.string();
    TG.SoundOn = true;
    int asked = 0;
    // What the application does with the problem: the player chooses to
    // play without sound.
    auto answer = [&](const SoundProblem& problem) {
        if (problem.kind == SoundProblem::Kind::EffectFile) std::_Exit(3);
        if (problem.kind == SoundProblem::Kind::NoDevice) {
            ++asked;
            SetSoundOn(false);
        }
    };
    answer(InitSound());
    if (asked != 1 || G.SoundOn || EffectDevice().IsOpen() || !PlayingWithoutSoundDevice())
        std::_Exit(4);
    PlayEffect(EffectSelect);
    Music->PlayForeground("timerbeep.wav");
    for (int frame = 0; frame < 5; ++frame) MusicPoll();
    TG.SoundOn = true; // Play Sound ticked, still no device
    answer(TrySoundAgain());
    if (asked != 2 || G.SoundOn || EffectDevice().IsOpen()) std::_Exit(5);
    setenv("SDL_AUDIODRIVER", "dummy", 1); // a device now
    TG.SoundOn = true;
    answer(TrySoundAgain());
    if (asked != 2 || !G.SoundOn || !EffectDevice().IsConnected() || EffectDevice().Count() != 16)
        std::_Exit(6);
    PlayEffect(EffectSelect);
    if (!EffectDevice().IsPlaying(EffectSelect)) std::_Exit(7);
    const auto deadline = Clock::now() + 3s;
    while (!(Music->Background() && Music->Background()->Running) && Clock::now() < deadline) {
        MusicPoll();
        std::this_thread::sleep_for(21ms);
    }
    if (!Music->Background() || !Music->Background()->Running) std::_Exit(8);
    std::fprintf(stderr, "played without sound, then with it\n");
    std::_Exit(0);
}

TEST(NoSoundDevice, PlayWithoutSoundGoesOnSilentlyAndPlaySoundTriesTheDeviceAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fixtures::TempFolder folder;
    fixtures::MakeEffectFiles(folder.Path(), {}, 0.3);
    fixtures::WriteToneWav(folder.Path() / "music" / "track.wav", 440, 0.3, 5.0);
    EXPECT_EXIT(PlayWithoutSoundThenTryAgain(folder.Path()), ::testing::ExitedWithCode(0),
                "played without sound, then with it");
}

} // namespace

// SDL and SDL_mixer are opened when the sound comes up: a system without
// them gets the message of a sound device that cannot be opened, naming the
// library, and nothing is left open.
TEST(SoundLibrary, AMissingLibraryIsReportedAsNoSoundDevice) {
    platform::SetSoundLibraryName("libsparkfall-missing-mixer.so.0");
    platform::EffectMixer mixer;
    std::string message;
    try {
        mixer.Open();
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("No sound device is available"), std::string::npos) << message;
    EXPECT_NE(message.find("libsparkfall-missing-mixer.so.0"), std::string::npos) << message;
    EXPECT_FALSE(mixer.IsOpen());
    platform::SetSoundLibraryName("");
    mixer.Open();
    EXPECT_TRUE(mixer.IsConnected());
    mixer.Close();
}

#ifndef NDEBUG
// Only the thread that loaded SDL calls it: a call from any other stops a
// build with assertions at once, before it can race with the first.
TEST(SoundLibrary, ACallFromAnotherThreadStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::string why;
            if (!platform::LoadSdlLibrary(why)) std::_Exit(0);
            std::thread([] { platform::Sdl().SDL_GetError(); }).join();
        },
        "SdlThread");
}
#endif
