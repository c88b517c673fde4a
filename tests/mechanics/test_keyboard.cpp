// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Keyboard play: the cursor's moves and edges, and keys that do exactly what
// clicks on the same cells do.
#include "core/BoardDescription.h"
#include "mechanics/GemMotion.h"
#include "mechanics/KeyboardInput.h"
#include "mechanics/PointerInput.h"
#include "tests/mechanics/MechanicsTestSupport.h"

namespace {

struct Keyboard : MechanicsTest {
    void SetUp() override {
        MechanicsTest::SetUp();
        BuildBackgroundBoard();
        TG.GameState = PlayState::Idle;
    }
    static std::pair<int, int> At() { return {G.CursorX, G.CursorY}; }
    // Moves the cursor (shown) onto cell (x, y) with arrows alone.
    static void MoveTo(int x, int y) {
        if (!G.CursorShown) KeyboardArrow(1, 0);
        while (G.CursorX != x) KeyboardArrow(x > G.CursorX ? 1 : -1, 0);
        while (G.CursorY != y) KeyboardArrow(0, y > G.CursorY ? 1 : -1);
    }
    static void ClickCell(int x, int y) {
        BoardMouseDown(static_cast<float>(64 * x + 20), static_cast<float>(64 * y + 40));
        BoardMouseUp();
        BoardClick();
    }
    // A board with one move, (2,1) up into row 0 completing "000", and F3
    // pressed on it: one gem of that move is selected.
    void HintTheOneMove() {
        BuildOver({"00......", "..0.....", "........", "........", "........", "........",
                   "........", "........"});
        TG.GameState = PlayState::Idle;
        KeyboardHint();
        ASSERT_EQ(G.GameState, PlayState::Selected);
    }
};

TEST_F(Keyboard, FirstArrowShowsTheCursorThenArrowsMoveItAndStopAtTheEdges) {
    EXPECT_FALSE(G.CursorShown);
    KeyboardArrow(1, 0);
    EXPECT_TRUE(G.CursorShown);
    EXPECT_EQ(At(), std::make_pair(3, 3)) << "the first key only shows the cursor";

    const struct {
        int dx, dy, presses;
        std::pair<int, int> end;
    } walks[] = {
        {-1, 0, 10, {0, 3}}, {0, -1, 10, {0, 0}}, {1, 0, 3, {3, 0}},
        {1, 0, 10, {7, 0}},  {0, 1, 10, {7, 7}},  {-1, 0, 1, {6, 7}},
    };
    for (const auto& w : walks) {
        for (int i = 0; i < w.presses; ++i) KeyboardArrow(w.dx, w.dy);
        EXPECT_EQ(At(), w.end) << w.dx << "," << w.dy << " x" << w.presses;
    }
    HideKeyboardCursor();
    EXPECT_FALSE(G.CursorShown);
    KeyboardArrow(0, -1);
    EXPECT_EQ(At(), std::make_pair(6, 7)) << "a hidden cursor keeps its cell";
}

// The same presses by mouse and by keyboard leave the same game behind:
// states, selection, swap directions, gems and sounds.
TEST_F(Keyboard, KeysDoWhatClicksOnTheSameCellsDo) {
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        Cells presses;
        PlayState state;
    } cases[] = {
        {"select", {{2, 2}}, PlayState::Selected},
        {"select and deselect", {{2, 2}, {2, 2}}, PlayState::Idle},
        {"swap with the right neighbour", {{2, 2}, {3, 2}}, PlayState::Swapping},
        {"swap with the gem above", {{5, 5}, {5, 4}}, PlayState::Swapping},
        {"refused: two cells away", {{1, 1}, {3, 1}}, PlayState::Idle},
        {"refused: diagonal", {{4, 4}, {5, 5}}, PlayState::Idle},
    };
    for (const auto& c : cases) {
        SetUp();
        for (const auto& [x, y] : c.presses) ClickCell(x, y);
        const BoardSnapshot byMouse = TakeSnapshot();
        const GameVars mouse = G;
        const std::vector<int16_t> mouseSounds = Played();

        SetUp();
        for (const auto& [x, y] : c.presses) {
            MoveTo(x, y);
            KeyboardSelect();
        }
        EXPECT_EQ(G.GameState, c.state) << c.name;
        EXPECT_EQ(G.GameState, mouse.GameState) << c.name;
        EXPECT_EQ(G.FirstGem, mouse.FirstGem) << c.name;
        EXPECT_EQ(G.SecondGem, mouse.SecondGem) << c.name;
        EXPECT_EQ(G.SelectCount, mouse.SelectCount) << c.name;
        EXPECT_EQ(G.MouseIsDown, mouse.MouseIsDown) << c.name;
        EXPECT_EQ(G.BoardClicked, mouse.BoardClicked) << c.name;
        EXPECT_TRUE(TakeSnapshot() == byMouse) << c.name;
        EXPECT_EQ(Played(), mouseSounds) << c.name;
    }
}

TEST_F(Keyboard, SpaceActsOnTheCursorsCellWhileHiddenAndOnlyInTheGemStates) {
    MoveTo(6, 1);
    HideKeyboardCursor();
    KeyboardSelect();
    EXPECT_EQ(G.GameState, PlayState::Selected);
    EXPECT_EQ(G.FirstGem, GemAtCell(6, 1));

    for (PlayState state :
         {PlayState::DropIn, PlayState::Swapping, PlayState::Clearing, PlayState::Falling,
          PlayState::Shaking, PlayState::Flying, PlayState::LevelEnd}) {
        SetUp();
        TG.GameState = state;
        const BoardSnapshot before = TakeSnapshot();
        KeyboardSelect();
        EXPECT_EQ(G.GameState, state);
        EXPECT_TRUE(TakeSnapshot() == before) << state;
        EXPECT_TRUE(Played().empty()) << state;
        EXPECT_EQ(G.BoardClicked, true) << "a press counts as a click on the board";
    }
}

TEST_F(Keyboard, HintPutsTheShownCursorOnTheHintedGem) {
    ASSERT_NO_FATAL_FAILURE(HintTheOneMove());
    EXPECT_TRUE(G.CursorShown);
    EXPECT_EQ(GemAtCell(G.CursorX, G.CursorY), G.FirstGem);
    EXPECT_EQ(Played(), std::vector<int16_t>{EffectSelect});

    // The hinted gem and one key on its partner make the move.
    const Gem& hinted = G.Gems[G.FirstGem];
    const int partnerY = hinted.YCoord == 1 ? 0 : 1;
    MoveTo(2, partnerY);
    KeyboardSelect();
    EXPECT_EQ(G.GameState, PlayState::Swapping);

    // No move on the board: the hint does nothing and the cursor stays hidden.
    SetUp();
    KeyboardHint();
    EXPECT_EQ(G.GameState, PlayState::Idle);
    EXPECT_FALSE(G.CursorShown);
}

TEST_F(Keyboard, ACursorShownWhileAGemIsSelectedStartsOnThatGem) {
    ClickCell(5, 6);
    KeyboardArrow(0, 1);
    EXPECT_TRUE(G.CursorShown);
    EXPECT_EQ(At(), std::make_pair(5, 6));
}

// After F3 the first Space already acts on the hinted gem under the shown
// cursor: it does what a click on that gem does (the gem is let go), with
// no press spent on showing the cursor.
TEST_F(Keyboard, AfterTheHintTheFirstSpaceActsOnTheHintedGem) {
    ASSERT_NO_FATAL_FAILURE(HintTheOneMove());
    const int16_t hinted = G.FirstGem;
    ASSERT_TRUE(G.CursorShown);
    KeyboardSelect();
    EXPECT_EQ(G.GameState, PlayState::Idle) << "the first Space did not act on gem " << hinted;
    EXPECT_EQ(GemAtCell(G.CursorX, G.CursorY), hinted) << "the cursor left the hinted gem";
}

// The board in words follows the mode, the counters and the cursor.
TEST_F(Keyboard, TheBoardsDescriptionReadsTheGameAndTheCursorsCell) {
    const struct {
        int32_t mode;
        double score;
        int16_t level, matches;
        int cursorX, cursorY;
        const char* name;
        const char* start; // of the description, before the cursor's cell
    } cases[] = {
        {ModeNormal, 0, 1, 0, 3, 3, "Sparkfall board, Normal game",
         "Score 0, level 1, 17 matches left. "},
        {ModeFrantic, 1250, 3, 20, 0, 7, "Sparkfall board, Frantic game",
         "Score 1250, level 3, 1 match left. "},
        {ModeMarathon, 40, 1, 1, 7, 0, "Sparkfall board, Marathon game",
         "Score 40, 1 match made. "},
        {ModeRelaxed, 99, 2, 2, 5, 2, "Sparkfall board, Relaxed game",
         "Score 99, level 2, 17 matches left. "},
    };
    for (const auto& c : cases) {
        TG.GameMode = c.mode;
        TG.Score = c.score;
        TG.Level = c.level;
        TG.MatchesMade = c.matches;
        TG.CursorX = static_cast<int16_t>(c.cursorX);
        TG.CursorY = static_cast<int16_t>(c.cursorY);
        const std::string cell = "Cursor on row " + std::to_string(c.cursorY + 1) + ", column " +
                                 std::to_string(c.cursorX + 1) + ": " +
                                 GemKindName(G.Board[c.cursorX][c.cursorY].GemType) + ".";
        EXPECT_EQ(BoardAccessibleName(), c.name);
        EXPECT_EQ(BoardAccessibleDescription(), c.start + cell);
    }
    TG.Board[2][5].GemType = 0;
    TG.Board[6][1].GemType = 3;
    TG.CursorX = 2, TG.CursorY = 5;
    EXPECT_NE(BoardAccessibleDescription().find("row 6, column 3: red diamond."),
              std::string::npos);
    TG.CursorX = 6, TG.CursorY = 1;
    EXPECT_NE(BoardAccessibleDescription().find("row 2, column 7: green triangle."),
              std::string::npos);
    EXPECT_EQ(GemKindName(-1), "empty");
}

} // namespace
