// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/WritableGame.h"
#include "mechanics/BoardQueries.h"
#include "mechanics/GemMotion.h"
#include "mechanics/PointerInput.h"
#include "tests/mechanics/MechanicsTestSupport.h"

namespace {

using Queries = MechanicsTest;

// Covers the way from a pointer position to a finished swap. GemAtPoint turns a point into a gem
// index and AreNeighbours decides whether two gems may trade places; presses and drags use this to
// select, deselect, refuse or start a swap. RunFrame then moves the two gems, and the swap ends in
// Clearing if it made a run or slides back to Idle if not. The tests share TG and the effect list,
// so loops over cases call SetUp again before each one. On the background board a gem's index is
// row * 8 + column.
TEST_F(Queries, GemAtPointExcludesTheOuterPixelLineAndTheStatusStrip) {
    BuildBackgroundBoard();
    const struct {
        float x, y;
        int expected;
    } cases[] = {
        {0, 100, -1},      {511, 100, -1}, {100, 0, -1},         {100, 511, -1},
        {0.5f, 0.5f, 0},   {1, 1, 0},      {63.9f, 1, 0},        {64, 1, 1},
        {1, 64, 8},        {510, 510, 63}, {510.9f, 510.9f, 63}, {448, 448, 63},
        {447.5f, 448, 62}, {300, 540, -1}, {300, 575, -1},       {-3, 10, -1},
    };
    // The point must lie strictly between 0 and 511 on both axes: 0.5 and 510.9 hit a gem, 0 and
    // 511 do not. Within that, the cell is the coordinate divided by 64 and rounded down, so
    // (447.5, 448) is column 6, row 7, gem 62.
    for (const auto& c : cases) EXPECT_EQ(GemAtPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(Queries, GemAtPointReadsTheCellsGemIndex) {
    BuildBackgroundBoard();
    // Board is indexed by column, then row. The point (130, 200) lies in column 2, row 3, where
    // gem 26 would be by position, so getting 5 shows that the index stored in the cell counts.
    TG.Board[2][3].GemIndex = 5;
    EXPECT_EQ(GemAtPoint(130, 200), 5);
}

TEST_F(Queries, AreNeighboursComparesTheGemsOwnCoordinates) {
    BuildBackgroundBoard();
    const struct {
        int a, b;
        bool expected;
    } cases[] = {
        {9, 10, true},  {10, 9, true}, {9, 1, true},   {9, 17, true}, {9, 9, false},
        {9, 18, false}, {9, 0, false}, {9, 11, false}, {7, 8, false}, // 7 ends row 0, 8 starts row
                                                                      // 1
    };
    // Each touching pair shares an edge. Gems 7 and 8 follow each other by index but sit at
    // opposite ends of two rows, so comparing indices alone would not do.
    for (const auto& c : cases)
        EXPECT_EQ(AreNeighbours(static_cast<int16_t>(c.a), static_cast<int16_t>(c.b)), c.expected)
            << c.a << "," << c.b;
    // Moving gem 20's coordinates next to gem 9 makes them neighbours even
    // though the cells still say otherwise.
    TG.Gems[20].XCoord = 2;
    TG.Gems[20].YCoord = 1;
    EXPECT_TRUE(AreNeighbours(9, 20));
}

// ---------------------------------------------------------------------------
// Mouse

struct Mouse : MechanicsTest {
    // Also called by the tests themselves, to get a fresh idle board for each case of a table.
    void SetUp() override {
        MechanicsTest::SetUp();
        BuildBackgroundBoard();
        TG.GameState = PlayState::Idle;
    }
    // Selects gem 0 and leaves two traces to check: a turned frame, which goes back to 0 when the
    // selection ends, and an empty effect list, so that only the sounds of the next press are
    // seen.
    void SelectGem0() {
        BoardMouseDown(10, 10);
        BoardMouseUp();
        TG.Gems[0].RotFrame = 7;
        Played().clear();
    }
};

TEST_F(Mouse, PressOnAGemSelectsIt) {
    // A leftover chain count, to show that selecting a gem starts a new chain at 0.
    TG.ComboCount = 4;
    BoardMouseDown(1, 1);
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    EXPECT_EQ(TG.FirstGem, 0);
    EXPECT_EQ(TG.SelectCount, 1);
    EXPECT_EQ(TG.ComboCount, 0);
    EXPECT_EQ(TG.MouseIsDown, true);
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectSelect});
}

// Frame 7 with a count of 1 means the selection survived, and 0 with 0 that it ended. A press off
// the board changes neither, while one on any gem ends the selection, whether it leads to a swap,
// a refusal or a deselection.
TEST_F(Mouse, SecondPressDecides) {
    const struct {
        const char* name;
        float x, y;
        PlayState state;
        int secondGem; // -1: unchanged
        std::vector<int16_t> effects;
        int rotFrame;
        int selectCount;
    } cases[] = {
        {"off the left edge: the selection survives", 0, 10, PlayState::Selected, -1, {}, 7, 1},
        {"off the right edge", 511, 10, PlayState::Selected, -1, {}, 7, 1},
        {"off the top edge", 10, 0, PlayState::Selected, -1, {}, 7, 1},
        {"off the bottom edge", 10, 511, PlayState::Selected, -1, {}, 7, 1},
        {"in the status strip", 10, 560, PlayState::Selected, -1, {}, 7, 1},
        {"the same gem: deselect silently", 63, 63, PlayState::Idle, -1, {}, 0, 0},
        {"right neighbour: swap", 64, 1, PlayState::Swapping, 1, {}, 0, 0},
        {"lower neighbour: swap", 1, 64, PlayState::Swapping, 8, {}, 0, 0},
        {"diagonal: refused", 65, 65, PlayState::Idle, 9, {EffectBadSwap}, 0, 0},
        {"two cells away: refused", 130, 1, PlayState::Idle, 2, {EffectBadSwap}, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        SelectGem0();
        // An index that none of the presses hits, so an untouched SecondGem can be told from one
        // that was written. A refused press does write it: the diagonal one leaves 9.
        TG.SecondGem = 42;
        BoardMouseDown(c.x, c.y);
        EXPECT_EQ(TG.GameState, c.state) << c.name;
        EXPECT_EQ(TG.SecondGem, c.secondGem < 0 ? 42 : c.secondGem) << c.name;
        EXPECT_EQ(TG.FirstGem, 0) << c.name;
        EXPECT_EQ(Played(), c.effects) << c.name;
        EXPECT_EQ(TG.Gems[0].RotFrame, c.rotFrame) << c.name;
        EXPECT_EQ(TG.SelectCount, c.selectCount) << c.name;
    }
}

TEST_F(Mouse, PressOnANonNeighbourDoesNotSelectIt) {
    SelectGem0();
    BoardMouseDown(300, 300);
    BoardMouseUp();
    EXPECT_EQ(TG.GameState, PlayState::Idle);
    // The next press selects anew.
    BoardMouseDown(300, 300);
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    // 300 / 64 is 4.7, so the point lies in column 4, row 4.
    EXPECT_EQ(TG.FirstGem, GemAtCell(4, 4));
}

TEST_F(Mouse, DragOntoANeighbourSwapsWhileTheButtonIsHeld) {
    BoardMouseDown(100, 100); // gem of cell (1, 1)
    // Turns the gem away from frame 0, so that the reset at the start of the swap becomes visible.
    for (int i = 0; i < 5; ++i) SpinSelectedGem();
    BoardMouseMove(120, 110); // still over the same gem
    EXPECT_EQ(TG.GameState, PlayState::Selected);
    EXPECT_EQ(TG.Gems[9].RotFrame, 5);
    BoardMouseMove(130, 110); // enters (2, 1)
    EXPECT_EQ(TG.GameState, PlayState::Swapping);
    EXPECT_EQ(TG.SecondGem, 10);
    EXPECT_EQ(TG.Gems[9].RotFrame, 0);
    EXPECT_EQ(TG.SelectCount, 0);
    EXPECT_EQ(TG.Gems[9].XDirection, 1);
    EXPECT_EQ(TG.Gems[10].XDirection, -1);
    // Letting go of the button must not disturb a swap that the drag has already started.
    BoardMouseUp();
    EXPECT_EQ(TG.MouseIsDown, false);
    EXPECT_EQ(TG.GameState, PlayState::Swapping);
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectSelect});
}

// The press at (100, 100) takes the gem of cell (1, 1). From there (130, 130) is the diagonal cell
// (2, 2) and (100, 60) is cell (1, 0) straight above.
TEST_F(Mouse, DragCases) {
    const struct {
        const char* name;
        bool released;
        float x, y;
        PlayState state;
        std::vector<int16_t> effects;
    } cases[] = {
        {"onto a diagonal cell: refused", false, 130, 130, PlayState::Idle, {EffectBadSwap}},
        {"off the board: nothing", false, 0, 100, PlayState::Selected, {}},
        {"after the button came up: nothing", true, 130, 100, PlayState::Selected, {}},
        {"onto the gem above: swap", false, 100, 60, PlayState::Swapping, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        BoardMouseDown(100, 100);
        // With the button up, the same kind of move that would start a swap must leave the
        // selection as it is.
        if (c.released) BoardMouseUp();
        Played().clear();
        BoardMouseMove(c.x, c.y);
        EXPECT_EQ(TG.GameState, c.state) << c.name;
        EXPECT_EQ(Played(), c.effects) << c.name;
    }
}

TEST_F(Mouse, InOtherStatesPressAndDragChangeOnlyMouseIsDown) {
    for (PlayState state :
         {PlayState::Loading, PlayState::DropIn, PlayState::Swapping, PlayState::Clearing,
          PlayState::Falling, PlayState::Shaking, PlayState::Flying, PlayState::LevelEnd}) {
        SetUp();
        TG.GameState = state;
        // Looks like a live selection of gem 0, so the input below would have an effect if the
        // state were not looked at: (70, 10) is its right neighbour, (10, 70) the one beneath it
        // and (10, 10) the gem itself.
        TG.FirstGem = 0;
        TG.SelectCount = 1;
        TG.ComboCount = 3;
        TG.Gems[0].RotFrame = 6;
        const BoardSnapshot before = TakeSnapshot();
        BoardMouseDown(70, 10);
        EXPECT_EQ(TG.MouseIsDown, true) << state;
        BoardMouseMove(10, 70);
        BoardMouseDown(10, 10);
        EXPECT_EQ(TG.GameState, state);
        EXPECT_EQ(TG.FirstGem, 0);
        EXPECT_EQ(TG.SelectCount, 1);
        EXPECT_EQ(TG.ComboCount, 3);
        EXPECT_EQ(TakeSnapshot(), before) << state;
        EXPECT_TRUE(Played().empty()) << state;
        BoardMouseUp();
        EXPECT_EQ(TG.MouseIsDown, false);
    }
}

TEST_F(Mouse, ClickOnlySetsBoardClicked) {
    BoardClick();
    EXPECT_EQ(TG.BoardClicked, true);
    EXPECT_EQ(TG.GameState, PlayState::Idle);
}

// Goes one step past the full turn: the 16th spin returns to frame 0 and the 17th gives 1.
TEST_F(Mouse, SelectedGemSpinsThroughSixteenFrames) {
    BoardMouseDown(10, 10);
    for (int frame = 1; frame <= 17; ++frame) {
        SpinSelectedGem();
        EXPECT_EQ(TG.Gems[0].RotFrame, frame % 16) << frame;
    }
}

// ---------------------------------------------------------------------------
// Swap

using Swap = MechanicsTest;

TEST_F(Swap, DirectionsPointEachGemAtTheOther) {
    BuildBackgroundBoard();
    const struct {
        int a, b;
        int ax, ay, bx, by;
    } cases[] = {
        {9, 10, 1, 0, -1, 0}, {10, 9, -1, 0, 1, 0}, {9, 17, 0, 1, 0, -1},
        {17, 9, 0, -1, 0, 1}, {9, 18, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A value that no direction takes, so the zeros expected for the diagonal pair 9 and 18
        // must have been written by the call and are not left over.
        TG.Gems[c.a].XDirection = TG.Gems[c.a].YDirection = 5;
        TG.Gems[c.b].XDirection = TG.Gems[c.b].YDirection = 5;
        SetSwapDirections(static_cast<int16_t>(c.a), static_cast<int16_t>(c.b));
        const Gem& a = TG.Gems[c.a];
        const Gem& b = TG.Gems[c.b];
        EXPECT_EQ((std::vector<int>{a.XDirection, a.YDirection, b.XDirection, b.YDirection}),
                  (std::vector<int>{c.ax, c.ay, c.bx, c.by}))
            << c.a << "," << c.b;
    }
}

struct SwapRun : MechanicsTest {
    // Presses first, then second, and runs the swap frame by frame through
    // the frame loop until the state leaves 4 for good or 40 frames passed.
    int Run(int frames) {
        // Returns the number of frames it ran, which is less than the limit when the state left
        // Swapping in time.
        InstallMechanicsHandlers();
        int n = 0;
        for (; n < frames && TG.GameState == PlayState::Swapping; ++n) RunFrame();
        return n;
    }
    // Takes a cell, not a pixel, and presses its middle: cell (3, 1) becomes (224, 96). The button
    // is released at once, so that two calls make two separate presses and not a drag.
    void Press(int x, int y) {
        BoardMouseDown(64.0f * x + 32, 64.0f * y + 32);
        BoardMouseUp();
    }
    // Builds the board from rows, idle, and presses the gems at cells a
    // and b, one after the other.
    void PressBoth(const std::vector<const char*>& rows, std::pair<int, int> a,
                   std::pair<int, int> b) {
        BuildOver(rows);
        TG.GameState = PlayState::Idle;
        Press(a.first, a.second);
        Press(b.first, b.second);
    }
};

TEST_F(SwapRun, SwapThatMakesARunGoesToClearingAfterSixteenFrames) {
    // Moving the 5 of (3, 1) up into (3, 0) completes the row run 5 5 5.
    PressBoth({".554....", "...5....", "........", "........", "........", "........", "........",
               "........"},
              {3, 1}, {3, 0});
    ASSERT_EQ(TG.GameState, PlayState::Swapping);
    InstallMechanicsHandlers();
    // One frame by hand, to catch the gems on their way: gem 11 goes up from 64 to 60 and gem 3
    // down from 0 to 4. At 4 pixels a frame the 64 pixels of a cell take 16 frames.
    RunFrame();
    EXPECT_EQ(TG.Gems[11].YPos, 60);
    EXPECT_EQ(TG.Gems[3].YPos, 4);
    // Counts the frame already run above.
    const int frames = 1 + Run(40);
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(TG.GameState, PlayState::Clearing);
    EXPECT_EQ(TG.SwapCount, 0);
    EXPECT_EQ(TG.SwapFrame, 0);
    // The gems keep their places in TG.Gems; it is the cells that exchange index, kind and record
    // pointer, and the gems their coordinates. All of these have to change together, or lookups by
    // cell and by gem would disagree.
    EXPECT_EQ(TG.Board[3][0].GemIndex, 11);
    EXPECT_EQ(TG.Board[3][1].GemIndex, 3);
    EXPECT_EQ(TG.Board[3][1].GemType, 4);
    EXPECT_EQ(TG.Board[3][0].Record, &TG.Gems[11]);
    EXPECT_EQ(TG.Gems[11].YCoord, 0);
    EXPECT_EQ(TG.Gems[3].YCoord, 1);
    // The matched cells are already listed and scored when Clearing begins.
    EXPECT_EQ(CellsOf(TG.MatchList), (CellList{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Played(), (std::vector<int16_t>{EffectSelect, EffectGotSet}));
    EXPECT_EQ(TG.Score, 50);
}

TEST_F(SwapRun, RunInThePartnersLineAndTwoRunsAtOnce) {
    // Swapping (2, 0) and (3, 0): the selected 5 moves right onto the 5 5
    // below it, and the partner 6 moves left next to 6 6. Both runs clear
    // at once: six gems, 300 points.
    PressBoth({"66566...", "...5....", "...5....", "........", "........", "........", "........",
               "........"},
              {2, 0}, {3, 0});
    Run(40);
    EXPECT_EQ(TG.GameState, PlayState::Clearing);
    // Both runs share one list, the row run first, and are scored once by their total.
    EXPECT_EQ(CellsOf(TG.MatchList), (CellList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
    EXPECT_EQ(Played().back(), EffectGotSetBig);
    EXPECT_EQ(TG.Score, 300);
}

// Going out takes 16 frames and coming back another 16. The pair of the same kind shows that
// exchanging two equal gems counts as a swap without a run, although the board would look no
// different.
TEST_F(SwapRun, SwapWithoutARunSlidesBackAndRestoresTheBoardExactly) {
    const struct {
        const char* name;
        std::vector<const char*> rows;
        int ax, ay, bx, by;
    } cases[] = {
        {"two different kinds, side by side",
         {"........", "........", "........", "........", "........", "........", "........",
          "........"},
         3,
         3,
         4,
         3},
        {"two different kinds, one above the other",
         {"........", "........", "........", "........", "........", "........", "........",
          "........"},
         6,
         6,
         6,
         7},
        {"two gems of the same kind",
         {"........", "........", "........", "..55....", "........", "........", "........",
          "........"},
         2,
         3,
         3,
         3},
    };
    for (const auto& c : cases) {
        SetUp();
        Played().clear();
        BuildOver(c.rows);
        TG.GameState = PlayState::Idle;
        // Taken before the first press, so the comparison at the end covers selection, swap and
        // return together.
        const BoardSnapshot before = TakeSnapshot();
        Press(c.ax, c.ay);
        Press(c.bx, c.by);
        ASSERT_EQ(TG.GameState, PlayState::Swapping) << c.name;
        InstallMechanicsHandlers();
        int frame = 0;
        // The limit of 40 keeps the test from hanging if the swap should never end; the exact
        // length is checked after the loop.
        while (frame < 40 && TG.GameState == PlayState::Swapping) {
            RunFrame();
            ++frame;
            // Both gems have just arrived and no run was found, so the refusal sounds here,
            // halfway, and not at the end. SwapCount is 2 at this point and back to 0 once the
            // swap is over.
            if (frame == 16) {
                EXPECT_EQ(Played(), (std::vector<int16_t>{EffectSelect, EffectBadSwap})) << c.name;
                EXPECT_EQ(TG.SwapCount, 2) << c.name;
            }
            // Presses during the 32 frames are ignored.
            if (TG.GameState == PlayState::Swapping) {
                BoardMouseDown(10, 10);
                BoardMouseUp();
            }
        }
        EXPECT_EQ(frame, 32) << c.name;
        EXPECT_EQ(TG.GameState, PlayState::Idle) << c.name;
        EXPECT_EQ(TG.SwapCount, 0) << c.name;
        EXPECT_EQ(TG.SelectCount, 0) << c.name;
        EXPECT_EQ(Played(), (std::vector<int16_t>{EffectSelect, EffectBadSwap})) << c.name;
        // The direction fields still point back; everything else is as before.
        for (Gem& g : TG.Gems) {
            // Looked up by GemID and not by a loop counter, which relies on a gem's id being its
            // index in the snapshot.
            g.XDirection = before.gems[g.GemID].XDirection;
            g.YDirection = before.gems[g.GemID].YDirection;
        }
        EXPECT_EQ(TakeSnapshot(), before) << c.name;
        EXPECT_EQ(RestingBoardFault(), "") << c.name;
    }
}

} // namespace
