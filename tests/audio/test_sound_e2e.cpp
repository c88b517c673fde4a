// End to end: the real effect mixer and music player play into a private
// sound server's null sink (PipeWire, and PulseAudio where it is installed),
// and the sink's monitor is recorded. Each sound is a tone of its own
// frequency, so its level can be measured while the others play: the music
// at -9 dB, an effect at -10 dB over it, the warning beep at the effects'
// level over silenced music and silent with effects off; the one stream
// carries the game's name; an effect after five quiet seconds is heard on
// time; and after the server dies and comes back, effects and music are
// heard again without any help from the game.
#include "EnvironmentOverride.h"
#include "MediaPlayer.h"
#include "MonitorRecording.h"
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
#include <map>
#include <sstream>
#include <thread>

namespace {

// As the program's main does, before any thread starts.
const bool StreamsNamed = (platform::NameSoundStreams(), true);

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = PrivateSoundServer::Kind;

constexpr double MusicHz = 440, EffectHz = 1000, BeepHz = 2000, PauseHz = 3000;
constexpr double FileAmplitude = 0.5;
constexpr int Block = monitor::Block;
constexpr double Heard = 0.02; // a tone above this amplitude is there

using monitor::ReadLeftChannel;
using monitor::ToneAmplitude;

struct Levels {
    double music, effect, beep, pause;
};

std::vector<Levels> Analyse(const std::vector<float>& s) {
    std::vector<Levels> blocks;
    for (size_t at = 0; at + Block <= s.size(); at += Block)
        blocks.push_back({ToneAmplitude(s, at, MusicHz), ToneAmplitude(s, at, EffectHz),
                          ToneAmplitude(s, at, BeepHz), ToneAmplitude(s, at, PauseHz)});
    return blocks;
}

// The level of the blocks heard whole: a gap that a starved machine puts
// into the server's stream only ever lowers a block's level.
double UpperQuartile(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * 3 / 4];
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One frame of the game's sound: the music player is polled every 21 ms.
void RunFrames(std::chrono::milliseconds span) {
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
        MusicPoll();
        std::this_thread::sleep_for(21ms);
    }
}

// Records the null sink's monitor into a file while it lives.
class Recorder {
  public:
    explicit Recorder(PrivateSoundServer& server, const std::string& name)
        : file_(server.Folder() + "/" + name) {
        pid_ = server.Spawn({"parec", "-d", PrivateSoundServer::Monitor, "--raw", "--format=s16le",
                             "--rate=44100", "--channels=2", "--latency-msec=20"},
                            "/dev/null", file_.c_str());
    }
    ~Recorder() { Stop(); }
    bool Running() const { return pid_ > 0; }
    void Stop() { PrivateSoundServer::StopChild(pid_, SIGINT); }
    std::vector<Levels> Blocks() const { return Analyse(ReadLeftChannel(file_)); }

  private:
    std::string file_;
    pid_t pid_ = -1;
};

class SoundServerTest : public ::testing::TestWithParam<Kind> {
  protected:
    std::unique_ptr<PrivateSoundServer> server;
    std::vector<std::unique_ptr<EnvironmentOverride>> environment;
    ScriptedWorld world;
    fixtures::TempFolder folder;

    void SetUp() override {
        if (const std::string missing = PrivateSoundServer::MissingProgram(GetParam());
            !missing.empty())
            FAIL() << missing << " is missing: ./test unpacks PulseAudio and installs PipeWire";
        server = std::make_unique<PrivateSoundServer>(GetParam());
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
        for (const auto& [name, value] : server->ClientEnvironment())
            environment.push_back(std::make_unique<EnvironmentOverride>(name, value.c_str()));
        // The mixer's own choice of driver.
        environment.push_back(std::make_unique<EnvironmentOverride>("SDL_AUDIODRIVER", nullptr));

        fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
        const auto sounds = folder.Path() / "sounds";
        fixtures::WriteToneWav(sounds / "select.wav", EffectHz, FileAmplitude, 0.6);
        fixtures::WriteToneWav(sounds / "timerbeep.wav", BeepHz, FileAmplitude, 0.6);
        fixtures::WriteToneWav(sounds / "gemdrop.wav", PauseHz, FileAmplitude, 0.6);
        fixtures::WriteToneWav(folder.Path() / "music" / "track.wav", MusicHz, FileAmplitude, 20.0);
        TG.AppPath = folder.Str();
        TG.SoundOn = true;
        platform::SetMediaAudioSink(""); // the desktop's normal output
    }
    void TearDown() override {
        ReleaseSoundEffects();
        Music.reset();
    }

    std::string ExpectedDriver() const {
        return GetParam() == Kind::PipeWire ? "pipewire" : "pulseaudio";
    }

    // Each stream the server plays, as its properties.
    std::vector<std::map<std::string, std::string>> SinkInputs() const {
        const std::string out = server->Folder() + "/inputs.txt";
        if (!server->Pactl({"list", "sink-inputs"}, out)) return {};
        std::vector<std::map<std::string, std::string>> inputs;
        std::ifstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("Sink Input #", 0) == 0) inputs.emplace_back();
            const auto eq = line.find(" = \"");
            if (inputs.empty() || eq == std::string::npos) continue;
            const auto start = line.find_first_not_of(" \t");
            inputs.back()[line.substr(start, eq - start)] =
                line.substr(eq + 4, line.size() - eq - 5);
        }
        return inputs;
    }
};

constexpr double EffectGain = 40.0 / 128; // -1000 on the mixer's scale

TEST_P(SoundServerTest, EffectMusicAndBeepAreHeardAtTheirLevelsUnderTheGamesName) {
    Recorder recorder(*server, "levels.raw");
    ASSERT_TRUE(recorder.Running());
    InitSound();
    EXPECT_EQ(EffectDevice().DriverName(), ExpectedDriver());
    RunFrames(1200ms);
    PlayEffect(EffectSelect);
    RunFrames(200ms);

    // Effects and music play on one stream listed under the game's name,
    // and a play list SDL_mixer reads never starts the media service.
    EXPECT_FALSE(platform::MediaServiceStarted());
    const auto inputs = SinkInputs();
    ASSERT_EQ(inputs.size(), 2u) << "the keep-alive stream and the game's";
    std::vector<std::string> names;
    for (const auto& input : inputs) {
        if (input.count("application.name") == 0 || input.at("application.name") != "Sparkfall")
            continue;
        names.push_back(input.count("media.name") ? input.at("media.name") : "");
        SCOPED_TRACE(names.back());
        EXPECT_EQ(input.count("application.icon_name") ? input.at("application.icon_name") : "",
                  "org.sparkfall.Sparkfall");
        EXPECT_EQ(input.count("media.role") ? input.at("media.role") : "", "game");
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>{"Sparkfall"});

    RunFrames(800ms);
    TG.MusicVolume = -10000;
    Music->BackgroundVolume(TG.MusicVolume);
    Music->PlayForeground("timerbeep.wav");
    RunFrames(1000ms);
    // Effects off: neither the warning beep nor the pause sound is heard.
    TG.SoundOn = false;
    Music->PlayForeground("timerbeep.wav");
    RunFrames(100ms);
    Music->PlayForeground("gemdrop.wav");
    RunFrames(900ms);
    recorder.Stop();

    std::vector<double> musicAlone, musicWithEffect, effect, musicWithBeep, beep;
    int pauseBlocks = 0;
    for (const Levels& b : recorder.Blocks()) {
        pauseBlocks += b.pause > Heard;
        if (b.beep > Heard) {
            beep.push_back(b.beep);
            musicWithBeep.push_back(b.music);
        } else if (b.effect > Heard) {
            effect.push_back(b.effect);
            musicWithEffect.push_back(b.music);
        } else if (b.music > Heard) {
            musicAlone.push_back(b.music);
        }
    }
    ASSERT_GE(musicAlone.size(), 10u) << "music not heard";
    ASSERT_GE(effect.size(), 8u) << "effect not heard";
    ASSERT_GE(beep.size(), 8u) << "beep not heard";
    // One beep of 0.6 s: the one asked for with effects off is silent.
    EXPECT_LE(beep.size(), 14u) << "a beep was heard with effects off";
    EXPECT_EQ(pauseBlocks, 0) << "the pause sound was heard with effects off";

    const double musicGain = std::pow(10.0, -900 / 2000.0); // MusicVolume -900
    // The tolerances allow for the short gaps a busy machine puts into the
    // server's stream; a wrong gain (a missing or doubled attenuation is a
    // factor of three or more) still falls far outside them.
    EXPECT_NEAR(UpperQuartile(musicAlone), FileAmplitude * musicGain,
                0.25 * FileAmplitude * musicGain);
    EXPECT_NEAR(UpperQuartile(effect), FileAmplitude * EffectGain,
                0.25 * FileAmplitude * EffectGain);
    // Heard together, at the expected relative level.
    EXPECT_NEAR(UpperQuartile(musicWithEffect) / UpperQuartile(effect), musicGain / EffectGain,
                0.3);
    // The beep at the effects' level (within 2 dB) over silenced music.
    EXPECT_NEAR(20 * std::log10(UpperQuartile(beep) / UpperQuartile(effect)), 0.0, 2.0);
    EXPECT_LT(Median(musicWithBeep), 0.005);
}

TEST_P(SoundServerTest, EffectsAndMusicComeBackAfterTheServerRestarts) {
    InitSound();
    RunFrames(1000ms);
    ASSERT_TRUE(EffectDevice().IsConnected());

    // The server dies: the game plays on, silently, frame after frame.
    server->StopServer();
    int frames = 0;
    const auto outage = Clock::now() + 1500ms;
    while (Clock::now() < outage) {
        PlayEffect(EffectSelect);
        MusicPoll();
        std::this_thread::sleep_for(21ms);
        ++frames;
    }
    EXPECT_GE(frames, 30) << "the frames stalled while the server was away";

    std::string why;
    ASSERT_TRUE(server->StartServer(why)) << why;
    const auto back = Clock::now();
    Recorder recorder(*server, "after.raw");
    ASSERT_TRUE(recorder.Running());
    // Within 3 s of the server's return both are heard again; an effect is
    // asked for every quarter of a second meanwhile.
    bool effectHeard = false, musicHeard = false;
    while (!(effectHeard && musicHeard) && Clock::now() < back + 3s) {
        PlayEffect(EffectSelect);
        RunFrames(250ms);
        for (const Levels& b : recorder.Blocks()) {
            effectHeard = effectHeard || b.effect > FileAmplitude * EffectGain * 0.5;
            musicHeard = musicHeard || b.music > 0.05;
        }
    }
    EXPECT_TRUE(effectHeard) << "effects did not come back";
    EXPECT_TRUE(musicHeard) << "the music did not come back";
    EXPECT_GE(EffectDevice().Reconnections(), 1);
    EXPECT_FALSE(Music->WaitingForOutput());
}

// The player clicks after five seconds in which nothing sounded (no music):
// the select sound reaches the sink's monitor well within a quarter of a
// second, where a device opened again at the click would take about one.
TEST_P(SoundServerTest, ClickAfterFiveQuietSecondsIsHeardOnTime) {
    std::filesystem::remove(folder.Path() / "music" / "track.wav");
    InitSound();
    RunFrames(500ms);
    Recorder recorder(*server, "click.raw");
    ASSERT_TRUE(recorder.Running());
    RunFrames(5000ms);
    // The recording's clock: the first block the monitor delivered.
    const auto asked = Clock::now();
    PlayEffect(EffectSelect);
    RunFrames(1000ms);
    const auto stopped = Clock::now();
    recorder.Stop();
    const std::vector<Levels> blocks = recorder.Blocks();
    ASSERT_FALSE(blocks.empty());
    size_t first = blocks.size();
    for (size_t i = 0; i < blocks.size() && first == blocks.size(); ++i)
        if (blocks[i].effect > Heard) first = i;
    ASSERT_LT(first, blocks.size()) << "the click was not heard";
    // The recording ends when it was stopped; each block is 50 ms of it.
    const double blockSeconds = static_cast<double>(Block) / monitor::Rate;
    const double heardBeforeStop = static_cast<double>(blocks.size() - first) * blockSeconds;
    const double askedBeforeStop = std::chrono::duration<double>(stopped - asked).count();
    EXPECT_LT(askedBeforeStop - heardBeforeStop, 0.25)
        << "heard " << askedBeforeStop - heardBeforeStop << " s after the click";
}

INSTANTIATE_TEST_SUITE_P(Server, SoundServerTest,
                         ::testing::Values(Kind::PipeWire, Kind::PulseAudio), [](const auto& info) {
                             return std::string(PrivateSoundServer::Name(info.param));
                         });

} // namespace
