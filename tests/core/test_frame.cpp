// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks which steps RunFrame takes, and in what order, by replacing the drawing, music and state
// hooks with ones that each append a mark to Trace. The string is global so that the hooks can
// write to it without capturing anything, and it must be cleared before a frame whose marks are
// compared on their own. FramePacer is tested apart from this, on plain times.
std::string Trace;

struct FrameFixture : ::testing::Test {
    ScriptedWorld world;
    // Copied while the fixture is built, before SetUp replaces the hooks, so TearDown can give
    // later tests the real ones.
    CoreHooks saved = CoreUp;
    void SetUp() override {
        Trace.clear();
        CoreUp = CoreHooks{};
        CoreUp.DrawBackground = [] { Trace += "B"; };
        CoreUp.MusicPoll = [] { Trace += "M"; };
        CoreUp.DrawTarget = [](int16_t gem) { Trace += "T" + std::to_string(gem); };
        CoreUp.DrawBoard = [] { Trace += "D"; };
        CoreUp.DrawBoardShrinking = [] { Trace += "S"; };
        CoreUp.DrawStatus = [] { Trace += "s"; };
        CoreUp.PresentFrame = [] { Trace += "P"; };
        // States before Selected get no handler here, which is why Idle leaves no H in its trace.
        for (size_t state = Index(PlayState::Selected); state < PlayStateCount; ++state)
            CoreUp.StateHandler[state] = [] { Trace += "H"; };
    }
    void TearDown() override { CoreUp = saved; }
};

TEST_F(FrameFixture, StepsRunInOrderForEveryState) {
    // Selected marks only the first gem (T5), Swapping both, Clearing draws the shrinking board (S
    // for D), and LevelEnd goes from its handler straight to presenting.
    struct Case {
        PlayState state;
        const char* trace;
    } cases[] = {
        {PlayState::Idle, "BMDsP"},          {PlayState::Selected, "BMHT5DsP"},
        {PlayState::Swapping, "BMHT5T9DsP"}, {PlayState::Clearing, "BMHSsP"},
        {PlayState::Falling, "BMHDsP"},      {PlayState::Shaking, "BMHDsP"},
        {PlayState::LevelEnd, "BMHP"},       {static_cast<PlayState>(42), "BMDsP"},
    };
    for (const Case& c : cases) {
        Trace.clear();
        TG.GameState = c.state;
        TG.FirstGem = 5;
        TG.SecondGem = 9;
        RunFrame();
        EXPECT_EQ(Trace, c.trace) << "state " << c.state;
    }
}

TEST(FramePacing, ANewFrameWaitsForTheRestOf21Ms) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.Due(5.0)) << "the first frame begins at once";
    EXPECT_EQ(pacer.WaitMs(5.0), 0);
    pacer.Begin(5.0);
    // Part milliseconds round up: at 5.0205 half a millisecond is left and the wait is 1, since 0
    // would tell the caller to go on while Due is still false. A late frame waits 0, not a
    // negative time.
    struct Case {
        double now;
        bool due;
        int waitMs;
    } cases[] = {
        {5.0, false, 21},   {5.0005, false, 21}, {5.001, false, 20},
        {5.0205, false, 1}, {5.021, true, 0},    {5.5, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pacer.Due(c.now), c.due) << c.now;
        EXPECT_EQ(pacer.WaitMs(c.now), c.waitMs) << c.now;
    }
}

TEST_F(FrameFixture, DrawingFollowsTheStateTheHandlerLeaves) {
    // Leaving the clearing state in a frame draws that frame normally;
    // entering it draws the shrinking board.
    CoreUp.StateHandler[Index(PlayState::Clearing)] = [] { TG.GameState = PlayState::Falling; };
    TG.GameState = PlayState::Clearing;
    RunFrame();
    EXPECT_EQ(Trace, "BMDsP");
    Trace.clear();
    CoreUp.StateHandler[Index(PlayState::Swapping)] = [] { TG.GameState = PlayState::Clearing; };
    TG.FirstGem = 5;
    TG.SecondGem = 9;
    // The targets follow the state the frame began in and the board the state the handler left, so
    // T5T9 and S meet in one trace. The replaced handlers write no H.
    TG.GameState = PlayState::Swapping;
    RunFrame();
    EXPECT_EQ(Trace, "BMT5T9SsP");
}

TEST_F(FrameFixture, RestartDuringAFrameAbandonsItsRest) {
    CoreUp.StateHandler[Index(PlayState::LevelEnd)] = [] {
        NewBoard();
        RestartFrameLoop();
    };
    TG.Level = 1;
    TG.GameState = PlayState::LevelEnd;
    // Set beforehand to show that the restart drops a pending quit request.
    TG.QuitRequested = true;
    RunFrame();
    EXPECT_EQ(Trace, "BM");
    EXPECT_EQ(TG.GameState, PlayState::DropIn);
    EXPECT_EQ(TG.QuitRequested, false);
    Trace.clear();
    RunFrame();
    EXPECT_EQ(Trace, "BMDsP") << "the next frame is the first of the new board";
    EXPECT_EQ(TG.DropFrame, 1);
}

TEST_F(FrameFixture, HeldPauseRunsNothing) {
    // Selected has both a handler and a target to draw, so a step that slipped past the hold would
    // leave its mark.
    TG.GameState = PlayState::Selected;
    TG.PauseHeld = true;
    RunFrame();
    EXPECT_EQ(Trace, "");
}

} // namespace
