// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The real program with its sound on a private sound server (PipeWire, and
// PulseAudio where it is installed), every effect a 1 kHz tone and the music
// a 440 Hz one: the server is killed in the middle of a game and started
// again; the gauge keeps moving while it is away, and an effect and the music
// are heard again within 3 s of its return.
#include "tests/e2e/GameSession.h"
#include "tests/support/MonitorRecording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace e2e;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = PrivateSoundServer::Kind;
namespace fs = std::filesystem;

constexpr double MusicHz = 440, EffectHz = 1000, Amplitude = 0.5;

struct Heard {
    bool effect = false, music = false;
};

// Effects play at -10 dB and the music at -9 dB: half of that is surely them.
Heard Listen(const monitor::Recorder& recorder) {
    Heard h;
    for (const auto& b : monitor::ToneLevels(recorder.Samples(), {EffectHz, MusicHz})) {
        h.effect = h.effect || b[0] > Amplitude * 0.31 * 0.5;
        h.music = h.music || b[1] > Amplitude * 0.35 * 0.5;
    }
    return h;
}

class ProgramSound : public ::testing::TestWithParam<Kind> {};

TEST_P(ProgramSound, EffectsAndMusicComeBackAfterTheServerRestarts) {
    if (const std::string missing = PrivateSoundServer::MissingProgram(GetParam());
        !missing.empty())
        FAIL() << missing << " is missing: ./test unpacks PulseAudio and installs PipeWire";
    PrivateSoundServer server(GetParam());
    std::string why;
    ASSERT_TRUE(server.Start(why)) << why;

    GameSession s;
    for (const auto& e : fs::directory_iterator(s.ProgramFolder() / "sounds"))
        if (e.path().extension() == ".wav")
            monitor::WriteToneWav(e.path().string(), EffectHz, Amplitude, 0.4);
    for (const auto& e : fs::directory_iterator(s.ProgramFolder() / "music")) fs::remove(e.path());
    monitor::WriteToneWav((s.ProgramFolder() / "music" / "track.wav").string(), MusicHz, Amplitude,
                          60);
    for (const auto& [name, value] : server.ClientEnvironment()) s.SetEnvironment(name, value);
    s.SetEnvironment("SDL_AUDIODRIVER", ""); // the game's own choice of driver
    s.Start();
    s.StartGame(Mode::Marathon);
    ASSERT_TRUE(s.WaitSettled()) << s.GameLog();

    // Each Hint (F3) shows a gem of a move and plays an effect.
    {
        monitor::Recorder before(server, "before.raw");
        Heard h;
        const auto deadline = Clock::now() + 5s;
        while (!(h.effect && h.music) && Clock::now() < deadline) {
            s.Key("F3");
            std::this_thread::sleep_for(250ms);
            h = Listen(before);
        }
        ASSERT_TRUE(h.effect && h.music) << "no sound before the server went away\n" << s.GameLog();
    }

    server.StopServer();
    // The game plays on: the gauge keeps moving while the server is away.
    const int gauge = s.TimeBarLength(s.Shot());
    bool moved = false;
    const auto away = Clock::now() + 5s;
    while (!moved && Clock::now() < away) {
        std::this_thread::sleep_for(200ms);
        moved = s.TimeBarLength(s.Shot()) != gauge;
    }
    EXPECT_TRUE(moved) << "the gauge stood still while the server was away";
    std::this_thread::sleep_for(1s); // the game has noticed and keeps trying

    ASSERT_TRUE(server.StartServer(why)) << why;
    const auto back = Clock::now();
    monitor::Recorder after(server, "after.raw");
    Heard h;
    while (!(h.effect && h.music) && Clock::now() < back + 3s) {
        s.Key("F3");
        std::this_thread::sleep_for(250ms);
        h = Listen(after);
    }
    EXPECT_TRUE(h.effect) << "effects did not come back\n" << s.GameLog();
    EXPECT_TRUE(h.music) << "the music did not come back\n" << s.GameLog();
    if (HasFailure()) s.SaveFailureShot("ProgramSoundComesBack");
}

INSTANTIATE_TEST_SUITE_P(Server, ProgramSound, ::testing::Values(Kind::PipeWire, Kind::PulseAudio),
                         [](const auto& info) {
                             return std::string(PrivateSoundServer::Name(info.param));
                         });

} // namespace
