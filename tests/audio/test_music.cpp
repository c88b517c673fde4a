// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The music player on the real media service, with its output sent to a
// fakesink: the play list, the random track choice and its replay, the
// skipping of unplayable files, the volume, and the foreground channel. Then
// the same player with WAV tracks on the effect mixer, whose output the tests
// hear: under SDL's silent driver, which has a single device, the tracks play
// on the effects' device; under a private PipeWire server they have a device
// of their own.
#include "audio/MusicPlayer.h"
#include "core/WritableGame.h"
#include "platform/EffectMixer.h"
#include "platform/MediaPlayer.h"
#include "platform/SoundLevels.h"
#include "tests/audio/MusicPolling.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class MusicTest : public ::testing::Test {
  protected:
    ScriptedWorld world;
    fixtures::TempFolder folder;
    MusicPlayer music;

    void SetUp() override {
        platform::SetMediaAudioSink("fakesink sync=true");
        TG.AppPath = folder.Str();
        fs::create_directories(folder.Path() / "music");
        fs::create_directories(folder.Path() / "sounds");
        music.InitMusicPlayer();
    }
    fs::path MusicFile(const char* name) const { return folder.Path() / "music" / name; }
    std::string PlayingFile() const {
        const auto bg = music.Background();
        return bg && bg->Running ? bg->File : std::string();
    }
};

TEST_F(MusicTest, PlayListTakesTheFourEndingsAndOggInAnyCaseAndNothingElse) {
    for (const char* name : {"a.mp3", "B.MID", "notes.txt", "c.wma", "mp3", "d.wav.bak", "f.Ogg"})
        fixtures::WriteText(MusicFile(name), "x");
    fs::create_directories(MusicFile("sub.wav"));
    fixtures::WriteText(MusicFile("sub.wav") / "e.wav", "x");

    music.AddDirectory((folder.Path() / "music").string() + "/");
    const std::vector<std::string> expected = {
        "", MusicFile("B.MID").string(), MusicFile("a.mp3").string(), MusicFile("c.wma").string(),
        MusicFile("f.Ogg").string()};
    EXPECT_EQ(music.Tracks(), expected);
}

// Under a Turkish locale the C library's toupper turns no 'i' into 'I'. The
// locale is compiled from the system's sources into the test's own folder
// (nothing is installed); without localedef the names are tried under the
// locale the test has.
TEST_F(MusicTest, PlayListEndingsDoNotDependOnTheLocale) {
    const fs::path locales = folder.Path() / "locales";
    const std::string define =
        "localedef -i tr_TR -f UTF-8 " + (locales / "tr_TR.UTF-8").string() + " >/dev/null 2>&1";
    fs::create_directories(locales);
    const bool turkish = std::system(define.c_str()) == 0 &&
                         setenv("LOCPATH", locales.c_str(), 1) == 0 &&
                         std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    if (!turkish) std::cerr << "no tr_TR locale: the names are tried under this one\n";
    for (const char* name : {"tune.mid", "Mix.Mid", "big.MID", "i.wav"})
        fixtures::WriteText(MusicFile(name), "x");
    music.AddDirectory((folder.Path() / "music").string() + "/");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    const std::vector<std::string> expected = {
        "", MusicFile("Mix.Mid").string(), MusicFile("big.MID").string(),
        MusicFile("i.wav").string(), MusicFile("tune.mid").string()};
    EXPECT_EQ(music.Tracks(), expected);
}

TEST_F(MusicTest, MissingOrEmptyFolderLeavesTheGameSilent) {
    music.AddDirectory((folder.Path() / "nothing").string() + "/");
    music.StartBackground();
    music.Poll();
    EXPECT_EQ(music.Tracks().size(), 1u);
    EXPECT_FALSE(music.Background());
    EXPECT_EQ(world.cosmetic.calls, 0);
    EXPECT_FALSE(music.BackgroundIsStopped());
}

// One chain plays every kind to its end, one file after another, and
// carries on after a file that fails.
TEST_F(MusicTest, EachOfTheFourKindsPlaysToItsEndThroughOneReusedChain) {
    platform::SetMediaAudioSink("fakesink sync=false");
    fixtures::WriteToneWav(MusicFile("t.wav"), 440, 0.5, 0.3);
    fixtures::WriteMidi(MusicFile("t.mid"));
    ASSERT_TRUE(fixtures::EncodeTone(MusicFile("t.mp3"), "lamemp3enc"));
    ASSERT_TRUE(fixtures::EncodeTone(MusicFile("t.wma"), "avenc_wmav2 ! asfmux"));
    fixtures::WriteGarbage(MusicFile("broken.mp3"));
    using Completion = platform::MediaPlayer::Completion;
    const struct {
        const char* name;
        Completion end;
    } files[] = {{"t.wav", Completion::Ended},       {"t.mid", Completion::Ended},
                 {"broken.mp3", Completion::Failed}, {"t.mp3", Completion::Ended},
                 {"t.wma", Completion::Ended},       {"t.wav", Completion::Ended}};
    const int chains = platform::MediaPlayer::ChainsBuilt();
    platform::MediaPlayer player;
    for (const auto& f : files) {
        auto result = Completion::Playing;
        if (player.Open(MusicFile(f.name).string())) {
            player.Run();
            const auto deadline = Clock::now() + 5s;
            while (result == Completion::Playing && Clock::now() < deadline) {
                std::this_thread::sleep_for(5ms);
                result = player.Poll();
            }
        } else {
            result = Completion::Failed;
        }
        EXPECT_EQ(result, f.end) << f.name;
        EXPECT_FALSE(player.OutputFailed()) << f.name;
    }
    EXPECT_EQ(platform::MediaPlayer::ChainsBuilt() - chains, 1);
}

TEST_F(MusicTest, TrackIsChosenAtRandomFromTheCosmeticStream) {
    for (const char* name : {"1.wav", "2.wav", "3.wav", "4.wav"})
        fixtures::WriteToneWav(MusicFile(name), 440, 0.5, 2.0);
    music.AddDirectory((folder.Path() / "music").string());
    world.cosmetic.script = {0.74f}; // whole part of 0.74 * 4, plus 1: the third
    music.StartBackground();
    EXPECT_EQ(world.random.calls, 0) << "the game stream is left alone";
    EXPECT_EQ(PlayingFile(), MusicFile("3.wav").string());
    const auto bg = music.Background();
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->Volume, -9.0);                              // MusicVolume from InitMusicPlayer
    EXPECT_NEAR(bg->OutputGain, std::pow(10.0, -0.45), 1e-6); // the stage keeps a float
}

TEST_F(MusicTest, OneFilePlayListIsPlayedAgainEachTimeItEnds) {
    fixtures::WriteToneWav(MusicFile("only.wav"), 440, 0.5, 0.15);
    const int chains = platform::MediaPlayer::ChainsBuilt();
    music.AddDirectory((folder.Path() / "music").string());
    music.StartBackground();
    int ends = 0;
    const auto deadline = Clock::now() + 5s;
    while (ends < 3 && Clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
        if (!music.BackgroundIsStopped()) continue;
        ++ends;
        music.Poll(); // replaces the finished track
        EXPECT_EQ(PlayingFile(), MusicFile("only.wav").string());
        EXPECT_FALSE(music.BackgroundIsStopped());
    }
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(platform::MediaPlayer::ChainsBuilt() - chains, 1) << "a new chain per track";
}

// An unplayable file must not silence the music for the rest of the run:
// it is skipped from then on and another track plays.
TEST_F(MusicTest, UnplayableTrackIsSkippedForTheRestOfTheRun) {
    platform::SetMediaAudioSink("fakesink sync=false");
    fixtures::WriteGarbage(MusicFile("a-broken.mp3"));
    fixtures::WriteToneWav(MusicFile("b-good.wav"), 440, 0.5, 0.1);
    music.AddDirectory((folder.Path() / "music").string());
    world.cosmetic.script = {0.0f, 0.0f, 0.0f, 0.0f}; // always the first candidate
    music.StartBackground();
    ASSERT_TRUE(
        PollUntil(music, [&] { return PlayingFile() == MusicFile("b-good.wav").string(); }));
    // After the good track ends, the broken one is not tried again.
    for (int track = 0; track < 3; ++track) {
        ASSERT_TRUE(PollUntil(music, [&] { return music.BackgroundIsStopped() != false; }));
        music.Poll();
        EXPECT_EQ(PlayingFile(), MusicFile("b-good.wav").string());
    }
}

// A track that fails because the output cannot be opened is not held
// against the file: it is tried again until the output works.
TEST_F(MusicTest, TrackWaitsForAFailedOutputAndPlaysOnceItWorks) {
    platform::SetMediaAudioSink("pulsesink server=unix:/nonexistent"); // no server there
    fixtures::WriteToneWav(MusicFile("only.wav"), 440, 0.5, 2.0);
    music.AddDirectory((folder.Path() / "music").string());
    music.StartBackground();
    ASSERT_TRUE(PollUntil(music, [&] { return music.WaitingForOutput(); }));
    EXPECT_FALSE(music.Background());
    platform::SetMediaAudioSink("fakesink sync=true"); // the output is back
    ASSERT_TRUE(PollUntil(music, [&] { return PlayingFile() == MusicFile("only.wav").string(); }));
    EXPECT_FALSE(music.WaitingForOutput());
}

TEST_F(MusicTest, GivesUpQuietlyWhenNoFileOfTheListPlays) {
    fixtures::WriteGarbage(MusicFile("x.mp3"));
    fixtures::WriteGarbage(MusicFile("y.wav"));
    fixtures::WriteText(MusicFile("z.wma"), "");
    music.AddDirectory((folder.Path() / "music").string());
    music.StartBackground();
    ASSERT_TRUE(PollUntil(music, [&] { return !music.Background(); }));
    const int draws = world.cosmetic.calls;
    EXPECT_LE(draws, 3);
    for (int frame = 0; frame < 20; ++frame) music.Poll();
    EXPECT_FALSE(music.Background());
    EXPECT_EQ(world.cosmetic.calls, draws);
}

TEST_F(MusicTest, BackgroundVolumeIsLimitedToSilenceAndFullVolume) {
    struct Case {
        double asked, level; // decibels
    };
    const Case cases[] = {{-200, -100}, {5, 0}, {-100, -100}, {0, 0}, {-17.1, -17.1}};
    music.BackgroundVolume(-50); // no track: nothing happens
    EXPECT_EQ(music.Level(), 0);

    fixtures::WriteToneWav(MusicFile("t.wav"), 440, 0.5, 3.0);
    music.PlayBackground(MusicFile("t.wav").string());
    for (const Case& c : cases) {
        music.BackgroundVolume(c.asked);
        EXPECT_EQ(music.Level(), c.level) << c.asked;
        EXPECT_EQ(music.Background()->Volume, c.level) << c.asked;
        EXPECT_NEAR(music.Background()->OutputGain, platform::GainFromDb(c.level), 1e-6);
    }
    music.BackgroundVolume(-100);
    EXPECT_EQ(music.Background()->OutputGain, 0.0); // true silence
}

TEST_F(MusicTest, PauseAndResumeTheBackground) {
    fixtures::WriteToneWav(MusicFile("t.wav"), 440, 0.5, 3.0);
    music.PauseBackground(); // no track: stays unpaused
    EXPECT_EQ(music.BackgroundPaused(), false);
    music.PlayBackground(MusicFile("t.wav").string());
    music.PauseBackground();
    EXPECT_EQ(music.BackgroundPaused(), true);
    EXPECT_FALSE(music.Background()->Running);
    music.ResumeBackground();
    EXPECT_EQ(music.BackgroundPaused(), false);
    EXPECT_TRUE(music.Background()->Running);
}

TEST_F(MusicTest, TwoForegroundSoundsInOneFrameOnlyTheSecondPlaysFromTheNextPoll) {
    fixtures::WriteToneWav(folder.Path() / "sounds" / "timerbeep.wav", 1000, 0.5, 0.3);
    fixtures::WriteToneWav(folder.Path() / "sounds" / "gemdrop.wav", 500, 0.5, 0.3);
    TG.MusicVolume = -100; // the music slider at silence
    music.PlayForeground("timerbeep.wav");
    music.PlayForeground("gemdrop.wav");
    music.PlayForeground("not-there.wav"); // nothing happens

    auto fg = music.Foreground();
    ASSERT_TRUE(fg);
    EXPECT_EQ(fg->File, (folder.Path() / "sounds" / "gemdrop.wav").string());
    EXPECT_FALSE(fg->Running);
    EXPECT_TRUE(music.ForegroundPending());

    music.Poll();
    fg = music.Foreground();
    EXPECT_TRUE(fg->Running);
    EXPECT_FALSE(music.ForegroundPending());
    EXPECT_EQ(fg->OutputGain, 1.0); // full volume whatever the slider says
    EXPECT_FALSE(music.ForegroundIsStopped());
    EXPECT_TRUE(PollUntil(music, [&] { return music.ForegroundIsStopped() != false; }));
}

TEST_F(MusicTest, StopForegroundRestoresTheBackgroundLevel) {
    fixtures::WriteToneWav(MusicFile("t.wav"), 440, 0.5, 3.0);
    fixtures::WriteToneWav(folder.Path() / "sounds" / "timerbeep.wav", 1000, 0.5, 0.3);
    music.PlayBackground(MusicFile("t.wav").string()); // at MusicVolume -9 dB
    music.BackgroundVolume(-4.5);
    music.PlayForeground("timerbeep.wav");
    music.Poll();
    music.StopForeground();
    EXPECT_FALSE(music.Foreground());
    EXPECT_EQ(music.Background()->Volume, -4.5);
    music.StopBackground();
    EXPECT_FALSE(music.Background());
    EXPECT_FALSE(music.BackgroundIsStopped()); // no track: false
}

// ---- Tracks on the effect mixer -------------------------------------------

enum class Output { SilentDriver, PipeWire };

std::string OutputName(const ::testing::TestParamInfo<Output>& info) {
    return info.param == Output::SilentDriver ? "SilentDriver" : "PipeWire";
}

class MixerMusicTest : public MusicTest, public ::testing::WithParamInterface<Output> {
  protected:
    std::unique_ptr<PrivateSoundServer> server;
    std::vector<std::unique_ptr<EnvironmentOverride>> environment;
    platform::EffectMixer mixer;
    platform::MixerMusic* track = nullptr; // the player's
    std::mutex heardLock;
    std::vector<int16_t> heard;      // the devices' left channel since the last Clear
    std::vector<int16_t> heardRight; // and its right one

    void SetUp() override {
        if (GetParam() == Output::PipeWire) {
            StartServer();
            if (IsSkipped() || HasFailure()) return;
        }
        MusicTest::SetUp();
        mixer.Open();
        mixer.SetOutputMonitor([this](const int16_t* s, int frames) {
            std::lock_guard<std::mutex> lock(heardLock);
            for (int i = 0; i < frames; ++i) {
                heard.push_back(s[2 * i]);
                heardRight.push_back(s[2 * i + 1]);
            }
        });
        auto mixerMusic = std::make_unique<platform::MixerMusic>(mixer);
        track = mixerMusic.get();
        music.SetMixerMusic(std::move(mixerMusic));
    }
    void StartServer() {
        using Kind = PrivateSoundServer::Kind;
        if (const std::string missing = PrivateSoundServer::MissingProgram(Kind::PipeWire);
            !missing.empty()) {
            FAIL() << missing << " is missing: ./test unpacks PulseAudio and installs PipeWire";
        }
        server = std::make_unique<PrivateSoundServer>(Kind::PipeWire);
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
        for (const auto& [name, value] : server->ClientEnvironment())
            environment.push_back(std::make_unique<EnvironmentOverride>(name, value.c_str()));
        environment.push_back(std::make_unique<EnvironmentOverride>("SDL_AUDIODRIVER", nullptr));
    }
    void TearDown() override {
        music.SetMixerMusic(nullptr);
        mixer.SetOutputMonitor({});
        mixer.Close();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(heardLock);
        heard.clear();
        heardRight.clear();
    }
    std::vector<int16_t> Heard() {
        std::lock_guard<std::mutex> lock(heardLock);
        return heard;
    }
    // Runs frames until `samples` samples within 2 of `level` were heard.
    bool Hears(int level, int samples = 4000, std::chrono::milliseconds limit = 6000ms) {
        return PollUntil(
            music,
            [&] {
                const auto h = Heard();
                return std::count_if(h.begin(), h.end(), [&](int16_t v) {
                           return std::abs(v - level) <= 2;
                       }) >= samples;
            },
            limit);
    }
    // Runs frames until `samples` more samples were heard; true if all of
    // them are zero.
    bool HearsOnlySilence(size_t samples = 4096) {
        Clear();
        if (!PollUntil(music, [&] { return Heard().size() >= 1024; })) return false;
        Clear(); // the block that was being mixed at the change
        if (!PollUntil(music, [&] { return Heard().size() >= samples; })) return false;
        const auto h = Heard();
        return std::all_of(h.begin(), h.end(), [](int16_t v) { return v == 0; });
    }
    std::string Path(const char* name) const { return MusicFile(name).string(); }
    static size_t CountAt(const std::vector<int16_t>& h, int level) {
        return static_cast<size_t>(
            std::count_if(h.begin(), h.end(), [&](int16_t v) { return std::abs(v - level) <= 2; }));
    }
    // Starts a track of 1 s at 4000 and then 4 s at 12000 at full volume, so
    // that where it goes on can be heard; returns an effect of 0.2 s at
    // 2000, loaded.
    int PlayTwoLevelTrack() {
        std::vector<int16_t> samples(fixtures::Rate, 4000);
        samples.insert(samples.end(), fixtures::Rate * 4, 12000);
        fixtures::WriteWav(MusicFile("two.wav"), samples);
        fixtures::WriteLevelWav(folder.Path() / "effect.wav", 2000, 0.2);
        const int effect = mixer.Load((folder.Path() / "effect.wav").string());
        music.PlayBackground(Path("two.wav"));
        music.BackgroundVolume(0);
        return effect;
    }
    // Plays `effect` and expects it heard whole, once.
    void ExpectEffectPlaysWhole(int effect) {
        Clear();
        mixer.Play(effect, 0);
        const size_t whole = static_cast<size_t>(fixtures::Rate * 0.2);
        ASSERT_TRUE(PollUntil(music, [&] { return CountAt(Heard(), 2000) >= whole - 2; }));
        std::this_thread::sleep_for(50ms);
        EXPECT_LE(CountAt(Heard(), 2000), whole) << "played once";
    }
};

// A file level as heard at a music volume in decibels.
int HeardLevel(int fileLevel, double volume) {
    return fileLevel * platform::MixerVolumeFromDb(volume) / 128;
}

// Runs in a process of its own (as ctest runs every test): the other
// tests of this program start the media service.
TEST_P(MixerMusicTest, WavPlayListPlaysOnTheMixerAndNeverStartsTheMediaService) {
    ASSERT_FALSE(platform::MediaServiceStarted()) << "run alone: ctest -R this test";
    fixtures::WriteLevelWav(MusicFile("a.wav"), 8000, 0.3);
    fixtures::WriteLevelWav(MusicFile("b.WAV"), 16000, 0.3);
    music.AddDirectory((folder.Path() / "music").string());
    world.cosmetic.script = {0.0f, 0.9f, 0.0f};
    music.StartBackground();
    EXPECT_EQ(PlayingFile(), Path("a.wav"));
    EXPECT_EQ(music.Background()->Volume, -9.0);
    EXPECT_DOUBLE_EQ(music.Background()->OutputGain, platform::MixerVolumeFromDb(-9.0) / 128.0);
    ASSERT_TRUE(Hears(HeardLevel(8000, -9.0)));
    // Each track ends and the next random one follows.
    ASSERT_TRUE(PollUntil(music, [&] { return PlayingFile() == Path("b.WAV"); }));
    ASSERT_TRUE(Hears(HeardLevel(16000, -9.0)));
    ASSERT_TRUE(PollUntil(music, [&] { return world.cosmetic.calls >= 3; }));
    EXPECT_EQ(PlayingFile(), Path("a.wav"));
    EXPECT_FALSE(music.WaitingForOutput());
    EXPECT_FALSE(platform::MediaServiceStarted());
}

// A stereo track keeps its two sides apart on the stereo device.
TEST_P(MixerMusicTest, StereoTrackIsHeardInStereo) {
    fixtures::WriteStereoLevelWav(MusicFile("wide.wav"), 4000, 12000, 2.0);
    music.PlayBackground(Path("wide.wav"));
    music.BackgroundVolume(0);
    ASSERT_TRUE(Hears(4000));
    std::lock_guard<std::mutex> lock(heardLock);
    EXPECT_GE(CountAt(heardRight, 12000), 4000u);
    EXPECT_EQ(CountAt(heardRight, 4000), 0u);
}

TEST_P(MixerMusicTest, VolumeAndPauseActOnTheTrackAndTheSliderBottomIsSilence) {
    fixtures::WriteLevelWav(MusicFile("t.wav"), 16000, 5.0);
    music.PlayBackground(Path("t.wav"));
    // The mixer's music volume has 128 steps: the table's levels are kept
    // within half a step.
    for (const double level : {-9.0, 0.0, -17.1, -0.9}) {
        music.BackgroundVolume(level);
        EXPECT_NEAR(music.Background()->OutputGain, platform::GainFromDb(level), 0.5 / 128)
            << level;
        Clear();
        EXPECT_TRUE(Hears(HeardLevel(16000, level))) << level;
    }
    music.BackgroundVolume(-100);
    EXPECT_EQ(music.Background()->OutputGain, 0.0);
    EXPECT_TRUE(HearsOnlySilence()) << "the slider's bottom";

    music.BackgroundVolume(0);
    music.PauseBackground();
    EXPECT_FALSE(music.Background()->Running);
    EXPECT_TRUE(HearsOnlySilence()) << "paused";
    EXPECT_FALSE(music.BackgroundIsStopped()) << "a paused track has not ended";
    music.ResumeBackground();
    Clear();
    EXPECT_TRUE(Hears(16000));
}

// A WAV the mixer cannot read is tried by the media service; when that
// fails too, the file is skipped for the rest of the run.
TEST_P(MixerMusicTest, UnreadableWavIsSkippedForTheRestOfTheRun) {
    fixtures::WriteGarbage(MusicFile("a-broken.wav"));
    fixtures::WriteLevelWav(MusicFile("b-good.wav"), 8000, 0.15);
    music.AddDirectory((folder.Path() / "music").string());
    world.cosmetic.script = {0.0f, 0.0f, 0.0f, 0.0f}; // always the first candidate
    music.StartBackground();
    ASSERT_TRUE(PollUntil(music, [&] { return PlayingFile() == Path("b-good.wav"); }));
    for (int track = 0; track < 3; ++track) {
        ASSERT_TRUE(PollUntil(music, [&] { return music.BackgroundIsStopped() != false; }));
        music.Poll();
        EXPECT_EQ(PlayingFile(), Path("b-good.wav"));
    }
    EXPECT_TRUE(Hears(HeardLevel(8000, -9.0)));
}

// The device going away is not the file's fault: the same track waits for
// the device and plays again once it is back.
TEST_P(MixerMusicTest, TrackWaitsForTheDeviceAndPlaysOnceItIsBack) {
    fixtures::WriteLevelWav(MusicFile("only.wav"), 8000, 3.0);
    music.AddDirectory((folder.Path() / "music").string());
    music.StartBackground();
    ASSERT_TRUE(Hears(HeardLevel(8000, -9.0)));
    const int draws = world.cosmetic.calls;
    mixer.Close();
    ASSERT_TRUE(PollUntil(music, [&] { return music.WaitingForOutput(); }));
    EXPECT_FALSE(music.Background());
    EXPECT_FALSE(PollUntil(
        music, [&] { return !music.WaitingForOutput(); }, 1000ms))
        << "the track is tried again, and waits again, while the device is away";
    mixer.Open();
    Clear();
    ASSERT_TRUE(Hears(HeardLevel(8000, -9.0)));
    EXPECT_EQ(PlayingFile(), Path("only.wav"));
    EXPECT_FALSE(music.WaitingForOutput());
    EXPECT_EQ(world.cosmetic.calls, draws) << "the same track again, not a new choice";
}

// Every kind SDL_mixer reads plays on the mixer, heard in its output, to its
// end; a WMA file, which it does not read, plays through the media service
// to its end, and the mixer hears nothing of it.
TEST_P(MixerMusicTest, EachKindPlaysThroughItsPath) {
    fixtures::WriteLevelWav(MusicFile("a.wav"), 8000, 0.5);
    fixtures::WriteMidi(MusicFile("b.mid"));
    const struct {
        const char* name;
        const char* encoder; // nullptr: written above
    } kinds[] = {{"a.wav", nullptr},
                 {"b.mid", nullptr},
                 {"c.mp3", "lamemp3enc"},
                 {"d.ogg", "vorbisenc ! oggmux"},
                 // SDL_mixer cannot start every 44.1 kHz file of this encoder
                 {"e.flac", "audio/x-raw,rate=48000 ! flacenc"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.encoder) {
            ASSERT_TRUE(fixtures::EncodeTone(MusicFile(kind.name), kind.encoder));
        }
        Clear();
        music.PlayBackground(Path(kind.name));
        music.BackgroundVolume(0);
        ASSERT_EQ(PlayingFile(), Path(kind.name));
        EXPECT_TRUE(PollUntil(music, [&] {
            const auto h = Heard();
            return std::count_if(h.begin(), h.end(), [](int16_t v) { return std::abs(v) > 300; }) >
                   1000;
        })) << "not heard from the mixer";
        EXPECT_TRUE(PollUntil(
            music, [&] { return music.BackgroundIsStopped() != false; }, 30000ms))
            << "did not play to its end";
    }
    ASSERT_TRUE(fixtures::EncodeTone(MusicFile("f.wma"), "avenc_wmav2 ! asfmux"));
    music.PlayBackground(Path("f.wma"));
    EXPECT_EQ(PlayingFile(), Path("f.wma"));
    EXPECT_TRUE(HearsOnlySilence()) << "the WMA on the mixer";
    EXPECT_TRUE(PollUntil(
        music, [&] { return music.BackgroundIsStopped() != false; }, 30000ms));
}

// Effects sound over the music without moving it: the music goes on from
// where it stood under a foreground sound; at a change of track the next one
// starts from its beginning at the music volume, an effect over it.
TEST_P(MixerMusicTest, ForegroundSoundAndTrackChangeKeepTheMusicsPlace) {
    const int effect = PlayTwoLevelTrack();
    ASSERT_TRUE(Hears(4000, fixtures::Rate / 4));
    mixer.PlayForeground(effect, 0);
    ASSERT_TRUE(Hears(6000, fixtures::Rate / 10)) << "the effect over the music";
    ASSERT_TRUE(Hears(12000, fixtures::Rate / 2));
    EXPECT_LT(CountAt(Heard(), 4000), static_cast<size_t>(fixtures::Rate * 1.05))
        << "the music started over under the foreground sound";

    fixtures::WriteLevelWav(MusicFile("next.wav"), 8000, 1.0);
    music.AddFile(Path("next.wav"));
    TG.MusicVolume = 0;
    ASSERT_TRUE(PollUntil(
        music, [&] { return PlayingFile() == Path("next.wav"); }, 6000ms));
    Clear();
    mixer.Play(effect, 0);
    EXPECT_TRUE(Hears(8000 + 2000, fixtures::Rate / 10)) << "the effect over the new track";
    EXPECT_TRUE(Hears(8000, fixtures::Rate / 2));
}

// Nothing can sound: the device rests, mixes nothing, and keeps the track's
// place; it opens again when asked, or for an effect, which plays whole.
// An effect still playing holds the device until it ends.
TEST_P(MixerMusicTest, RestingDeviceKeepsTheMusicsPlaceAndOpensForTheNextSound) {
    const int effect = PlayTwoLevelTrack();
    // 2.5 s at 4000, then 12000: SDL_mixer puts a WAV track back at the
    // whole second before the place it held.
    std::vector<int16_t> samples(fixtures::Rate * 5 / 2, 4000);
    samples.insert(samples.end(), fixtures::Rate * 4, 12000);
    fixtures::WriteWav(MusicFile("long.wav"), samples);
    music.PlayBackground(Path("long.wav"));
    music.BackgroundVolume(0);
    ASSERT_TRUE(Hears(4000, fixtures::Rate * 3 / 2));
    music.BackgroundVolume(platform::SilentDb);
    mixer.KeepOpen(false);
    ASSERT_TRUE(mixer.IsResting());
    const size_t before = Heard().size();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Heard().size(), before) << "a resting device mixes nothing";
    for (int frame = 0; frame < 10; ++frame) music.Poll();
    EXPECT_FALSE(music.BackgroundIsStopped()) << "the silenced track has not ended";

    mixer.KeepOpen(true);
    EXPECT_FALSE(mixer.IsResting());
    EXPECT_TRUE(HearsOnlySilence());
    Clear();
    music.BackgroundVolume(0);
    ASSERT_TRUE(Hears(12000, 2000));
    EXPECT_LT(CountAt(Heard(), 4000), static_cast<size_t>(fixtures::Rate * 2))
        << "turned up: the track started over";

    music.BackgroundVolume(platform::SilentDb);
    mixer.Play(effect, 0);
    mixer.KeepOpen(false);
    EXPECT_FALSE(mixer.IsResting()) << "closed under an effect that still plays";
    ASSERT_TRUE(PollUntil(music, [&] {
        mixer.KeepOpen(false);
        return mixer.IsResting();
    }));
    ASSERT_NO_FATAL_FAILURE(ExpectEffectPlaysWhole(effect));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Output, MixerMusicTest,
                         ::testing::Values(Output::SilentDriver, Output::PipeWire), OutputName);
