// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardSetup.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "tests/mechanics/MechanicsTestSupport.h"
#include "tests/mechanics/ScriptedPlayer.h"

#include <cstdio>
#include <string>

namespace {

// Plays one seeded game by script up to its game over and checks the board after each frame.
// RunFrame advances the game, the checks for the new state follow, and then ScriptedPlayer makes
// its input, so input shows its effect on the state in the next round. Resting states must have a
// sound board with no match left and a move possible, while moving states only need gem positions
// within bounds, which MovingGemFault reports as text, empty when all is well. Counters gathered
// on the way prove that the game passed through cascades, refused presses and swaps that slid
// back.
std::string MovingGemFault(PlayState state) {
    for (const Gem& g : TG.Gems) {
        if (g.XPos < 0 || g.XPos > 448) return "XPos " + std::to_string(g.XPos);
        // Gems may overshoot the bottom row, which rests at 448 = 7 * 64: down to 463 in DropIn
        // and 459 in the other moving states.
        const int below = state == PlayState::DropIn ? 15 : 11;
        if (g.YPos > 448 + below) return "YPos " + std::to_string(g.YPos);
        if (g.YPos < -512) return "YPos " + std::to_string(g.YPos);
    }
    return "";
}

TEST_F(MechanicsTest, ScriptedGameKeepsTheBoardSoundInEveryIdleFrameUntilGameOver) {
    StartScriptedGame(world, 20240601);

    ScriptedPlayer player;
    int levelsWon = 0, idleFrames = 0, falls = 0, cascades = 0, refused = 0, slidBack = 0;
    double score = 0;
    int frame = 0;
    const int maxFrames = 400000;
    for (; frame < maxFrames; ++frame) {
        const PlayState before = TG.GameState;
        // Played() keeps growing through the game, so its size before a step marks where the
        // sounds of that step begin. Bad-swap sounds from RunFrame are swaps sliding back; those
        // from the player's input further down are refused presses.
        const size_t sounds = Played().size();
        RunFrame();
        const PlayState state = TG.GameState;
        if (before == PlayState::Falling && state != PlayState::Falling) ++falls;
        if (before == PlayState::Falling && state == PlayState::Clearing) ++cascades;
        for (size_t i = sounds; i < Played().size(); ++i)
            slidBack += Played()[i] == EffectBadSwap ? 1 : 0;
        ASSERT_GE(TG.Score, score) << "frame " << frame;
        score = TG.Score;

        if (state == PlayState::Idle || state == PlayState::Selected) {
            ++idleFrames;
            ASSERT_EQ(RestingBoardFault(), "") << "frame " << frame;
            ASSERT_FALSE(MatchExists()) << "frame " << frame;
            ASSERT_TRUE(MoveIsPossible()) << "frame " << frame;
        } else if (state >= PlayState::DropIn && state <= PlayState::Falling) {
            ASSERT_EQ(MovingGemFault(state), "") << "frame " << frame << " state " << state;
        }

        if (state == PlayState::LevelEnd) {
            if (!TG.LevelComplete) break; // game over
            // What the level-end screen does on the click that continues.
            ++levelsWon;
            TG.LevelComplete = false;
            NewBoard();
            RestartFrameLoop();
            // Skips the player's turn, so that a new board runs one frame before it gets any
            // input.
            continue;
        }
        const size_t beforeInput = Played().size();
        player.AfterFrame();
        for (size_t i = beforeInput; i < Played().size(); ++i)
            refused += Played()[i] == EffectBadSwap ? 1 : 0;
    }
    ASSERT_LT(frame, maxFrames) << "no game over";
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd);
    EXPECT_EQ(TG.ClockRunning, false);
    EXPECT_GE(levelsWon, 1);
    EXPECT_GT(cascades, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(slidBack, 0);
    // One drop sound per fall; the game ended without a move, so the last
    // two sounds are those of a game over.
    int drops = 0;
    for (int16_t e : Played()) drops += e == EffectGemDrop ? 1 : 0;
    EXPECT_EQ(drops, falls);
    ASSERT_GE(Played().size(), 2u);
    EXPECT_EQ(Played()[Played().size() - 2], EffectExplode);
    EXPECT_EQ(Played().back(), EffectGameOver);
    EXPECT_EQ(TG.MatchList.Capacity(), 128u);
    EXPECT_EQ(TG.FallList.Capacity(), 128u);
    std::printf("frames %d, idle %d, moves %d, levels won %d, falls %d, cascades %d, level %d, "
                "score %.0f\n",
                frame, idleFrames, player.moves, levelsWon, falls, cascades, TG.Level, TG.Score);
}

} // namespace
