// The level-won and game-over screen (state 9). The frame calls ShowLevelEnd
// every frame while the screen is up; its waits are checks of the time and of
// BoardClicked, never loops of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Time after the screen is shown in which clicks do not count.
constexpr double LevelEndIgnoreClicks = 0.5;

// Colours of the screen's texts and their shadows (0xRRGGBB).
constexpr uint32_t LevelEndTextColour = 0x00F000;
constexpr uint32_t LevelEndShadowColour = 0xC80000;

// Runs the score check of a finished game. The main window wires it to the
// high-score tables; tests count the calls.
extern void (*LevelEndHighScoreCheck)();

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

// The state-9 handler: draws the screen into the back buffer; after half a
// second runs the score check once per game over; then a click continues
// after a won level (next board, score kept) or shows the game-over screen
// again.
void ShowLevelEnd();

// Makes a new board and starts play on it: used by New Game and by the
// click that continues after a won level.
void StartNewBoard();
