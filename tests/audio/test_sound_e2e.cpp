// End to end: the real effect mixer and music player play into a private
// sound server's null sink, and the sink's monitor is recorded. Each sound
// is a tone of its own frequency, so its level can be measured while the
// others play: the music at -9 dB, an effect at -10 dB over it, and the
// warning beep at full volume while the music slider is at silence.
#include "MediaPlayer.h"
#include "MusicPlayer.h"
#include "PrivateSoundServer.h"
#include "ScriptedServices.h"
#include "SoundEffects.h"
#include "SoundFixtures.h"
#include "WritableGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double MusicHz = 440, EffectHz = 1000, BeepHz = 2000;
constexpr double FileAmplitude = 0.5, BeepAmplitude = 0.25;
constexpr int Block = fixtures::Rate / 20; // 50 ms: a whole number of cycles of each tone

// Amplitude (0..1 of full scale) of one frequency in a block (Goertzel).
double ToneAmplitude(const std::vector<float>& s, size_t from, double hz) {
    const double w = 2 * M_PI * hz / fixtures::Rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + Block; ++i) {
        const double s0 = s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / Block;
}

std::vector<float> ReadLeftChannel(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> left;
    int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0] / 32768.f);
    return left;
}

struct Levels {
    double music, effect, beep;
};

std::vector<Levels> Analyse(const std::vector<float>& s) {
    std::vector<Levels> blocks;
    for (size_t at = 0; at + Block <= s.size(); at += Block)
        blocks.push_back({ToneAmplitude(s, at, MusicHz), ToneAmplitude(s, at, EffectHz),
                          ToneAmplitude(s, at, BeepHz)});
    return blocks;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs frames for a while: the music player is polled every 21 ms.
void RunFrames(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        MusicPoll();
        std::this_thread::sleep_for(21ms);
    }
}

class EnvironmentOverride {
  public:
    EnvironmentOverride(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    explicit EnvironmentOverride(const char* name) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

  private:
    const char* name_;
    std::string old_;
};

TEST(SoundEndToEnd, EffectMusicAndBeepAreHeardAtTheirLevels) {
    if (const std::string missing = PrivateSoundServer::MissingProgram(); !missing.empty())
        GTEST_SKIP() << missing << " is not installed (scripts/install-deps installs it)";
    PrivateSoundServer server;
    std::string why;
    ASSERT_TRUE(server.Start(why)) << why;
    EnvironmentOverride pulse("PULSE_SERVER", server.Address());
    EnvironmentOverride driver("SDL_AUDIODRIVER"); // the mixer's own choice of driver

    ScriptedWorld world;
    fixtures::TempFolder folder;
    fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
    const auto sounds = folder.Path() / "sounds";
    fixtures::WriteToneWav(sounds / "select.wav", EffectHz, FileAmplitude, 0.6);
    fixtures::WriteToneWav(sounds / "timerbeep.wav", BeepHz, BeepAmplitude, 0.6);
    fixtures::WriteToneWav(folder.Path() / "music" / "track.wav", MusicHz, FileAmplitude, 10.0);
    TG.AppPath = folder.Str();
    TG.SoundOn = true;
    platform::SetMediaAudioSink(""); // the desktop's normal output

    const std::string recording = server.Folder() + "/monitor.raw";
    pid_t recorder = server.Spawn({"parec", "-d", PrivateSoundServer::Monitor, "--raw",
                                   "--format=s16le", "--rate=44100", "--channels=2"},
                                  "/dev/null", recording.c_str());
    ASSERT_GT(recorder, 0);
    std::this_thread::sleep_for(200ms);

    InitSound();
    EXPECT_EQ(EffectDevice().DriverName(), "pulseaudio");
    RunFrames(1200ms);
    PlayEffect(EffectSelect);
    RunFrames(1000ms);
    TG.MusicVolume = -10000;
    Music->BackgroundVolume(TG.MusicVolume);
    Music->PlayForeground("timerbeep.wav");
    RunFrames(1000ms);
    PrivateSoundServer::StopChild(recorder, SIGINT);
    ReleaseSoundEffects();
    Music.reset();

    const auto blocks = Analyse(ReadLeftChannel(recording));
    std::vector<double> musicAlone, musicWithEffect, effect, musicWithBeep, beep;
    for (const Levels& b : blocks) {
        if (b.beep > 0.05) {
            beep.push_back(b.beep);
            musicWithBeep.push_back(b.music);
        } else if (b.effect > 0.05) {
            effect.push_back(b.effect);
            musicWithEffect.push_back(b.music);
        } else if (b.music > 0.05) {
            musicAlone.push_back(b.music);
        }
    }
    ASSERT_GE(musicAlone.size(), 10u) << "music not heard";
    ASSERT_GE(effect.size(), 8u) << "effect not heard";
    ASSERT_GE(beep.size(), 8u) << "beep not heard";

    const double musicGain = std::pow(10.0, -900 / 2000.0); // MusicVolume -900
    const double effectGain = 40.0 / 128;                   // -1000 on the mixer's scale
    // The tolerances allow for the short gaps a busy machine puts into the
    // server's stream; a wrong gain (a missing or doubled attenuation is a
    // factor of three or more) still falls far outside them.
    EXPECT_NEAR(Median(musicAlone), FileAmplitude * musicGain, 0.25 * FileAmplitude * musicGain);
    EXPECT_NEAR(Median(effect), FileAmplitude * effectGain, 0.25 * FileAmplitude * effectGain);
    // Heard together, at the expected relative level.
    EXPECT_NEAR(Median(musicWithEffect) / Median(effect), musicGain / effectGain, 0.3);
    // The beep at full volume over silenced music.
    EXPECT_NEAR(Median(beep), BeepAmplitude, 0.25 * BeepAmplitude);
    EXPECT_LT(Median(musicWithBeep), 0.005);
}

} // namespace
