// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The real program keeps the game in progress: ended by SIGTERM or killed
// with SIGKILL after a move has settled, it goes on with that board at the
// next start, paused, by --start normal --continue or by the start window's
// Continue from the keyboard.
#include "tests/e2e/GameSession.h"
#include "tests/support/FileBytes.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace e2e;

namespace {

// The Continue button, above Start, in the start window.
const QRect ContinueButtonRect(408, 248, 89, 25);

std::string KeptScore(const std::string& text) {
    const size_t at = text.find("\nscore ");
    return at == std::string::npos ? "" : text.substr(at + 7, text.find('\n', at + 7) - at - 7);
}

// Pixels of the button's green in the rectangle of the start window.
int GreenPixels(const QImage& shot, const Window& welcome) {
    const QRect r = ContinueButtonRect.translated(welcome.rect.topLeft());
    int green = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            green += c.green() > 120 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
        }
    return green;
}

class KeptGameProgram : public ::testing::TestWithParam<int> {
  protected:
    GameSession s;
    std::filesystem::path kept = s.ProgramFolder() / "kept-normal.game";

    void TearDown() override {
        if (HasFailure()) s.ReportFailure(GetParam() == SIGKILL ? "Kill" : "Term");
    }

    // A Normal game with one move made and settled, then the signal; the
    // board as the move left it.
    BoardRead PlayAMoveAndEnd(int signal) {
        s.Start({"--seed", "11"});
        s.StartGame(Mode::Normal);
        const BoardRead start = s.Settled();
        const auto moves = WinningMoves(start);
        EXPECT_FALSE(moves.empty()) << start.Text();
        if (moves.empty()) return start;
        EXPECT_TRUE(s.PlayByClicks(moves.front()));
        // Kept as the move settled, before any quitting.
        EXPECT_TRUE(PollUntil(Millis(20000), [&] {
            const std::string score = KeptScore(ReadBytes(kept));
            return !score.empty() && score != "0";
        })) << "no settled move kept";
        const BoardRead after = s.Settled();
        EXPECT_EQ(kill(s.Game().Pid(), signal), 0);
        const auto status = s.Game().WaitExit(Millis(10000));
        EXPECT_TRUE(status.has_value());
        return after;
    }

    // Paused: the time bar stands still (it loses a pixel in a few tenths of
    // a second while the clock runs).
    void ExpectPaused() {
        const int bar = s.TimeBarLength(s.Shot());
        EXPECT_GT(bar, 0);
        EXPECT_FALSE(PollUntil(Millis(2500), [&] { return s.TimeBarLength(s.Shot()) != bar; }))
            << "the clock runs";
    }
};

TEST_P(KeptGameProgram, GoesOnWithTheSettledMoveOnContinue) {
    const BoardRead after = PlayAMoveAndEnd(GetParam());
    if (HasFailure()) return;
    s.Start({"--start", "normal", "--continue"});
    s.WaitForBoard();
    const BoardRead goneOn = s.Settled();
    EXPECT_TRUE(goneOn.SameKinds(after)) << goneOn.Text() << "\nkept\n" << after.Text();
    ExpectPaused();
    // F4 lets the clock go on.
    s.Key("F4");
    const int bar = s.TimeBarLength(s.Shot());
    EXPECT_TRUE(PollUntil(Millis(10000), [&] { return s.TimeBarLength(s.Shot()) != bar; }))
        << "the clock stayed paused";
}

TEST_P(KeptGameProgram, TheStartWindowOffersContinueForTheKeptModeOnly) {
    const BoardRead after = PlayAMoveAndEnd(GetParam());
    if (HasFailure()) return;
    s.Start();
    const Window welcome = s.WaitForWelcome();
    // The mode of the last run, Normal, has a kept game; Frantic has none.
    EXPECT_TRUE(PollUntil(Millis(10000), [&] { return GreenPixels(s.Shot(), welcome) > 500; }))
        << "no Continue for Normal";
    // By the keyboard: Tab past Continue and Learn to Play onto the chosen mode, Down to
    // Frantic, Up to Normal again.
    for (const char* key : {"Tab", "Tab", "Tab", "Down"}) s.Screen().Key(welcome.id, key);
    EXPECT_TRUE(PollUntil(Millis(10000), [&] { return GreenPixels(s.Shot(), welcome) < 20; }))
        << "Continue offered for Frantic, which has no kept game";
    s.Screen().Key(welcome.id, "Up");
    EXPECT_TRUE(PollUntil(Millis(10000), [&] { return GreenPixels(s.Shot(), welcome) > 500; }))
        << "no Continue once Normal is chosen again";
    s.Screen().Key(welcome.id, "alt+c");
    s.WaitForBoard();
    const BoardRead goneOn = s.Settled();
    EXPECT_TRUE(goneOn.SameKinds(after)) << goneOn.Text() << "\nkept\n" << after.Text();
    ExpectPaused();
}

INSTANTIATE_TEST_SUITE_P(EndedBy, KeptGameProgram, ::testing::Values(SIGTERM, SIGKILL),
                         [](const auto& info) { return info.param == SIGKILL ? "Kill" : "Term"; });

} // namespace
