// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardSetup.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

namespace {

// Checks how a new board is filled, seeded and dropped in, by reading the global game state TG
// after NewBoard, NewGameReset or DropInGems has changed it. The ScriptedWorld of a test holds the
// random streams and the clock, so draws can be scripted, calls counted and the last seed read.
// HasRun searches the board on its own for three equal gems in a row or a column; the bound of 6
// keeps its look two cells ahead within the eight.
bool HasRun() {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x) {
            const int t = TG.Board[x][y].GemType;
            if (TG.Board[x + 1][y].GemType == t && TG.Board[x + 2][y].GemType == t) return true;
        }
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) {
            const int t = TG.Board[x][y].GemType;
            if (TG.Board[x][y + 1].GemType == t && TG.Board[x][y + 2].GemType == t) return true;
        }
    return false;
}

TEST(NewBoard, HasNoRunAndAMoveAndParksEveryGemAboveItsSquare) {
    for (int seed = 0; seed < 200; ++seed) {
        ScriptedWorld world;
        // The starting states lie 7919 apart, and the 1 added keeps seed 0 from starting at state
        // 0.
        world.random.state = static_cast<uint32_t>(seed * 7919 + 1);
        TG.Level = 1;
        NewBoard();
        ASSERT_FALSE(HasRun()) << "seed " << seed;
        ASSERT_TRUE(MoveIsPossible()) << "seed " << seed;
        // Gem i belongs to column i % 8 and row i / 8. Gem 19 has square (3, 2), so it waits at x
        // 192 and y 128 - 512 = -384, one board height above its place, with a speed of 2.
        for (int i = 0; i < 64; ++i) {
            const Gem& g = TG.Gems[i];
            ASSERT_EQ(g.GemID, i);
            ASSERT_EQ(g.XCoord, i % 8);
            ASSERT_EQ(g.YCoord, i / 8);
            ASSERT_EQ(g.XPos, 64 * (i % 8));
            ASSERT_EQ(g.YPos, 64 * (i / 8) - 512);
            ASSERT_EQ(g.Speed, i / 8);
            ASSERT_EQ(g.SourceTop, 64 * g.GemType);
            // Cell and gem are tied together by pointer and by index, and both hold the type, so a
            // change to one copy of the type has to reach the other.
            const BoardCell& c = TG.Board[i % 8][i / 8];
            ASSERT_EQ(c.Record, &TG.Gems[i]);
            ASSERT_EQ(c.GemIndex, i);
            ASSERT_EQ(c.GemType, g.GemType);
            ASSERT_GE(g.GemType, 0);
            ASSERT_LT(g.GemType, 4);
        }
    }
}

TEST(NewBoard, EndsEvenWhenTheFirstFillHasNoRunAndNoMove) {
    ScriptedWorld world;
    TG.Level = 1;
    // A checkerboard-like fill of four types in a pattern with no run and no
    // move: rows repeat 0123 shifted by two, so no line holds two equal
    // neighbours and no swap can make three.
    const char* rows[8] = {"01230123", "23012301", "01230123", "23012301",
                           "01230123", "23012301", "01230123", "23012301"};
    // The script runs row by row from the left, so the pattern arises only if NewBoard draws in
    // that order. Each value is the middle of its quarter: type 2 gives 2.5 / 4 = 0.625, well
    // clear of 0.5 and 0.75, so rounding cannot turn it into a neighbouring type.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) world.random.script.push_back((rows[y][x] - '0' + 0.5f) / 4.0f);
    NewBoard();
    EXPECT_FALSE(HasRun());
    EXPECT_TRUE(MoveIsPossible());
    EXPECT_GT(world.random.calls, 64) << "the first fill was drawn again";
}

TEST(NewBoard, GemTypesAndClockFollowLevelAndMode) {
    // The levels sit on both sides of the steps: 5 still has four types and 50 on the clock, 6 has
    // five types and 21, and 11 and 18 each bring one type more. Marathon turns level 1 into 18
    // and gets the seven types of the changed level.
    struct Case {
        int32_t mode;
        int16_t level;
        int16_t types;
        float clock, clockMax;
        bool running;
        int16_t levelAfter;
    } cases[] = {
        {ModeNormal, 1, 4, 50, 50, true, 1},      {ModeNormal, 5, 4, 50, 50, true, 5},
        {ModeNormal, 6, 5, 21, 50, true, 6},      {ModeNormal, 10, 5, 21, 50, true, 10},
        {ModeNormal, 11, 6, 21, 50, true, 11},    {ModeNormal, 17, 6, 21, 50, true, 17},
        {ModeNormal, 18, 7, 21, 50, true, 18},    {ModeNormal, 26, 8, 21, 50, true, 26},
        {ModeFrantic, 3, 4, 10, 10, true, 3},     {ModeMarathon, 1, 7, 180, 180, true, 18},
        {ModeRelaxed, 1, 4, 33.3f, 50, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedWorld world;
        TG.GameMode = c.mode;
        TG.Level = c.level;
        TG.Clock = 33.3f; // Relaxed leaves the clock as it was
        // Starts as the opposite of the expected value, so a NewBoard that left the flag alone
        // would fail.
        TG.ClockRunning = c.running ? false : true;
        NewBoard();
        EXPECT_EQ(TG.NumGemTypes, c.types) << "mode " << c.mode << " level " << c.level;
        EXPECT_FLOAT_EQ(TG.Clock, c.clock);
        EXPECT_FLOAT_EQ(TG.ClockMax, c.clockMax);
        EXPECT_EQ(TG.ClockRunning, c.running);
        EXPECT_EQ(TG.Level, c.levelAfter);
        for (const Gem& g : TG.Gems) ASSERT_LT(g.GemType, c.types);
    }
}

// The game stream is seeded once per game, never while a game is played:
// from the command line's seed (one more for each game) or from the time.
TEST(GameStream, SeededOncePerGameFromTheGivenSeedOrTheTime) {
    {
        ScriptedWorld world;
        SetGameSeed(40);
        NewGameReset();
        EXPECT_EQ(world.random.lastSeed, 40u);
        NewBoard();
        NewBoard();
        EXPECT_EQ(world.random.seeds, 1) << "a new board does not re-seed";
        NewGameReset();
        EXPECT_EQ(world.random.seeds, 2);
        EXPECT_EQ(world.random.lastSeed, 41u);
        // The cosmetic stream counts its seeds apart, and a game reset must not touch it.
        EXPECT_EQ(world.cosmetic.seeds, 0);
    }
    ScriptedWorld world;
    world.clock.timeOfDay = 50000.25;
    NewGameReset();
    const uint64_t first = world.random.lastSeed;
    // The scripted time stands still between the two resets, so a seed made from the time alone
    // would repeat.
    NewGameReset(); // within the same tick of the clock
    EXPECT_EQ(world.random.seeds, 2);
    EXPECT_NE(world.random.lastSeed, first);
}

TEST(DropIn, RowsLandOnTheirSquaresAndPlayBeginsAtFrame66) {
    ScriptedWorld world;
    TG.Level = 1;
    NewBoard();
    TG.GameState = PlayState::DropIn;
    int idleAt = 0;
    // Stops at the first idle frame. If play never begins, the bound of 100 ends the loop and
    // idleAt stays 0, which fails the check after it.
    for (int frame = 1; frame <= 100 && !idleAt; ++frame) {
        DropInGems();
        // Gem 8 * 4 is the first of row 4. It starts at 256 - 512 = -256 and stands at 271 in
        // frame 31, past its square at 256, so landing cannot wait for an exact hit.
        if (frame == 31) {
            EXPECT_EQ(TG.Gems[8 * 4].YPos, 4 * 64 + 15) << "row 4 overshoots";
        }
        if (frame == 32) {
            EXPECT_EQ(TG.Gems[8 * 3].YPos, 3 * 64) << "row 3 lands exactly";
            EXPECT_EQ(TG.Gems[8 * 4].YPos, 4 * 64) << "row 4 set back";
        }
        if (frame == 33) {
            EXPECT_EQ(TG.GameState, PlayState::DropIn) << "top rows still falling";
        }
        if (TG.GameState == PlayState::Idle) idleAt = frame;
    }
    EXPECT_EQ(idleAt, 66);
    for (const Gem& g : TG.Gems) {
        EXPECT_EQ(g.YPos, g.YCoord * 64);
        EXPECT_EQ(g.Speed, 0);
    }
}

TEST(MoveIsPossible, FindsEachKindOfMoveAndNoneAcrossEdges) {
    // In the second case the 1s in columns 4 and 5 of the top row become three when the 1 below
    // column 3 is swapped up.
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        bool expected;
    } cases[] = {
        {"none",
         {"01230123", "23012301", "01230123", "23012301", "01230123", "23012301", "01230123",
          "23012301"},
         false},
        {"row gap at the right edge",
         {"01231100", "23012301", "01230123", "23012301", "01230123", "23012301", "01230123",
          "23012301"},
         true},
        {"vertical pair with a gem beside the third cell",
         {"01230123", "23012301", "01230123", "23012301", "01230123", "23012301", "21230123",
          "22012301"},
         true},
    };
    for (const Case& c : cases) {
        ScriptedWorld world;
        BuildBoard(c.rows);
        EXPECT_EQ(MoveIsPossible(), c.expected) << c.name;
    }
}

} // namespace
