// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The level-won and game-over screen: its lines, the half second in which
// clicks do not count, the score check once per game over, and the click.
#include "app/LevelEndScreen.h"
#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/LevelEnd.h"
#include "mechanics/MechanicsHooks.h"
#include "platform/Surface.h"
#include "render/BackBuffer.h"
#include "render/StatusBand.h"
#include "tests/app/ProgramFolder.h"
#include "tests/support/ScriptedServices.h"

#include <QImage>
#include <climits>
#include <gtest/gtest.h>

namespace {

int HighScoreChecks = 0;

struct LevelEndFixture : ::testing::Test {
    ScriptedWorld world;
    ProgramFolder folder;
    CoreHooks savedHooks = CoreUp;
    void SetUp() override {
        TG.AppPath = folder.Str();
        TG.BoardPath = folder.Picture("Board.bmp");
        TG.GemSheetPath = folder.Picture("gemsheet1024x512.bmp");
        TG.TargetPath = folder.Picture("Target.bmp");
        SetMainFont("Arial", 26);
        SetUpDrawing();
        HighScoreChecks = 0;
        MechanicsUp.CheckHighScore = [] { ++HighScoreChecks; };
        CoreUp = CoreHooks{};
        CoreUp.StateHandler[Index(PlayState::LevelEnd)] = ShowLevelEnd;
        CoreUp.DrawBackground = DrawBackground;
        world.clock.seconds = 500.0;
        TG.GameMode = ModeNormal;
        TG.Level = 1;
        NewBoard();
    }
    void TearDown() override {
        MechanicsUp.CheckHighScore = nullptr;
        CoreUp = savedHooks;
        ReleaseDrawing();
    }
    // The board has just flown off: the frame enters the screen.
    void EndBoard(bool won) {
        TG.LevelComplete = won ? true : false;
        TG.ClockRunning = false;
        TG.GameState = PlayState::LevelEnd;
    }
    // One frame of the screen, `after` seconds after the previous one, with
    // or without a click on the board in between.
    void Frame(double after, bool click = false) {
        world.clock.Advance(after);
        if (click) TG.BoardClicked = true;
        RunFrame();
    }
};

TEST_F(LevelEndFixture, LinesShareTheScoreLinesX) {
    struct Case {
        int16_t level;
        bool complete;
        int width, height;
        int32_t x, y;
        const char* levelLine;
    } cases[] = {
        {4, true, 120, 35, 196, 270, "Level: 3"},    // after winning level 3
        {1, false, 120, 35, 196, 270, "Level: 0"},   // game over on level 1
        {18, false, 300, 35, 106, 270, "Level: 17"}, // after a Marathon game
        {2, false, 121, 36, 195, 270, "Level: 1"},   // odd sizes round toward zero
    };
    for (const Case& c : cases) {
        TG.Level = c.level;
        TG.LevelComplete = c.complete;
        const auto lines = LevelEndLines("Score: 4350", c.width, c.height);
        ASSERT_EQ(lines.size(), c.complete ? 3u : 2u) << c.levelLine;
        EXPECT_EQ(lines[0].Text, "Score: 4350");
        EXPECT_EQ(lines[0].X, c.x);
        EXPECT_EQ(lines[0].Y, c.y);
        EXPECT_EQ(lines[1].Text, c.levelLine);
        EXPECT_EQ(lines[1].X, c.x);
        EXPECT_EQ(lines[1].Y, c.y - 50);
        if (c.complete) {
            EXPECT_EQ(lines[2].Text, "Click to Continue");
            EXPECT_EQ(lines[2].X, c.x - 25);
            EXPECT_EQ(lines[2].Y, c.y + 100);
        }
    }
}

// Where pixels of exactly one colour lie in the back buffer, within rows
// [top, bottom).
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
Box PixelsOf(uint32_t rgb, int top = 0, int bottom = 576) {
    const QImage& image = BackBufferSurface()->Image();
    Box box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == rgb) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The texts in green over their red shadows, 2 px right and down, on the bare
// board picture: score line centred, level line 50 px above, the continue
// line 100 px below and 25 px to the left, only after a won level.
TEST_F(LevelEndFixture, TextsAndShadowsOnTheBoardPicture) {
    for (bool won : {true, false}) {
        TG.Level = 4;
        TG.Score = 2300;
        EndBoard(won);
        Frame(0.0);
        const TextExtent size = MeasureText("Score: 2300");
        const int x = (512 - size.Width) / 2;
        const int y = (576 - size.Height) / 2;
        const Box score = PixelsOf(LevelEndTextColour, y, y + size.Height);
        const Box level = PixelsOf(LevelEndTextColour, y - 50, y - 50 + size.Height);
        const Box more = PixelsOf(LevelEndTextColour, y + 100, y + 100 + size.Height);
        ASSERT_FALSE(score.Empty());
        ASSERT_FALSE(level.Empty());
        EXPECT_GE(score.left, x);
        EXPECT_LT(score.right, x + size.Width);
        EXPECT_GE(level.left, x) << "the level line shares the score line's x";
        EXPECT_LT(level.left, x + 10);
        EXPECT_EQ(more.Empty(), !won) << (won ? "won" : "game over");
        if (won) {
            EXPECT_GE(more.left, x - 25);
            EXPECT_LT(more.left, x - 15);
        }
        const Box green = PixelsOf(LevelEndTextColour);
        const Box red = PixelsOf(LevelEndShadowColour);
        EXPECT_EQ(red.right, green.right + 2) << "the shadow lies 2 px right";
        EXPECT_EQ(red.bottom, green.bottom + 2) << "and 2 px below";
        EXPECT_EQ(BackBufferSurface()->Image().pixel(0, 0) & 0xFFFFFF,
                  ProgramFolder::BoardColour & 0xFFFFFF)
            << "the board picture shows through";
        StartNewBoard();
    }
}

TEST_F(LevelEndFixture, AfterAWonLevelTheClickInTheFirstHalfSecondIsIgnored) {
    TG.Level = 4; // just raised from 3
    TG.Score = 2300;
    EndBoard(true);
    Frame(0.0);
    Frame(0.2, true);
    Frame(0.2);
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd) << "a click 0.2 s after the screen is ignored";
    EXPECT_EQ(TG.BoardClicked, false);
    Frame(0.2);
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd) << "and does not count later either";
    Frame(0.1, true);
    EXPECT_EQ(TG.GameState, PlayState::DropIn) << "the next click starts the next board";
    EXPECT_EQ(TG.Level, 4);
    EXPECT_EQ(TG.Score, 2300);
    EXPECT_EQ(TG.LevelComplete, false);
    EXPECT_EQ(TG.DropFrame, 0);
    EXPECT_FLOAT_EQ(TG.Clock, 50.0f);
    EXPECT_EQ(TG.ClockRunning, true);
    EXPECT_EQ(TG.Gems[0].YPos, -512) << "the gems of a fresh board drop in";
    EXPECT_EQ(HighScoreChecks, 0) << "no score check after a won level";
}

TEST_F(LevelEndFixture, GameOverChecksTheScoreOnceAndWaitsAnew) {
    EndBoard(false);
    Frame(0.0);
    Frame(0.3);
    EXPECT_EQ(HighScoreChecks, 0) << "the check comes after the half second";
    Frame(0.3);
    EXPECT_EQ(HighScoreChecks, 1);
    Frame(0.1, true);
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd) << "a game over stays on its screen";
    // The click shows the screen again, which waits its half second anew.
    Frame(0.1);
    Frame(0.3, true);
    Frame(0.1);
    EXPECT_EQ(TG.BoardClicked, false);
    for (int i = 0; i < 100; ++i) Frame(0.05, i % 7 == 0);
    EXPECT_EQ(HighScoreChecks, 1) << "once per game over";
    EXPECT_EQ(TG.GameState, PlayState::LevelEnd);

    // A new board clears the check for the next game over.
    NewGameReset();
    StartNewBoard();
    EndBoard(false);
    Frame(0.0);
    Frame(0.6);
    EXPECT_EQ(HighScoreChecks, 2);
}

// The half second of a game-over screen counts only while the player sees
// it: looking away before or after it was first shown stops the count.
TEST_F(LevelEndFixture, TheHalfSecondCountsOnlyWhileSeen) {
    auto looksBack = [] {
        PlayerLooksBack();
        LevelEndSeenAgain();
    };
    EndBoard(false);
    Frame(0.0);
    Frame(0.2);
    PlayerLooksAway();
    for (int i = 0; i < 50; ++i) Frame(0.1, i % 5 == 0);
    EXPECT_EQ(HighScoreChecks, 0) << "nothing happens while away";
    looksBack();
    Frame(0.2);
    EXPECT_EQ(HighScoreChecks, 0) << "0.4 s seen so far";
    Frame(0.2);
    EXPECT_EQ(HighScoreChecks, 1);

    // Away before the screen first shows: the whole half second comes after.
    NewGameReset();
    StartNewBoard();
    PlayerLooksAway();
    EndBoard(false);
    Frame(0.0);
    Frame(3.0);
    looksBack();
    Frame(0.4);
    EXPECT_EQ(HighScoreChecks, 1);
    Frame(0.2);
    EXPECT_EQ(HighScoreChecks, 2);
}

} // namespace
