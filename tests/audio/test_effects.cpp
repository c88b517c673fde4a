// The sixteen effects on the real mixer (SDL's dummy driver, which consumes
// the output in real time): gating on SoundOn, restart of a playing effect,
// mixing of different effects, the fixed attenuation, and the start-up
// failure that ends the program.
#include "AudioHooks.h"
#include "EffectMixer.h"
#include "MediaPlayer.h"
#include "MessageBox.h"
#include "MusicPlayer.h"
#include "ScriptedServices.h"
#include "SoundEffects.h"
#include "SoundFixtures.h"
#include "SoundLibrary.h"
#include "WritableGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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

// Collects everything the (mono) mixer outputs.
class OutputTap {
  public:
    explicit OutputTap(platform::EffectMixer& mixer) : mixer_(mixer) {
        mixer_.SetOutputMonitor([this](const int16_t* s, int count) {
            std::lock_guard<std::mutex> lock(m_);
            left_.insert(left_.end(), s, s + count);
        });
    }
    ~OutputTap() { mixer_.SetOutputMonitor({}); }
    std::vector<int16_t> Samples() {
        std::lock_guard<std::mutex> lock(m_);
        return left_;
    }

  private:
    platform::EffectMixer& mixer_;
    std::mutex m_;
    std::vector<int16_t> left_;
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
    EXPECT_EQ(EffectDevice().DriverName(), "dummy");
    EXPECT_NE(dynamic_cast<SoundEffectPlayer*>(Svc.Effects), nullptr);
    EXPECT_EQ(TG.MusicVolume, -900);
}

TEST_F(EffectsTest, EffectIsHeardOnceAtTenDecibelsBelowItsLevel) {
    OutputTap tap(EffectDevice());
    PlayEffect(EffectSelect);
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{1000}); // 3200 * 40 / 128
    EXPECT_NEAR(h.seconds, EffectSeconds, 0.02);
}

TEST_F(EffectsTest, ReplayingAPlayingEffectRestartsItWithoutOverlap) {
    OutputTap tap(EffectDevice());
    const auto first = Clock::now();
    PlayEffect(EffectGemDrop);
    std::this_thread::sleep_for(150ms);
    const double gap = std::chrono::duration<double>(Clock::now() - first).count();
    PlayEffect(EffectGemDrop);
    WaitForSilence();
    const Heard h = Analyse(tap.Samples());
    EXPECT_EQ(h.levels, std::vector<int16_t>{3000}); // never two copies at once
    // Cut after `gap`, then heard whole again.
    EXPECT_GT(h.seconds, EffectSeconds + 0.1);
    EXPECT_LT(h.seconds, EffectSeconds + gap + 0.05);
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
// InitSound ends the program, so it runs in a child process; the child's
// message handler writes what the message box would show to stderr.

struct FailureCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& folder);
    const char* expected; // what the message text must contain (regex)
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

const FailureCase FailureCases[] = {
    {"MissingLastFile", RemoveLastEffect,
     "Could not open the sound file \"[^\"]*/sounds/gameoverlevel\\.wav\""},
    {"MissingTimerBeep", RemoveTimerBeep,
     "Could not open the sound file \"[^\"]*/sounds/timerbeep\\.wav\""},
    {"UnreadableFile", CorruptFirstEffect,
     "Could not read the sound file \"[^\"]*/sounds/select\\.wav\""},
    {"NoDevice", UnreachableSoundServer, "No sound device is available: .*PulseAudio"},
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupFailureTest : public ::testing::TestWithParam<FailureCase> {};

void RunFailingInitSound(const FailureCase& c, const std::filesystem::path& folder) {
    ScriptedWorld world;
    platform::SetMediaAudioSink("fakesink sync=true");
    c.prepare(folder);
    TG.AppPath = folder.string();
    TG.SoundOn = true;
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        const bool musicPlaying = Music && Music->Background() && Music->Background()->Running;
        std::fprintf(stderr, "[%s|%s|icon %d|buttons %d|music %s|device %s]\n", r.title.c_str(),
                     r.text.c_str(), static_cast<int>(r.icon), static_cast<int>(r.buttons),
                     musicPlaying ? "playing" : "silent",
                     EffectDevice().IsOpen() ? "open" : "released");
        return platform::MsgAnswer::Ok;
    });
    AudioUp.ReleaseAll = ReleaseSoundEffects; // the program releases the drawing too
    InitSound();
    std::fprintf(stderr, "InitSound returned\n");
    std::_Exit(0);
}

TEST_P(StartupFailureTest, ReleasesShowsTheErrorAndEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FailureCase& c = GetParam();
    fixtures::TempFolder folder;
    fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
    fixtures::WriteToneWav(folder.Path() / "music" / "track.wav", 440, 0.3, 5.0);
    // The play list is WAV only: its music plays on the effect device and
    // ends when the device is released for the message.
    const std::string expected = std::string("\\[Glintwick\\|") + c.expected +
                                 "[^|]*\\|icon 0\\|buttons 0\\|music silent\\|device released\\]";
    EXPECT_EXIT(RunFailingInitSound(c, folder.Path()), ::testing::ExitedWithCode(EXIT_FAILURE),
                expected);
}

INSTANTIATE_TEST_SUITE_P(Sound, StartupFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
