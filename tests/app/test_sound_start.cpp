// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the program does when its sound cannot be set up: an effect file
// that cannot be read releases everything, shows one message naming it and
// ends the program; without a sound device one message offers Play Without
// Sound, which goes on with Play Sound off, or Quit, which ends the program
// the same way. Each case runs in a child process, whose message handler
// writes what the message box would show, and whether the sound device was
// still open at that moment, to stderr.
#include "app/SoundStart.h"
#include "app/Wiring.h"
#include "audio/SoundEffects.h"
#include "core/WritableGame.h"
#include "platform/EffectMixer.h"
#include "platform/MessageBox.h"
#include "tests/audio/SoundFixtures.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

struct SoundStartCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& folder);
    platform::MsgAnswer answer;
    int status;           // the program's exit status
    const char* expected; // what stderr must match (regex)
};

void MissingLastEffect(const std::filesystem::path& f) {
    std::filesystem::remove(f / "sounds" / "gameoverlevel.wav");
}
void NoSoundDevice(const std::filesystem::path&) {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
}

const SoundStartCase Cases[] = {
    {"MissingEffect", MissingLastEffect, platform::MsgAnswer::Ok, EXIT_FAILURE,
     "\\[Glintwick\\|Could not open the sound file \"[^\"]*/sounds/gameoverlevel\\.wav\"[^|]*"
     "\\|buttons 0\\|device released\\]\nmessages 1\n$"},
    {"NoDeviceQuit", NoSoundDevice, platform::MsgAnswer::Quit, EXIT_FAILURE,
     "\\[Glintwick\\|No sound device is available: [^|]*\\|buttons 2\\|device released\\]\n"
     "messages 1\n$"},
    {"NoDevicePlayWithoutSound", NoSoundDevice, platform::MsgAnswer::PlayWithoutSound, 0,
     "\\[Glintwick\\|No sound device is available: [^|]*\\|buttons 2\\|device released\\]\n"
     "the game goes on, Play Sound off\nmessages 1\n$"},
};

void PrintTo(const SoundStartCase& c, std::ostream* os) {
    *os << c.name;
}

int Shown = 0;

void StartSound(const SoundStartCase& c, const std::filesystem::path& folder) {
    ScriptedWorld world;
    wiring::InstallGameHooks(); // the release of the drawing, then the sound
    c.prepare(folder);
    TG.AppPath = folder.string();
    TG.SoundOn = true;
    static platform::MsgAnswer answer;
    answer = c.answer;
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        ++Shown;
        std::fprintf(stderr, "[%s|%s|buttons %d|device %s]\n", r.title.c_str(), r.text.c_str(),
                     static_cast<int>(r.buttons), EffectDevice().IsOpen() ? "open" : "released");
        return answer;
    });
    std::atexit([] { std::fprintf(stderr, "messages %d\n", Shown); });
    SetUpSound();
    if (!G.SoundOn && PlayingWithoutSoundDevice())
        std::fprintf(stderr, "the game goes on, Play Sound off\n");
    std::exit(0);
}

class SoundStartTest : public ::testing::TestWithParam<SoundStartCase> {};

TEST_P(SoundStartTest, ShowsOneMessageAndEndsOrGoesOnAsTheAnswerSays) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SoundStartCase& c = GetParam();
    fixtures::TempFolder folder;
    fixtures::MakeEffectFiles(folder.Path(), {}, 0.05);
    EXPECT_EXIT(StartSound(c, folder.Path()), ::testing::ExitedWithCode(c.status), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundStartTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
