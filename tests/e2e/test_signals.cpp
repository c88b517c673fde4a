// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The quit signals end the real program like Quit, with status 0, within a
// second, whatever it is showing, and leave its files as they were but for
// the kept game of the mode in play.
#include "tests/e2e/GameSession.h"
#include "tests/support/FileBytes.h"

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sys/wait.h>

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// Every file of the program folder with its contents, but for the kept game
// and the lock its writing takes.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = entry.path().filename();
        if (!entry.is_regular_file() || name == "kept-relaxed.game" || name == "scores.lock")
            continue;
        files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    }
    return files;
}

enum class Showing { StartWindow, Play, Swap, OptionsAndMessage };

struct SignalCase {
    int signal;
    Showing showing;
};

std::string CaseName(const SignalCase& c) {
    const char* signal = c.signal == SIGTERM ? "Term" : c.signal == SIGINT ? "Int" : "Hup";
    const char* showing[] = {"StartWindow", "Play", "Swap", "OptionsAndMessage"};
    return std::string(signal) + "_" + showing[static_cast<int>(c.showing)];
}

class QuitSignal : public ::testing::TestWithParam<SignalCase> {
  protected:
    GameSession s;

    void TearDown() override {
        if (HasFailure()) s.ReportFailure(CaseName(GetParam()));
    }

    // Brings the game to what the case shows.
    void Reach(Showing showing) {
        if (showing == Showing::StartWindow) {
            s.WaitForWelcome();
            return;
        }
        // Relaxed has no clock. A Normal board left alone is over after
        // 50 seconds, and a game that is over keeps nothing; on a busy
        // machine the screen reading can take that long to see a board at
        // rest.
        s.StartGame(Mode::Relaxed);
        const BoardRead board = s.Settled();
        if (showing == Showing::Swap) {
            const auto moves = WinningMoves(board);
            ASSERT_FALSE(moves.empty()) << board.Text();
            // Two presses, again while the game still ignores them: whichever
            // of the two gems ends up selected, the next press swaps them.
            const Move m = moves.front();
            ASSERT_TRUE(PollUntil(Millis(10000), [&] {
                s.Screen().Click(s.CellCentre(m.a));
                s.Screen().Click(s.CellCentre(m.b));
                return s.WaitForMotion(board, Millis(1500));
            })) << "the swap did not start";
        } else if (showing == Showing::OptionsAndMessage) {
            s.Key("alt+o");
            const auto options = s.WaitForWindowSized({240, 168}, Millis(10000));
            ASSERT_TRUE(options.has_value()) << "Alt+O opened no options window";
            s.Screen().Click(options->rect.topLeft() + QPoint(192, 60)); // Reset Scores
            ASSERT_TRUE(s.Screen().WaitForWindowNamed("^Reset Scores$", Millis(10000)))
                << "Reset Scores asked nothing";
        }
    }
};

TEST_P(QuitSignal, EndsLikeQuitWithinASecond) {
    const SignalCase c = GetParam();
    s.SeedScores(123.0, "Keeper");
    s.Start();
    Reach(c.showing);
    if (HasFatalFailure()) return;
    const auto before = FolderContents(s.ProgramFolder());

    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(s.Game().Pid(), c.signal), 0);
    const auto status = s.Game().WaitExit(Millis(1000));
    std::cout << CaseName(c) << ": ended "
              << std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - sent).count()
              << " ms after the signal\n";
    ASSERT_TRUE(status.has_value()) << "still running a second after the signal";
    EXPECT_TRUE(WIFEXITED(*status)) << "wait status " << *status;
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(FolderContents(s.ProgramFolder()), before) << "a file changed";
    // A board at rest is kept as it stands, and the start window has no game
    // to keep. (A swap may or may not have settled before the signal.)
    if (c.showing != Showing::Swap) {
        EXPECT_EQ(fs::exists(s.ProgramFolder() / "kept-relaxed.game"),
                  c.showing != Showing::StartWindow);
    }
}

std::vector<SignalCase> AllCases() {
    std::vector<SignalCase> cases;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        for (Showing showing :
             {Showing::StartWindow, Showing::Play, Showing::Swap, Showing::OptionsAndMessage})
            cases.push_back({signal, showing});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
