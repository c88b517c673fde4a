// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game in progress is kept as its moves settle and when a level is won,
// not when a new board has only dropped in, and forgotten when the game
// ends; the next run reads it back, says once what it refused, and goes on.
#include "app/GameKeeping.h"
#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/KeptGameFile.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(GameKeeping, KeepsSettledMovesAndWonLevelsAndForgetsAFinishedGame) {
    TempFolder folder;
    std::ofstream(folder.Path() / "portable").put('\n');
    ScriptedWorld world;
    SetProgramFolder(folder.Str());
    TG.GameMode = ModeFrantic;
    NewGameReset();
    NewBoard();
    RestartFrameLoop();
    auto kept = [&] {
        keeping::FinishWriting();
        return keptfile::Load(folder.Str(), ModeFrantic);
    };
    auto step = [](PlayState state) {
        TG.GameState = state;
        keeping::AfterPlay();
    };

    step(PlayState::DropIn);
    step(PlayState::Idle);
    EXPECT_FALSE(kept().game) << "a board that only dropped in holds no move to keep";

    step(PlayState::Falling);
    TG.Score = 120;
    step(PlayState::Idle);
    auto k = kept();
    ASSERT_TRUE(k.game) << k.refused;
    EXPECT_EQ(k.game->stage, KeptGame::Stage::Settled);
    EXPECT_EQ(k.game->score, 120);

    TG.LevelComplete = true;
    TG.Level = 2;
    TG.ClockRunning = false;
    step(PlayState::Shaking);
    step(PlayState::Flying);
    k = kept();
    ASSERT_TRUE(k.game) << k.refused;
    EXPECT_EQ(k.game->stage, KeptGame::Stage::NextBoard);
    EXPECT_EQ(k.game->level, 2);

    // The next run: another mode's spoiled file is refused and said once.
    ResetAllVariables();
    SetProgramFolder(folder.Str());
    std::ofstream(folder.Path() / keptfile::FileName(ModeNormal)) << "not a game";
    const std::string refused = keeping::ReadKeptGames();
    EXPECT_NE(refused.find("kept-normal.game"), std::string::npos) << refused;
    EXPECT_EQ(keeping::ReadKeptGames(), "");
    EXPECT_FALSE(keeping::HasKeptGame(ModeNormal));
    EXPECT_FALSE(keeping::GoOn(ModeNormal));
    ASSERT_TRUE(keeping::HasKeptGame(ModeFrantic));
    ASSERT_TRUE(keeping::GoOn(ModeFrantic));
    EXPECT_EQ(TG.GameMode, ModeFrantic);
    EXPECT_EQ(TG.Level, 2);
    EXPECT_EQ(TG.Score, 120);
    EXPECT_EQ(TG.GameState, PlayState::DropIn) << "the next level's board drops in";
    EXPECT_TRUE(TG.Paused);

    // Game over: the mode keeps nothing.
    step(PlayState::Idle);
    TG.LevelComplete = false;
    step(PlayState::Shaking);
    k = kept();
    EXPECT_FALSE(k.game);
    EXPECT_TRUE(k.refused.empty());
    EXPECT_FALSE(keeping::HasKeptGame(ModeFrantic));
}

} // namespace
