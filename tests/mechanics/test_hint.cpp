// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardSetup.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "mechanics/Hint.h"
#include "mechanics/MatchingAndScoring.h"
#include "mechanics/PointerInput.h"
#include "tests/mechanics/MechanicsTestSupport.h"

#include <utility>

namespace {

using Hint = MechanicsTest;

// Character x of rows[y] stands for cell (x, y), and a digit puts that kind there. The gem shown
// is the one that has to make way, not one of the three alike: in "row 1" the fives are in columns
// 2, 4 and 5 of row 3, and the answer is (3, 3), the gap, whose swap with its left neighbour lines
// up columns 3 to 5.
struct HintCase {
    const char* name;
    std::vector<const char*> rows;
    int x, y; // gem shown
};

// Every pattern of the search on its own, then boards with several moves.
const HintCase HintCases[] = {
    {"row 1",
     {"........", "........", "........", "..5.55..", "........", "........", "........",
      "........"},
     3,
     3},
    {"row 2, partner above",
     {"........", "........", "....5...", "..55....", "........", "........", "........",
      "........"},
     4,
     3},
    {"row 2, partner below",
     {"........", "........", "........", "..55....", "....5...", "........", "........",
      "........"},
     4,
     3},
    {"row 2, partner beyond",
     {"........", "........", "........", "..55.5..", "........", "........", "........",
      "........"},
     4,
     3},
    {"row 3a",
     {"........", "........", "...55...", "..5.....", "........", "........", "........",
      "........"},
     2,
     2},
    {"row 3b",
     {"........", "........", "...5....", "..5.5...", "........", "........", "........",
      "........"},
     3,
     3},
    {"row 4a",
     {"........", "........", "........", "..5.....", "...55...", "........", "........",
      "........"},
     2,
     4},
    {"row 4b",
     {"........", "........", "........", "..5.5...", "...5....", "........", "........",
      "........"},
     3,
     3},
    {"column 1",
     {"........", "........", "...5....", "........", "...5....", "...5....", "........",
      "........"},
     3,
     3},
    {"column 2, partner left",
     {"........", "........", "...5....", "...5....", "..5.....", "........", "........",
      "........"},
     3,
     4},
    {"column 2, partner right",
     {"........", "........", "...5....", "...5....", "....5...", "........", "........",
      "........"},
     3,
     4},
    {"column 2, partner beyond",
     {"........", "........", "...5....", "...5....", "........", "...5....", "........",
      "........"},
     3,
     4},
    {"column 3a",
     {"........", "........", "...5....", "..5.....", "..5.....", "........", "........",
      "........"},
     2,
     2},
    {"column 3b",
     {"........", "........", "...5....", "..5.....", "...5....", "........", "........",
      "........"},
     3,
     3},
    {"column 4a",
     {"........", "........", "...5....", "....5...", "....5...", "........", "........",
      "........"},
     4,
     2},
    {"column 4b",
     {"........", "........", "...5....", "....5...", "...5....", "........", "........",
      "........"},
     3,
     3},
    {"pair in row 0 with a partner below the right end",
     {"...55...", ".....5..", "........", "........", "........", "........", "........",
      "........"},
     5,
     0},
    {"3a is tested before 3b at one anchor",
     {"........", "........", "...55...", "..5.5...", "........", "........", "........",
      "........"},
     2,
     2},
    {"a move higher up comes first",
     {"........", "6.66....", "........", "........", "........", "........", "5.55....",
      "........"},
     1,
     1},
    {"any row-pass move before a column-pass move",
     {"6.......", "........", "6.......", "6.......", "........", "........", "........",
      "..5.55.."},
     3,
     7},
};

// Each board is built afresh, so the expected gem number is read from the board just built. The
// boards with several moves also pin the order of the search, since only one of their possible
// answers is accepted.
TEST_F(Hint, FindHintShowsTheGemTheFirstMoveDisplaces) {
    for (const HintCase& c : HintCases) {
        BuildOver(c.rows);
        EXPECT_EQ(FindHint(), GemAtCell(c.x, c.y)) << c.name;
        EXPECT_TRUE(MoveIsPossible()) << c.name;
    }
    // With nothing laid over it the background has no move, and FindHint says so with -1, which is
    // no gem number.
    BuildBackgroundBoard();
    EXPECT_EQ(FindHint(), -1);
    EXPECT_FALSE(MoveIsPossible());
}

// Swaps the types of two cells on the board.
void SwapTypes(int ax, int ay, int bx, int by) {
    // Only the kinds change places; the cells keep their gem numbers. A second call with the same
    // cells therefore puts the board back as it was.
    std::swap(TG.Board[ax][ay].GemType, TG.Board[bx][by].GemType);
}

// True when swapping the gem of (x, y) with some neighbour makes a run.
bool HasCompletingNeighbour(int x, int y) {
    // MatchExists looks at the whole board, so a run that stood there before the swap can make the
    // answer true as well. Callers that need proof about (x, y) itself must rule out such boards
    // first.
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
        const int nx = x + s[0], ny = y + s[1];
        // A cell at the edge has fewer than four neighbours: from x = 7 the step to the right
        // gives 8, which would index past the board.
        if (nx < 0 || nx > 7 || ny < 0 || ny > 7) continue;
        SwapTypes(x, y, nx, ny);
        const bool run = MatchExists();
        // Undone before the result is looked at, so the board is unchanged on either way out and
        // callers can go on using it.
        SwapTypes(x, y, nx, ny);
        if (run) return true;
    }
    return false;
}

TEST_F(Hint, AgreesWithThePossibleMoveTestOnRandomBoards) {
    // New boards always hold a move: the hinted gem can always make a run.
    for (int seed = 0; seed < 150; ++seed) {
        SetUp();
        // The product wraps as unsigned arithmetic, which is well defined. Each seed gives its own
        // starting state, 7 for seed 0, and the same boards come up on every run.
        world.random.state = static_cast<uint32_t>(seed * 2654435761u + 7);
        // Levels 1 to 30, each met five times in the 150 rounds.
        TG.Level = static_cast<int16_t>(1 + seed % 30);
        NewBoard();
        const int16_t h = FindHint();
        // This has to stop the test, because -1 would be used as an index into the gems on the
        // next line.
        ASSERT_NE(h, -1) << seed;
        ASSERT_TRUE(HasCompletingNeighbour(TG.Gems[h].XCoord, TG.Gems[h].YCoord)) << seed;
    }
    // A few gems of one kind sprinkled over the background: some of these
    // boards hold a move, some do not.
    int with = 0, without = 0;
    // A generator of the test's own with a fixed start, so a failing round number always means the
    // same board.
    uint32_t state = 99;
    for (int round = 0; round < 2000; ++round) {
        BuildBackgroundBoard();
        // Two draws may hit the same cell, so a board can end up with fewer than five placed gems.
        for (int i = 0; i < 5; ++i) {
            state = state * 1664525u + 1013904223u;
            // The upper bits are used because the low bits of such a generator repeat after a few
            // draws. Cell 42, for example, is column 2, row 5.
            const int cell = static_cast<int>((state >> 16) % 64);
            TG.Board[cell % 8][cell / 8].GemType = 5;
        }
        const bool move = MoveIsPossible();
        (move ? with : without) += 1;
        const int16_t h = FindHint();
        ASSERT_EQ(h != -1, move) << round;
        // A board that already has a run is left out here: the run could satisfy the neighbour
        // test whatever gem was hinted. On the background board gem numbers go row by row, so h %
        // 8 is the column and h / 8 the row.
        if (move && !MatchExists()) {
            ASSERT_TRUE(HasCompletingNeighbour(h % 8, h / 8)) << round;
        }
    }
    // Agreement proves little if nearly all boards fall on one side, so both kinds must turn up
    // often enough.
    EXPECT_GT(with, 100);
    EXPECT_GT(without, 100);
}

// True when some swap of two neighbouring cells makes a run: every swap of
// the board tried.
bool SomeSwapMakesARun() {
    // Each pair of neighbours is tried from both ends, which costs time but cannot change the
    // answer.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (HasCompletingNeighbour(x, y)) return true;
    return false;
}

// The table of move patterns against trying every swap, on boards without
// a run: full random boards of four to eight kinds, and sparse ones (a few
// gems of one kind over a background without runs or moves).
TEST_F(Hint, MovePatternsFindAMoveExactlyWhenSomeSwapMakesARun) {
    uint32_t state = 2026;
    // Gives 0 to n - 1 and moves the shared state on. Without the shift, n = 4 would see only the
    // two lowest bits, which repeat every four draws.
    const auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    };
    int with = 0, without = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round % 2 == 0) {
            // Even rounds still reach every count from four to eight: rounds 0, 2, 4, 6 and 8 give
            // 4, 6, 8, 5 and 7 kinds.
            const int kinds = 4 + round % 5;
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 8; ++y)
                    TG.Board[x][y].GemType = static_cast<int16_t>(next(kinds));
        } else {
            BuildBackgroundBoard();
            // The round is odd here, so this makes five or seven draws: five in round 1, seven in
            // round 3.
            for (int i = 0; i < 4 + round % 4; ++i) {
                const int cell = next(64);
                TG.Board[cell % 8][cell / 8].GemType = 5;
            }
        }
        // With a run already standing, almost any swap elsewhere would count as making one, and
        // the comparison would mean nothing.
        if (MatchExists()) continue;
        const bool expected = SomeSwapMakesARun();
        ASSERT_EQ(MoveIsPossible(), expected) << "round " << round;
        ASSERT_EQ(FindHint() != -1, expected) << "round " << round;
        (expected ? with : without) += 1;
    }
    EXPECT_GT(with, 200);
    EXPECT_GT(without, 200);
}

struct HintCommand : MechanicsTest {
    void SetUp() override {
        MechanicsTest::SetUp();
        // Only move: the pair in row 0 with a partner at (5, 1).
        BuildOver({"...55...", ".....5..", "........", "........", "........", "........",
                   "........", "........"});
        // Values that differ from a fresh game, so that a hint which charged for itself or reset a
        // counter would show.
        TG.Score = 1234;
        TG.Clock = 33.0f;
        TG.MatchesMade = 5;
        TG.ComboCount = 2;
    }
    // ComboCount is left out on purpose: a hint that acts sets it to 0, so the tests check it
    // themselves.
    void ExpectNothingCostly() {
        EXPECT_EQ(TG.Score, 1234);
        EXPECT_EQ(TG.Clock, 33.0f);
        EXPECT_EQ(TG.MatchesMade, 5);
    }
};

TEST_F(HintCommand, SelectsTheHintedGemWhenIdle) {
    TG.GameState = PlayState::Idle;
    // A leftover number from an earlier selection; the hint must replace it, not treat it as
    // selected.
    TG.FirstGem = 20;
    MenuHintClick();
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    EXPECT_EQ(TG.FirstGem, GemAtCell(5, 0));
    EXPECT_EQ(TG.SelectCount, 1);
    EXPECT_EQ(TG.ComboCount, 0);
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectSelect});
    ExpectNothingCostly();
    // The player completes the move by pressing the partner below.
    BoardMouseDown(5 * 64 + 10, 64 + 10);
    // The press at (330, 74) falls in column 5, row 1 with cells of 64 pixels. The button going
    // down is enough to start the swap, with no release or click.
    EXPECT_EQ(TG.GameState, PlayState::Swapping);
    for (int frame = 0; frame < 16; ++frame) AnimateSwap();
    EXPECT_EQ(TG.GameState, PlayState::Clearing);
    // The five from (5, 1) now stands at (5, 0) and completes the row with columns 3 and 4.
    EXPECT_EQ(CellsOf(TG.MatchList), (CellList{{3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(HintCommand, MovesOrKeepsASelection) {
    const struct {
        const char* name;
        int selected;
        int rotFrameOfOld;
    } cases[] = {
        {"another gem selected: it stops spinning", 20, 0},
        {"the hinted gem itself selected: it spins on", 5, 7},
    };
    for (const auto& c : cases) {
        // Starts every case from the same board and an empty list of sounds, so one case cannot
        // leak into the next.
        SetUp();
        TG.GameState = PlayState::Selected;
        TG.SelectCount = 1;
        TG.FirstGem = static_cast<int16_t>(c.selected);
        // Any frame but 0 will do: it tells a gem whose spin was reset from one left alone.
        TG.Gems[c.selected].RotFrame = 7;
        MenuHintClick();
        EXPECT_EQ(TG.FirstGem, 5) << c.name;
        EXPECT_EQ(TG.GameState, PlayState::Selected) << c.name;
        EXPECT_EQ(TG.Gems[c.selected].RotFrame, c.rotFrameOfOld) << c.name;
        EXPECT_EQ(Played(), std::vector<int16_t>{EffectSelect}) << c.name;
        ExpectNothingCostly();
    }
}

TEST_F(HintCommand, DoesNothingOutsideTheIdleAndSelectedStatesOrWithoutAMove) {
    for (PlayState state :
         {PlayState::Loading, PlayState::DropIn, PlayState::Swapping, PlayState::Clearing,
          PlayState::Falling, PlayState::Shaking, PlayState::Flying, PlayState::LevelEnd}) {
        SetUp();
        TG.GameState = state;
        TG.FirstGem = 20;
        TG.Gems[20].RotFrame = 3;
        // Taken after the state and the gem have been set up, so any difference later is the
        // hint's doing.
        const BoardSnapshot before = TakeSnapshot();
        MenuHintClick();
        EXPECT_EQ(TG.GameState, state);
        EXPECT_EQ(TG.FirstGem, 20) << state;
        // Still the 2 from SetUp; a hint that acts would have cleared it.
        EXPECT_EQ(TG.ComboCount, 2) << state;
        EXPECT_EQ(TakeSnapshot(), before) << state;
        EXPECT_TRUE(Played().empty()) << state;
    }
    SetUp();
    // Replaces the board with the one move, so the state allows a hint but the search finds none.
    BuildBackgroundBoard();
    TG.GameState = PlayState::Idle;
    MenuHintClick();
    EXPECT_EQ(TG.GameState, PlayState::Idle);
    EXPECT_EQ(TG.SelectCount, 0);
    EXPECT_TRUE(Played().empty());
}

} // namespace
