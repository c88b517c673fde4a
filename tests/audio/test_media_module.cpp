// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The media module as the program uses it: loaded from a folder only when a
// play list holds a file SDL_mixer does not read (WMA). This program does not link the
// module, so it sees what an installed game sees. Each case runs in a
// process of its own (ctest), as a module is loaded once per process.
#include "audio/MusicPlayer.h"
#include "core/WritableGame.h"
#include "platform/EffectMixer.h"
#include "platform/MediaModule.h"
#include "tests/audio/MusicPolling.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The module's first use starts GStreamer: these waits allow for it.
constexpr auto ModuleLimit = 5000ms;

// A play list of a short WAV and a WMA file, the WAV on the effect mixer
// (SDL's dummy driver).
class MediaModuleTest : public ::testing::Test {
  protected:
    ScriptedWorld world;
    fixtures::TempFolder folder;
    platform::EffectMixer mixer;
    MusicPlayer music;

    void SetUp() override {
        TG.AppPath = folder.Str();
        fs::create_directories(folder.Path() / "music");
        fs::create_directories(folder.Path() / "module");
        fixtures::WriteLevelWav(MusicFile("a.wav"), 8000, 0.2);
        ASSERT_TRUE(fixtures::EncodeTone(MusicFile("b.wma"), "avenc_wmav2 ! asfmux"));
        music.InitMusicPlayer();
        mixer.Open();
        music.SetMixerMusic(std::make_unique<platform::MixerMusic>(mixer));
        music.AddDirectory((folder.Path() / "music").string());
    }
    void TearDown() override {
        music.SetMixerMusic(nullptr);
        mixer.Close();
    }
    fs::path MusicFile(const char* name) const { return folder.Path() / "music" / name; }
    fs::path ModuleFolder() const { return folder.Path() / "module"; }
    std::string PlayingFile() const {
        const auto bg = music.Background();
        return bg && bg->Running ? bg->File : std::string();
    }
};

TEST_F(MediaModuleTest, PlayListWithoutWmaNeverLoadsTheModule) {
    platform::SetMediaModuleFolder(SPARKFALL_MEDIA_MODULE_DIR);
    music.InitMusicPlayer(); // a play list of the WAV and a MIDI file
    fixtures::WriteMidi(MusicFile("c.mid"));
    music.AddFile(MusicFile("a.wav").string());
    music.AddFile(MusicFile("c.mid").string());
    world.cosmetic.script = {0.0f, 0.9f, 0.0f};
    music.StartBackground();
    EXPECT_EQ(PlayingFile(), MusicFile("a.wav").string());
    ASSERT_TRUE(PollUntil(
        music, [&] { return PlayingFile() == MusicFile("c.mid").string(); }, ModuleLimit))
        << "the MIDI file on the mixer";
    ASSERT_TRUE(PollUntil(
        music, [&] { return world.cosmetic.calls >= 3; }, ModuleLimit))
        << "a third track";
    EXPECT_FALSE(platform::MediaModuleLoaded());
    EXPECT_TRUE(platform::MediaModuleError().empty());
}

// The module found in its folder plays the WMA file.
TEST_F(MediaModuleTest, ModuleFromItsFolderPlaysAnotherKind) {
    ASSERT_FALSE(platform::MediaModuleLoaded()) << "run alone: ctest -R this test";
    platform::SetMediaModuleFolder(SPARKFALL_MEDIA_MODULE_DIR);
    const platform::MediaModuleEntries* media = platform::MediaModule();
    ASSERT_TRUE(media) << platform::MediaModuleError();
    media->setAudioSink("fakesink sync=false");
    world.cosmetic.script = {0.9f, 0.0f}; // b.wma, then a.wav
    music.StartBackground();
    EXPECT_EQ(PlayingFile(), MusicFile("b.wma").string());
    // Played to its end through the module; the next pick is the WAV.
    EXPECT_TRUE(PollUntil(
        music, [&] { return PlayingFile() == MusicFile("a.wav").string(); }, ModuleLimit));
}

struct BrokenModule {
    const char* name;
    const char* stand_in; // copied as the module; nullptr: none, "": not a library
    const char* reason;   // part of the error
};

class BrokenMediaModuleTest : public MediaModuleTest,
                              public ::testing::WithParamInterface<BrokenModule> {};

// Without a usable module the WMA file is skipped like an unplayable file,
// the WAV keeps playing, and why is said once.
TEST_P(BrokenMediaModuleTest, OtherKindsAreSkippedAndTheReasonIsSaidOnce) {
    const BrokenModule& broken = GetParam();
    const fs::path module = ModuleFolder() / platform::MediaModuleFileName;
    if (broken.stand_in && !*broken.stand_in) fixtures::WriteGarbage(module);
    if (broken.stand_in && *broken.stand_in) fs::copy_file(broken.stand_in, module);
    platform::SetMediaModuleFolder(ModuleFolder().string());

    testing::internal::CaptureStderr();
    world.cosmetic.script = {0.9f, 0.0f, 0.9f, 0.0f}; // b.wma first, whenever it is a choice
    music.StartBackground();
    EXPECT_EQ(PlayingFile(), MusicFile("a.wav").string());
    const int draws = world.cosmetic.calls;
    EXPECT_TRUE(PollUntil(
        music, [&] { return world.cosmetic.calls > draws; }, ModuleLimit))
        << "track change";
    EXPECT_EQ(PlayingFile(), MusicFile("a.wav").string()) << "b.wma is not tried again";
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(platform::MediaModuleLoaded());
    EXPECT_NE(platform::MediaModuleError().find(broken.reason), std::string::npos)
        << platform::MediaModuleError();
    const std::string line = "the media module could not be loaded";
    const size_t first = said.find(line);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_NE(said.find(broken.reason, first), std::string::npos) << said;
    EXPECT_EQ(said.find(line, first + 1), std::string::npos) << "said more than once: " << said;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BrokenMediaModuleTest,
    ::testing::Values(BrokenModule{"Missing", nullptr, "No such file"},
                      BrokenModule{"NotALibrary", "", "invalid ELF header"},
                      BrokenModule{"WithoutTheEntry", SPARKFALL_MODULE_WITHOUT_ENTRY,
                                   "has no sparkfall_media_entries"},
                      BrokenModule{"OfAnotherVersion", SPARKFALL_MODULE_OF_ANOTHER_VERSION,
                                   "not of this version"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
