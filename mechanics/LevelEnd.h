// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The rules of the level-won and game-over screen. The frame runs the
// screen's handler every frame while it is up; its waits are checks of the
// time and of the board click, never loops of their own. The screen itself
// is drawn by the window layer (app/LevelEndScreen); the score check of a
// finished game is MechanicsUp.CheckHighScore.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Time after the screen is shown in which clicks do not count.
constexpr double LevelEndIgnoreClicks = 0.5;

// One line of the screen, at its top-left corner (the shadow is drawn 2 px
// right of and below it).
struct LevelEndLine {
    int32_t X = 0;
    int32_t Y = 0;
    std::string Text;
};

// The lines of the screen, placed from the measured size of the score line.
std::vector<LevelEndLine> LevelEndLines(const std::string& scoreText, int scoreWidth,
                                        int scoreHeight);

// One frame of the screen's rules: after half a second runs the score check
// once per game over; then a click continues after a won level (next board,
// score kept) or shows the game-over screen again.
void LevelEndStep();

// Makes a new board and starts play on it: used by New Game and by the
// click that continues after a won level.
void StartNewBoard();

// The player has looked back (after PlayerLooksBack): the level-end screen's
// half second counts only the time it was seen.
void LevelEndSeenAgain();
