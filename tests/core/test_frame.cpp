#include "BoardSetup.h"
#include "Frame.h"
#include "GameState.h"
#include "ScriptedServices.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Trace;

struct FrameFixture : ::testing::Test {
    ScriptedWorld world;
    FrameHooks saved = Hooks;
    void SetUp() override {
        Trace.clear();
        Hooks = FrameHooks{};
        Hooks.DrawBackground = [] { Trace += "B"; };
        Hooks.MusicPoll = [] { Trace += "M"; };
        Hooks.DrawTarget = [](int16_t gem) { Trace += "T" + std::to_string(gem); };
        Hooks.DrawBoard = [] { Trace += "D"; };
        Hooks.DrawBoardShrinking = [] { Trace += "S"; };
        Hooks.DrawStatus = [] { Trace += "s"; };
        Hooks.PresentFrame = [] { Trace += "P"; };
        for (int state = 3; state <= 9; ++state) Hooks.StateHandler[state] = [] { Trace += "H"; };
    }
    void TearDown() override { Hooks = saved; }
};

TEST_F(FrameFixture, StepsRunInOrderForEveryState) {
    struct Case {
        int32_t state;
        const char* trace;
    } cases[] = {
        {StateIdle, "BMDsP"},          {StateSelected, "BMHT5DsP"},
        {StateSwapping, "BMHT5T9DsP"}, {StateClearing, "BMHSsP"},
        {StateFalling, "BMHDsP"},      {StateShaking, "BMHDsP"},
        {StateLevelEnd, "BMHP"},       {42, "BMDsP"},
    };
    for (const Case& c : cases) {
        Trace.clear();
        G.GameState = c.state;
        G.FirstGem = 5;
        G.SecondGem = 9;
        RunFrame();
        EXPECT_EQ(Trace, c.trace) << "state " << c.state;
    }
}

TEST_F(FrameFixture, DrawingFollowsTheStateTheHandlerLeaves) {
    // Leaving state 5 in a frame draws that frame normally; entering it
    // draws the shrinking board.
    Hooks.StateHandler[StateClearing] = [] { G.GameState = StateFalling; };
    G.GameState = StateClearing;
    RunFrame();
    EXPECT_EQ(Trace, "BMDsP");
    Trace.clear();
    Hooks.StateHandler[StateSwapping] = [] { G.GameState = StateClearing; };
    G.FirstGem = 5;
    G.SecondGem = 9;
    G.GameState = StateSwapping;
    RunFrame();
    EXPECT_EQ(Trace, "BMT5T9SsP");
}

TEST_F(FrameFixture, RestartDuringAFrameAbandonsItsRest) {
    Hooks.StateHandler[StateLevelEnd] = [] {
        NewBoard();
        RestartFrameLoop();
    };
    G.Level = 1;
    G.GameState = StateLevelEnd;
    G.QuitRequested = True;
    RunFrame();
    EXPECT_EQ(Trace, "BM");
    EXPECT_EQ(G.GameState, StateDropIn);
    EXPECT_EQ(G.QuitRequested, False);
    Trace.clear();
    RunFrame();
    EXPECT_EQ(Trace, "BMDsP") << "the next frame is the first of the new board";
    EXPECT_EQ(G.DropFrame, 1);
}

TEST_F(FrameFixture, HeldPauseRunsNothing) {
    G.GameState = StateSelected;
    G.PauseHeld = True;
    RunFrame();
    EXPECT_EQ(Trace, "");
}

TEST_F(FrameFixture, FrameRecordsItsStartTick) {
    world.clock.ticks = 12345;
    G.GameState = StateIdle;
    RunFrame();
    EXPECT_EQ(G.FrameStartTick, 12345u);
}

} // namespace
