// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "mechanics/MatchingAndScoring.h"
#include "tests/mechanics/MechanicsTestSupport.h"

namespace {

// Follows a run from the clear to the landing: StartClear lists the runs in MatchList and enters
// Clearing, sixteen AnimateClear calls shrink them, score and send the same gem records back above
// their columns with new kinds, and AnimateFall brings FallList down until its landing check picks
// Clearing, Idle or Shaking. The state lives in the global TG and in the fixture's scripted world,
// so the table loops call SetUp again before each board. StartClear has to run before RunClear,
// except where a fall has itself listed the next runs.
struct Clear : MechanicsTest {
    // Lists the runs of the board and starts the clear, as a swap does.
    void StartClear() {
        EmptyList(TG.MatchList);
        // The board must hold a run. A failed ASSERT leaves just this helper, before the state
        // becomes Clearing, and the calling test carries on.
        ASSERT_TRUE(FindMatches(TG.MatchList));
        TG.GameState = PlayState::Clearing;
    }
    // Sixteen calls are one whole clear: after fifteen the state is still Clearing, and the
    // sixteenth scores and moves on. Fewer calls would leave the gems unparked.
    void RunClear() {
        for (int frame = 0; frame < 16; ++frame) AnimateClear();
    }
};

// A cleared gem is not replaced but reused. Several in one column stack upwards, 64 pixels apart,
// and the first one listed takes the lowest free row: for a column run in rows 5 to 7 the gem from
// row 5 waits at -64 and lands in row 2.
struct Parked {
    int x, y;  // cell the gem was cleared from
    int yPos;  // where it waits above the board
    int yDest; // row it lands in
};
// A gem that stood above a hole. yDest is its row plus the number of holes below it: with rows 2
// and 5 cleared, row 1 goes to 3 but row 4 goes to 5.
struct Survivor {
    int x, y, yDest;
};

// The order of both lists is part of the expectation. Survivors follow the holes in MatchList
// order, from the gem just above each hole upwards, and a gem above two holes is listed once, with
// the first.
struct ColumnCase {
    const char* name;
    std::vector<const char*> rows;
    std::vector<Parked> parked;      // in MatchList order
    std::vector<Survivor> survivors; // in FallList order
    // A multiple of four in each case, because landing is tested every fourth frame. One row is 64
    // pixels, so 5 frames of 13 cover it and the check at 8 passes; two rows need 10 and pass at
    // 12; three rows need 15 and pass at 16.
    int fallFrames;                  // frames until the landing check passes
};

TEST_F(Clear, ParksNewGemsAboveTheirColumnsAndLetsEverythingLandInItsRow) {
    const ColumnCase cases[] = {
        {"row run of three in row 5",
         {"........", "........", "........", "........", "........", "..555...", "........",
          "........"},
         {{2, 5, -64, 0}, {3, 5, -64, 0}, {4, 5, -64, 0}},
         {{2, 4, 5},
          {2, 3, 4},
          {2, 2, 3},
          {2, 1, 2},
          {2, 0, 1},
          {3, 4, 5},
          {3, 3, 4},
          {3, 2, 3},
          {3, 1, 2},
          {3, 0, 1},
          {4, 4, 5},
          {4, 3, 4},
          {4, 2, 3},
          {4, 1, 2},
          {4, 0, 1}},
         8},
        {"column run in rows 5 to 7",
         {"........", "........", "........", "........", "........", "...5....", "...5....",
          "...5...."},
         {{3, 5, -64, 2}, {3, 6, -128, 1}, {3, 7, -192, 0}},
         {{3, 4, 7}, {3, 3, 6}, {3, 2, 5}, {3, 1, 4}, {3, 0, 3}},
         16},
        {"two holes in each column, rows 2 and 5",
         {"........", "........", "555.....", "........", "........", "666.....", "........",
          "........"},
         {{0, 2, -64, 1},
          {1, 2, -64, 1},
          {2, 2, -64, 1},
          {0, 5, -128, 0},
          {1, 5, -128, 0},
          {2, 5, -128, 0}},
         {{0, 1, 3},
          {0, 0, 2},
          {1, 1, 3},
          {1, 0, 2},
          {2, 1, 3},
          {2, 0, 2},
          {0, 4, 5},
          {0, 3, 4},
          {1, 4, 5},
          {1, 3, 4},
          {2, 4, 5},
          {2, 3, 4}},
         12},
        // Nothing stands above a run in the top row, so only the new gems
        // fall; the fall still ends only when they have reached row 0.
        {"row run in the top row",
         {".666....", "........", "........", "........", "........", "........", "........",
          "........"},
         {{1, 0, -64, 0}, {2, 0, -64, 0}, {3, 0, -64, 0}},
         {},
         8},
    };
    for (const ColumnCase& c : cases) {
        SetUp();
        BuildOver(c.rows);
        StartClear();
        RunClear();
        ASSERT_EQ(TG.GameState, PlayState::Falling) << c.name;
        ASSERT_EQ(TG.MatchList.Count(), static_cast<int>(c.parked.size())) << c.name;
        for (size_t i = 0; i < c.parked.size(); ++i) {
            const Parked& p = c.parked[i];
            // Gem lists count from 1 and the vectors from 0, hence the + 1 here and below.
            const Gem& g = TG.Gems[TG.MatchList.Item(static_cast<int>(i) + 1)];
            // BuildBoard numbers gems row by row, so 8 * y + x names the gem that stood in the
            // cell when the board was built.
            EXPECT_EQ(g.GemID, 8 * p.y + p.x) << c.name << " listed " << i;
            EXPECT_EQ(g.XPos, 64 * p.x) << c.name << " listed " << i;
            EXPECT_EQ(g.YPos, p.yPos) << c.name << " listed " << i;
            EXPECT_EQ(g.YDest, p.yDest) << c.name << " listed " << i;
            // A cleared cell has no kind until a gem lands in it, so nothing can match there
            // during the fall.
            EXPECT_EQ(TG.Board[p.x][p.y].GemType, -1) << c.name;
        }
        ASSERT_EQ(TG.FallList.Count(), static_cast<int>(c.survivors.size() + c.parked.size()))
            << c.name;
        for (size_t i = 0; i < c.survivors.size(); ++i) {
            const Survivor& s = c.survivors[i];
            const Gem& g = TG.Gems[TG.FallList.Item(static_cast<int>(i) + 1)];
            EXPECT_EQ(g.GemID, 8 * s.y + s.x) << c.name << " survivor " << i;
            EXPECT_EQ(g.YDest, s.yDest) << c.name << " survivor " << i;
        }
        // The new gems come after the survivors in FallList and keep their MatchList order.
        for (size_t i = 0; i < c.parked.size(); ++i)
            EXPECT_EQ(TG.FallList.Item(static_cast<int>(c.survivors.size() + i) + 1),
                      TG.MatchList.Item(static_cast<int>(i) + 1))
                << c.name;

        // The fall: 13 pixels a frame, never more than 11 below the landing
        // row, one drop sound when all have landed.
        std::vector<std::pair<int16_t, int>> landing; // gem, row
        // The landing rows are copied before the fall because landing sets YDest back to 0, as
        // checked further down.
        for (int p = 1; p <= TG.FallList.Count(); ++p) {
            const Gem& g = TG.Gems[TG.FallList.Item(p)];
            landing.emplace_back(g.GemID, g.YDest);
        }
        Played().clear();
        int frames = 0;
        // The limit of 100 turns a fall that never lands into a failed frame count instead of an
        // endless loop.
        while (TG.GameState == PlayState::Falling && frames < 100) {
            AnimateFall();
            ++frames;
            for (auto [gem, row] : landing)
                EXPECT_LE(TG.Gems[gem].YPos, 64 * row + 11) << c.name << " gem " << gem;
        }
        EXPECT_EQ(frames, c.fallFrames) << c.name;
        EXPECT_EQ(Played(), std::vector<int16_t>{EffectGemDrop}) << c.name;
        for (auto [gem, row] : landing) {
            const Gem& g = TG.Gems[gem];
            EXPECT_EQ(g.YCoord, row) << c.name << " gem " << gem;
            EXPECT_EQ(g.YPos, 64 * row) << c.name << " gem " << gem;
            EXPECT_EQ(g.YDest, 0) << c.name << " gem " << gem;
        }
        // Whatever the new kinds make of the board, every cell is filled
        // again with the gem standing in it.
        EXPECT_EQ(RestingBoardFault(), "") << c.name;
    }
}

// ShrinkStep grows by 4 a frame, so it is 60 after fifteen frames and would reach the full 64
// pixels of a gem on the sixteenth. That frame resets it and does the scoring, the sound and the
// clock bonus of 3 seconds at once; before it nothing may be counted.
TEST_F(Clear, ShrinksForSixteenFramesThenScoresOnce) {
    BuildOver({"........", "........", "........", "........", "444.....", "........", "........",
               "........"});
    TG.GameMode = ModeNormal;
    TG.ClockRunning = true;
    TG.Clock = 20.0f;
    TG.ComboCount = 1; // the second clear of a chain
    StartClear();
    for (int frame = 1; frame <= 15; ++frame) AnimateClear();
    EXPECT_EQ(TG.Gems[32].ShrinkStep, 60);
    EXPECT_EQ(TG.ClearFrame, 15);
    EXPECT_EQ(TG.GameState, PlayState::Clearing);
    EXPECT_EQ(TG.Score, 0);
    EXPECT_TRUE(Played().empty());
    AnimateClear();
    EXPECT_EQ(TG.ClearFrame, 0);
    EXPECT_EQ(TG.Gems[32].ShrinkStep, 0);
    EXPECT_EQ(TG.Score, 100 + 50); // kind 4, second of the chain
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectCombo2});
    EXPECT_EQ(TG.ComboCount, 2);
    EXPECT_EQ(TG.MatchesMade, 1);
    EXPECT_FLOAT_EQ(TG.Clock, 23.0f);
    EXPECT_EQ(TG.GameState, PlayState::Falling);
}

// Here the last clear frame goes straight to Shaking and stops the clock. In Normal mode the clear
// raises MatchesMade from 16 to 17, which completes level 1; in Marathon the empty clock ends the
// game, and 40 earlier matches do not make it a completed level.
TEST_F(Clear, EndOfBoardReplacesTheFall) {
    const struct {
        const char* name;
        int32_t mode;
        float clock;
        int16_t matchesMade;
        bool levelComplete;
    } cases[] = {
        {"Marathon with no time left", ModeMarathon, 0.0f, 40, false},
        {"the clear that wins level 1", ModeNormal, 12.0f, 16, true},
    };
    for (const auto& c : cases) {
        SetUp();
        BuildOver({"........", "........", "........", "........", "444.....", "........",
                   "........", "........"});
        TG.GameMode = c.mode;
        TG.Level = c.mode == ModeMarathon ? 18 : 1;
        TG.ClockRunning = true;
        TG.Clock = c.clock;
        TG.MatchesMade = c.matchesMade;
        StartClear();
        RunClear();
        EXPECT_EQ(TG.GameState, PlayState::Shaking) << c.name;
        EXPECT_EQ(TG.ClockRunning, false) << c.name;
        EXPECT_EQ(TG.LevelComplete, c.levelComplete) << c.name;
    }
}

TEST_F(Clear, NewKindsAvoidTheKindBeforeThemStartingFromZero) {
    BuildOver({"........", "........", "........", "........", "........", "........", "........",
               "...444.."});
    // Draws: 0, 0, then 2 for the first gem; 2, then 3 for the second; 0 for
    // the third (allowed after a 3).
    world.random.script = {0.1f, 0.05f, 0.6f, 0.55f, 0.9f, 0.1f};
    StartClear();
    RunClear();
    EXPECT_EQ(world.random.seeds, 0) << "new kinds come from the game stream, never re-seeded";
    const int16_t expected[3] = {2, 3, 0};
    for (int p = 1; p <= 3; ++p) {
        const Gem& g = TG.Gems[TG.MatchList.Item(p)];
        EXPECT_EQ(g.GemType, expected[p - 1]) << p;
        EXPECT_EQ(g.SourceTop, 64 * expected[p - 1]) << p;
        EXPECT_EQ(g.ShrinkStep, 0) << p;
    }
}

TEST_F(Clear, NewKindsAreNeverZeroFirstNorRepeatedOnRandomDraws) {
    for (int16_t kinds = 4; kinds <= 8; ++kinds) {
        for (int round = 0; round < 40; ++round) {
            SetUp();
            // The multiplier 31 is larger than the spread of kinds, so each of the 200 rounds
            // starts the stream from a different state.
            world.random.state = static_cast<uint32_t>(round * 31 + kinds);
            // Has to follow SetUp, which puts the number of kinds back to 4.
            TG.NumGemTypes = kinds;
            BuildOver({"........", "........", "........", "55555...", "...5....", "...5....",
                       "........", "........"});
            StartClear();
            RunClear();
            // Starting from 0 lets the one ASSERT_NE below cover both rules: the first gem is not
            // kind 0, and no later gem repeats the one before it.
            int16_t previous = 0;
            for (int p = 1; p <= TG.MatchList.Count(); ++p) {
                const int16_t t = TG.Gems[TG.MatchList.Item(p)].GemType;
                ASSERT_NE(t, previous) << "kinds " << kinds << " position " << p;
                ASSERT_GE(t, 0);
                ASSERT_LT(t, kinds);
                previous = t;
            }
        }
    }
}

TEST_F(Clear, FallThatLeavesRunsStartsTheNextClearOfTheChain) {
    // Row 0 starts with 1 1; the run in row 5 is cleared and the first new
    // gem (kind 1) lands in (2, 0), next to them.
    BuildOver({"11......", "........", "........", "........", "........", "..555...", "........",
               "........"});
    // With four kinds these draws give 1, 2 and 3, none refused, so exactly one new gem joins the
    // pair in row 0.
    world.random.script = {0.3f, 0.6f, 0.9f};
    StartClear();
    RunClear();
    EXPECT_EQ(TG.ComboCount, 1);
    // The first clear of a chain is silent; the combo sound begins with the second.
    EXPECT_TRUE(Played().empty());
    while (TG.GameState == PlayState::Falling) AnimateFall();
    EXPECT_EQ(TG.GameState, PlayState::Clearing);
    EXPECT_EQ(CellsOf(TG.MatchList), (CellList{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectGemDrop});
    // Drops the points of the first clear, so that the sum below is the second clear alone: 85 for
    // kind 1 plus 50 for the chain.
    TG.Score = 0;
    // StartClear is not needed here, since the end of the fall has already filled MatchList and
    // set Clearing.
    RunClear();
    EXPECT_EQ(Played(), (std::vector<int16_t>{EffectGemDrop, EffectCombo2}));
    EXPECT_EQ(TG.Score, 85 + 50);
}

// Each board is put directly at the last frame of a fall, so one AnimateFall call makes the
// decision. In the second board, swapping the first two cells of row 7 would bring three 5s
// together, which is the move that keeps the game going.
TEST_F(Clear, EndOfTheFallDecidesWhatComesNext) {
    const struct {
        const char* name;
        std::vector<const char*> rows;
        PlayState state;
        bool clockRunning;
    } cases[] = {
        {"a run: the chain goes on",
         {"........", "........", "........", "........", "........", "........", "........",
          "....555."},
         PlayState::Clearing,
         true},
        {"a move: the player goes on",
         {"........", "........", "........", "........", "........", "........", "........",
          "5.55...."},
         PlayState::Idle,
         true},
        {"no move: the game is over",
         {"........", "........", "........", "........", "........", "........", "........",
          "........"},
         PlayState::Shaking,
         false},
    };
    for (const auto& c : cases) {
        SetUp();
        BuildOver(c.rows);
        TG.ClockRunning = true;
        TG.GameState = PlayState::Falling;
        TG.FallList.Clear();
        TG.FallList.Add(3); // at rest in its cell already
        // The next call is the fourth frame, the one that tests for landing; from 0 it would take
        // four calls.
        TG.FallFrame = 3;
        TG.MatchList.Add(7); // left over from the clear
        AnimateFall();
        EXPECT_EQ(TG.GameState, c.state) << c.name;
        EXPECT_EQ(TG.ClockRunning, c.clockRunning) << c.name;
        EXPECT_EQ(TG.LevelComplete, false) << c.name;
        EXPECT_EQ(TG.FallFrame, 0) << c.name;
        EXPECT_EQ(Played(), std::vector<int16_t>{EffectGemDrop}) << c.name;
        // The leftover gem 7 must be gone: a new run lists its own three gems, not four, and
        // otherwise the list is empty.
        EXPECT_EQ(TG.MatchList.Count(), c.state == PlayState::Clearing ? 3 : 0) << c.name;
    }
}

} // namespace
