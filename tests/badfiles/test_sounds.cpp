// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The sixteen effect files spoiled one at a time: the sound set-up must stop
// with a problem naming the file (the real program's runs, program-runs.sh,
// see it end the program with one message); a sound of another kind under a
// WAV's name counts as spoiled. WAV files of other formats are good sounds: they load
// and play. Music files that are garbage under a music ending
// leave the game running, silent or playing whatever track is good.
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/WritableGame.h"
#include "platform/MediaPlayer.h"
#include "tests/badfiles/BadFileSupport.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace badfiles;
using namespace std::chrono_literals;

// A program folder with good sounds and one good music track; the music
// plays into a sink that only keeps time.
struct SoundFolder {
    SoundFolder() {
        platform::SetMediaAudioSink("fakesink sync=true");
        MakeSounds(folder.Path());
        TG.AppPath = folder.Path().string();
        TG.SoundOn = true;
    }
    ~SoundFolder() {
        ReleaseSoundEffects();
        Music.reset();
    }
    fs::path Effect(int id) const { return folder.Path() / "sounds" / EffectFiles[id]; }
    ScriptedWorld world;
    TempFolder folder;
};

// ---- spoiled effects -----------------------------------------------------------

void RiffHeaderOnly(const fs::path& f) {
    WriteBytes(f, ReadBytes(f).substr(0, 30));
}
// All headers, with the size of the data they announce, but no data.
void DataMissing(const fs::path& f) {
    WriteBytes(f, ReadBytes(f).substr(0, 44));
}
void Text(const fs::path& f) {
    WriteBytes(f, "This is not a sound.\r\n");
}
// A sound of another kind under the WAV's name: a short MIDI tune, which
// SDL_mixer would play as well.
void Midi(const fs::path& f) {
    const std::string track("\x00\x90\x3c\x64\x60\x80\x3c\x40\x00\xff\x2f\x00", 12);
    WriteBytes(f, std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x0c", 22) + track);
}
void Noise(const fs::path& f) {
    std::string b(3000, '\0');
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 2654435761u) >> 13);
    WriteBytes(f, b);
}

const Spoil Spoils[] = {
    {"Missing", Remove},
    {"Empty", Empty},
    {"RiffHeaderOnly", RiffHeaderOnly},
    {"DataMissing", DataMissing},
    {"CutInHalf", CutInHalf},
    {"Text", Text},
    {"Noise", Noise},
    {"Midi", Midi},
};

using SpoilCase = std::tuple<int, Spoil>;
class SpoiledEffect : public ::testing::TestWithParam<SpoilCase> {};

// The set-up stops at the spoiled file and says so, naming it; the music
// has not started, and nothing is shown (the program shows it and ends).
TEST_P(SpoiledEffect, StopsTheSetUpWithAProblemNamingTheFile) {
    const auto& [effect, spoil] = GetParam();
    SoundFolder f;
    spoil.apply(f.Effect(effect));
    MessageLog log;
    const SoundProblem problem = InitSound();
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(problem.kind, SoundProblem::Kind::EffectFile);
    const std::string file = std::string("/sounds/") + EffectFiles[effect];
    EXPECT_NE(problem.message.find(file), std::string::npos) << problem.message;
    EXPECT_FALSE(Music->Background() && Music->Background()->Running);
}

std::string SpoilName(const ::testing::TestParamInfo<SpoilCase>& info) {
    const auto& [effect, spoil] = info.param;
    std::string name = EffectFiles[effect];
    return name.substr(0, name.find('.')) + "_" + spoil.name;
}

INSTANTIATE_TEST_SUITE_P(Sounds, SpoiledEffect,
                         ::testing::Combine(::testing::Range(0, int{EffectCount}),
                                            ::testing::ValuesIn(Spoils)),
                         SpoilName);

// ---- other WAV formats -----------------------------------------------------------

struct Format {
    const char* name;
    const char* soxOptions; // output options of sox
    bool audible = true;    // false: the file holds no sample at all
};
void PrintTo(const Format& f, std::ostream* os) {
    *os << f.name;
}

const Format Formats[] = {
    {"Unsigned8Bit", "-b 8 -e unsigned-integer"},
    {"Signed24Bit", "-b 24"},
    {"Signed32Bit", "-b 32"},
    {"Float32", "-b 32 -e floating-point"},
    {"Mono", "-c 1"},
    {"Rate22050", "-r 22050"},
    {"Rate11025Mono8Bit", "-r 11025 -c 1 -b 8 -e unsigned-integer"},
    {"Rate48000", "-r 48000"},
    {"ImaAdpcm", "-e ima-adpcm -c 1"},
    {"MsAdpcm", "-e ms-adpcm"},
    {"MuLaw", "-e u-law -r 8000 -c 1"},
    {"ALaw", "-e a-law -r 8000 -c 1"},
};

class OtherWavFormat : public ::testing::TestWithParam<Format> {};

// The whole set in one format: it loads without a message and every effect
// plays.
TEST_P(OtherWavFormat, EveryEffectLoadsAndPlays) {
    if (!HaveTool("sox")) GTEST_SKIP() << "sox is not installed";
    SoundFolder f;
    for (int id = 0; id < EffectCount; ++id) {
        const fs::path file = f.Effect(id);
        const fs::path converted = file.string() + ".new.wav";
        ASSERT_TRUE(badfiles::Run("sox " + Quote(file) + " " + GetParam().soxOptions + " " +
                                  Quote(converted)));
        fs::rename(converted, file);
    }
    MessageLog log;
    ASSERT_FALSE(InitSound());
    EXPECT_TRUE(log.shown.empty());
    ASSERT_EQ(EffectDevice().Count(), int{EffectCount});
    for (int16_t id = 0; id < EffectCount; ++id) {
        EXPECT_NO_THROW(PlayEffect(id)) << EffectFiles[id];
        EXPECT_EQ(EffectDevice().IsPlaying(id), GetParam().audible) << EffectFiles[id];
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, OtherWavFormat, ::testing::ValuesIn(Formats),
                         [](const auto& info) { return std::string(info.param.name); });

// A WAV file that holds no sample at all is silence: it loads at start, and
// playing it later must not stop the game.
TEST(EmptySound, LoadsAndPlaysAsSilence) {
    SoundFolder f;
    WriteWav(f.Effect(EffectGemDrop), 2, 44100, 0);
    WriteWav(f.Effect(EffectSelect), 1, 22050, 1);
    MessageLog log;
    InitSound();
    EXPECT_TRUE(log.shown.empty());
    EXPECT_NO_THROW(PlayEffect(EffectGemDrop));
    EXPECT_FALSE(EffectDevice().IsPlaying(EffectGemDrop));
    EXPECT_NO_THROW(PlayEffect(EffectSelect));
}

// ---- music that is garbage --------------------------------------------------------

void PutGarbageMusic(const fs::path& folder) {
    WriteBytes(folder / "music" / "noise.mp3", std::string(5000, '\x5a'));
    WriteBytes(folder / "music" / "NOTES.MID", "MThd but not really a MIDI file");
    WriteBytes(folder / "music" / "empty.wma", "");
    WriteBytes(folder / "music" / "text.WAV", "Not a sound.\r\n");
    WriteBytes(folder / "music" / "Half.Mp3", std::string("ID3\x03\0\0\0\0\0\x10", 10));
    std::string riff = ReadBytes(folder / "sounds" / "select.wav");
    WriteBytes(folder / "music" / "cut.wav", riff.substr(0, 40));
}

// Polls the music player as the frame does, for a while of real time.
void PlayFrames(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        MusicPoll();
        std::this_thread::sleep_for(21ms);
    }
}

TEST(GarbageMusic, LeavesTheGameRunning) {
    SoundFolder f;
    fs::remove(f.folder.Path() / "music" / "track.wav");
    PutGarbageMusic(f.folder.Path());
    MessageLog log;
    InitSound();
    ASSERT_EQ(Music->Tracks().size(), 7u); // the placeholder and six files
    PlayFrames(3s);
    EXPECT_TRUE(log.shown.empty());
    // Whatever the player makes of them (cut.wav is a header without a
    // sample: it ends at once and is started again), play goes on: no
    // message, and the effects still sound.
    EXPECT_NO_THROW(PlayEffect(EffectSelect));
    EXPECT_TRUE(EffectDevice().IsPlaying(EffectSelect));
}

TEST(GarbageMusic, TheGoodTrackAmongThemPlays) {
    SoundFolder f;
    PutGarbageMusic(f.folder.Path());
    MessageLog log;
    InitSound();
    const auto end = std::chrono::steady_clock::now() + 20s;
    bool good = false;
    while (!good && std::chrono::steady_clock::now() < end) {
        PlayFrames(100ms);
        const auto track = Music->Background();
        good = track && track->Running && fs::path(track->File).filename() == "track.wav";
    }
    EXPECT_TRUE(good);
    EXPECT_TRUE(log.shown.empty());
}

} // namespace
