// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game among other programs: a move played with the keyboard alone, a
// clock that holds while the window is minimised under a real window
// manager, and side windows that stay in front of the board when the board
// is clicked.
#include "tests/e2e/GameSession.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <regex>

using namespace e2e;
using std::chrono::steady_clock;

namespace {

// Starts openbox on the session's display and waits until it manages it.
std::optional<Child> StartOpenbox(const GameSession& s) {
    SpawnOptions options;
    options.env = s.DisplayEnv();
    Child openbox({"openbox", "--sm-disable"}, options);
    // The window manager is up once it names itself on the root window.
    const bool up = PollUntil(Millis(10000), [&] {
        const ToolResult r = RunTool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, options.env);
        return r.Ok() && r.out.find("window id") != std::string::npos;
    });
    if (!up) return std::nullopt;
    return openbox;
}

// The managed windows from bottom to top, as the window manager stacks
// them, in decimal as xdotool names them.
std::vector<std::string> StackingOrder(const GameSession& s) {
    const ToolResult r = RunTool({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}, s.DisplayEnv());
    std::vector<std::string> ids;
    static const std::regex hex("0x[0-9a-fA-F]+");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), hex);
         it != std::sregex_iterator(); ++it)
        ids.push_back(std::to_string(std::stoul(it->str(), nullptr, 16)));
    return ids;
}

// The window the window manager calls active, in decimal; empty for none.
std::string ActiveWindow(const GameSession& s) {
    const ToolResult r = RunTool({"xprop", "-root", "_NET_ACTIVE_WINDOW"}, s.DisplayEnv());
    static const std::regex hex("0x[0-9a-fA-F]+");
    std::smatch m;
    if (!r.Ok() || !std::regex_search(r.out, m, hex)) return "";
    return std::to_string(std::stoul(m.str(), nullptr, 16));
}

class Desktop : public ::testing::Test {
  protected:
    GameSession s;
    std::optional<Child> openbox; // the window manager, when a test starts one

    void TearDown() override {
        if (HasFailure())
            s.ReportFailure(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Openbox first, so that it manages the game's windows from their first
    // showing, then the game and a game of mode, played until it settles.
    void StartUnderOpenbox(Mode mode) {
        openbox = StartOpenbox(s);
        ASSERT_TRUE(openbox) << "openbox did not start";
        s.Start();
        s.StartGame(mode);
        s.Settled();
    }
    // Arrow keys from cell `from` to cell `to`.
    void Walk(QPoint from, QPoint to) {
        for (; from.x() < to.x(); from.rx()++) s.Key("Right");
        for (; from.x() > to.x(); from.rx()--) s.Key("Left");
        for (; from.y() < to.y(); from.ry()++) s.Key("Down");
        for (; from.y() > to.y(); from.ry()--) s.Key("Up");
    }
};

// The first arrow shows the cursor on the middle cell (3, 3); arrows walk it
// to a gem of a move, Space picks it, Return on its partner swaps, and the
// score changes.
TEST_F(Desktop, AMovePlayedWithTheKeyboardAlone) {
    s.Start();
    s.StartGame(Mode::Relaxed);
    const BoardRead board = s.Settled();
    const QImage score0 = s.ScoreCrop(s.Shot());
    const auto moves = WinningMoves(board);
    ASSERT_FALSE(moves.empty()) << board.Text();
    const Move m = moves.front();

    // The cursor shows: a cell's picture changes without any gem moving.
    const QImage before = s.Shot();
    s.Key("Right");
    const QPoint middle(3, 3);
    ASSERT_TRUE(PollUntil(Millis(5000), [&] {
        return DifferingPixels(s.CellCrop(s.Shot(), middle), s.CellCrop(before, middle)) > 0;
    })) << "no cursor on the middle cell after the first arrow";

    Walk(middle, m.a);
    s.Key("space");
    ASSERT_TRUE(s.CellChanges(m.a, Millis(3000))) << "the gem under the cursor does not spin";
    Walk(m.a, m.b);
    s.Key("Return");
    ASSERT_TRUE(s.WaitForMotion(board)) << "no swap after Return";
    s.Settled();
    EXPECT_TRUE(PollUntil(Millis(5000), [&] {
        return DifferingPixels(s.ScoreCrop(s.Shot()), score0) > 0;
    })) << "the score did not change";
}

// Under openbox: eight seconds minimised take nothing off a Normal game's
// time gauge (472 pixels for 50 seconds, about 9.4 px a second), and the
// clock runs on after the window comes back.
TEST_F(Desktop, TheClockHoldsWhileTheWindowIsMinimised) {
    ASSERT_NO_FATAL_FAILURE(StartUnderOpenbox(Mode::Normal));
    const std::string main = s.Main().id;

    const int before = s.TimeBarLength(s.Shot());
    const auto minimised = steady_clock::now();
    ASSERT_TRUE(s.Screen().Xdo({"windowminimize", "--sync", main}));
    std::this_thread::sleep_for(Millis(8000)); // the interval measured
    ASSERT_TRUE(s.Screen().Xdo({"windowactivate", "--sync", main}));
    // Back on the screen once its picture shows again.
    int after = 0;
    ASSERT_TRUE(PollUntil(Millis(5000), [&] {
        after = s.TimeBarLength(s.Shot());
        return after > 0;
    })) << "the window did not come back";
    const double away = std::chrono::duration<double>(steady_clock::now() - minimised).count();
    std::cout << "gauge " << before << " -> " << after << " px over " << away
              << " s minimised (running clock: " << 472.0 / 50 * away << " px)\n";
    EXPECT_GT(before, 0);
    // The shots on either side take a moment of running clock each.
    EXPECT_LE(before - after, 15) << "the clock ran while minimised";

    EXPECT_TRUE(PollUntil(Millis(5000), [&] { return s.TimeBarLength(s.Shot()) < after - 2; }))
        << "the clock did not run on after the window came back";
    openbox->Stop();
}

// Under openbox: Options and High Scores, each opened from the keyboard and
// then left by a click on a corner of the board, stay above the main
// window in the window manager's stacking order.
TEST_F(Desktop, SideWindowsStayInFrontWhenTheBoardIsClicked) {
    ASSERT_NO_FATAL_FAILURE(StartUnderOpenbox(Mode::Relaxed));
    const std::string main = s.Main().id;
    const struct {
        const char* name;
        const char* keys;
        QSize size;
        QPoint cell; // a cell the window leaves uncovered
    } windows[] = {{"Options", "alt+o", {240, 168}, {0, 0}},
                   {"High Scores", "ctrl+s", {484, 602}, {0, 7}}};
    for (const auto& w : windows) {
        s.Key(w.keys);
        const auto side = s.WaitForWindowSized(w.size, Millis(10000));
        ASSERT_TRUE(side) << w.name << " did not open";
        // Left of the cell's centre for the score table, whose edge stands
        // 14 pixels inside the board's.
        const QPoint at = s.CellCentre(w.cell) - QPoint(w.cell.y() == 7 ? 28 : 0, 0);
        s.Screen().Click(at);
        // The click has been handled once the main window is the active one
        // (openbox raises what it activates).
        ASSERT_TRUE(PollUntil(Millis(5000), [&] { return ActiveWindow(s) == main; }))
            << w.name << ": the click did not activate the main window";
        const auto order = StackingOrder(s);
        const auto m = std::find(order.begin(), order.end(), main);
        const auto o = std::find(order.begin(), order.end(), side->id);
        ASSERT_NE(m, order.end()) << "the main window is not managed";
        ASSERT_NE(o, order.end()) << w.name << " is not managed";
        EXPECT_GT(o, m) << w.name << " is behind the main window after a click on the board";
        EXPECT_TRUE(s.Screen().IsVisible(side->id)) << w.name;
        s.Screen().Key(side->id, "Escape");
        EXPECT_TRUE(PollUntil(Millis(5000), [&] { return !s.Screen().IsVisible(side->id); }))
            << w.name << " did not close on Escape";
    }
    openbox->Stop();
}

} // namespace
