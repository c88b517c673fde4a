// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// End to end: the real effect mixer and music player play into a private
// sound server's null sink (PipeWire and PulseAudio, each started as a
// desktop starts it), and the sink's monitor is recorded. Each sound is a tone of its own
// frequency, so its level can be measured while the others play: the music
// at -9 dB, an effect at -10 dB over it, the warning beep at the effects'
// level over silenced music and silent with effects off; the one stream
// carries the game's name; an effect after five quiet seconds is heard on
// time; over a long idle stretch the game's stream is made once and the
// music heard in every second; and after the server dies and comes back,
// effects and music are heard again without any help from the game.
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/WritableGame.h"
#include "platform/MediaPlayer.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/MonitorRecording.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <type_traits>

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

// Runs frames until the recording so far meets `heard`, given either one
// block (true when any block does) or all of them; false after 10 s.
template <class Condition> bool RunFramesUntil(const Recorder& recorder, Condition heard) {
    const auto end = Clock::now() + 10s;
    while (Clock::now() < end) {
        RunFrames(100ms);
        const std::vector<Levels> blocks = recorder.Blocks();
        if constexpr (std::is_invocable_v<Condition, const std::vector<Levels>&>) {
            if (heard(blocks)) return true;
        } else {
            if (std::any_of(blocks.begin(), blocks.end(), heard)) return true;
        }
    }
    return false;
}

// A server as a desktop starts it, its sink asleep until the game's stream
// comes; or the same with another stream already keeping the sink awake.
struct ServerCase {
    Kind kind;
    bool warm = false;
};

void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << PrivateSoundServer::Name(c.kind) << (c.warm ? " warm" : "");
}

std::string CaseName(const ::testing::TestParamInfo<ServerCase>& info) {
    return std::string(PrivateSoundServer::Name(info.param.kind)) +
           (info.param.warm ? "WarmSink" : "");
}

class SoundServerTest : public ::testing::TestWithParam<ServerCase> {
  protected:
    std::unique_ptr<PrivateSoundServer> server;
    std::vector<std::unique_ptr<EnvironmentOverride>> environment;
    ScriptedWorld world;
    fixtures::TempFolder folder;

    void SetUp() override {
        if (const std::string missing = PrivateSoundServer::MissingProgram(GetParam().kind);
            !missing.empty())
            FAIL() << missing << " is missing: ./test unpacks PulseAudio and installs PipeWire";
        server = std::make_unique<PrivateSoundServer>(GetParam().kind);
        if (GetParam().warm) server->WithKeepAlive();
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
        return GetParam().kind == Kind::PipeWire ? "pipewire" : "pulseaudio";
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
    // A sleeping sink may take a second or two to pass the new stream on to
    // its monitor (it had rendered ahead); the music is first heard there.
    ASSERT_TRUE(RunFramesUntil(recorder, [](const Levels& b) { return b.music > Heard; }))
        << "the music never reached the monitor";
    RunFrames(800ms);
    PlayEffect(EffectSelect);
    RunFrames(200ms);

    // Effects and music play on one stream listed under the game's name,
    // and a play list SDL_mixer reads never starts the media service.
    EXPECT_FALSE(platform::MediaServiceStarted());
    const auto inputs = SinkInputs();
    ASSERT_EQ(inputs.size(), 1u) << "the game's stream alone";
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
    TG.MusicVolume = -100;
    Music->BackgroundVolume(TG.MusicVolume);
    Music->PlayForeground("timerbeep.wav");
    RunFrames(1000ms);
    // Effects off: neither the warning beep nor the pause sound is heard.
    TG.SoundOn = false;
    Music->PlayForeground("timerbeep.wav");
    RunFrames(100ms);
    Music->PlayForeground("gemdrop.wav");
    RunFrames(900ms);
    // The end of the recording: an effect with effects on again; once it
    // has reached the monitor, everything before it has too.
    TG.SoundOn = true;
    PlayEffect(EffectSelect);
    size_t beepEnd = 0;
    const auto marked = [&](const std::vector<Levels>& blocks) {
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i].beep > Heard) beepEnd = i + 1;
        for (size_t i = beepEnd; i < blocks.size(); ++i)
            if (blocks[i].effect > Heard) return i;
        return size_t{0};
    };
    ASSERT_TRUE(RunFramesUntil(recorder, [&](const std::vector<Levels>& blocks) {
        return marked(blocks) > 0 && beepEnd > 0;
    })) << "the last effect never reached the monitor";
    recorder.Stop();
    std::vector<Levels> blocks = recorder.Blocks();
    blocks.resize(marked(blocks));

    std::vector<double> musicAlone, musicWithEffect, effect, musicWithBeep, beep;
    int pauseBlocks = 0;
    for (const Levels& b : blocks) {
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

    const double musicGain = std::pow(10.0, -9.0 / 20.0); // MusicVolume -9 dB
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
                         ::testing::Values(ServerCase{Kind::PipeWire},
                                           ServerCase{Kind::PulseAudio}),
                         CaseName);

// An idle board with music, for a long stretch: the server sees the game's
// stream made once (a device slow to ask for its first blocks, or one that
// pauses, is not torn down and made again) and the music is heard in every
// second. On a sleeping sink and on one kept awake by another stream.
class IdleStretchTest : public SoundServerTest {};

constexpr auto Stretch = 25s;
constexpr auto UnheardStart = 6s;

TEST_P(IdleStretchTest, OneStreamForTheWholeStretchAndMusicInEverySecond) {
    std::filesystem::remove(folder.Path() / "music" / "track.wav");
    fixtures::WriteToneWav(folder.Path() / "music" / "long.wav", MusicHz, FileAmplitude, 60.0);
    // Every stream the server makes from now on, however short its life.
    const std::string events = server->Folder() + "/events.txt";
    pid_t subscriber = server->Spawn({"pactl", "subscribe"}, "/dev/null", events.c_str());
    ASSERT_GT(subscriber, 0);
    std::this_thread::sleep_for(500ms); // it has connected
    InitSound();
    // Nothing listens at first: a recording of the monitor is a stream of
    // the sink's, which would wake it and set its latency.
    RunFrames(UnheardStart);
    Recorder recorder(*server, "stretch.raw");
    ASSERT_TRUE(recorder.Running());
    RunFrames(Stretch - UnheardStart);
    recorder.Stop();
    PrivateSoundServer::StopChild(subscriber, SIGTERM);

    int made = 0;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);)
        made += line.find("'new' on sink-input") != std::string::npos;
    EXPECT_EQ(made, 1) << "the game's stream was made " << made << " times in "
                       << std::chrono::duration<double>(Stretch).count() << " s";

    // The stream may take a moment to start (the sleeping sink wakes, and
    // may have rendered ahead); from the first second of music on, every
    // second has it in at least half of its blocks.
    const std::vector<Levels> blocks = recorder.Blocks();
    const size_t perSecond = monitor::Rate / Block;
    size_t first = 0;
    while (first < blocks.size() && blocks[first].music < Heard) ++first;
    ASSERT_LT(first, blocks.size()) << "the music was never heard";
    std::vector<size_t> quiet;
    for (size_t at = first; at + perSecond <= blocks.size(); at += perSecond) {
        size_t heard = 0;
        for (size_t i = at; i < at + perSecond; ++i) heard += blocks[i].music > Heard;
        if (heard < perSecond / 2) quiet.push_back((at - first) / perSecond);
    }
    EXPECT_TRUE(quiet.empty()) << quiet.size() << " seconds without music, the first at "
                               << (quiet.empty() ? 0 : quiet.front()) << " s";
    EXPECT_GE((blocks.size() - first) / perSecond, 10u) << "the recording is too short";
}

INSTANTIATE_TEST_SUITE_P(Server, IdleStretchTest,
                         ::testing::Values(ServerCase{Kind::PipeWire}, ServerCase{Kind::PulseAudio},
                                           ServerCase{Kind::PipeWire, true},
                                           ServerCase{Kind::PulseAudio, true}),
                         CaseName);

} // namespace
