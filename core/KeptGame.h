// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The unfinished game of a mode, kept between runs: everything that decides
// how play goes on (the board, score, level, matches, the clock, the pause and
// where the two random streams stand), as plain data, and its small text form
// with a version and a checksum. Taken from the game when a move has settled
// or a level was won, written by the app, and put back into the game when the
// player goes on with it, so that play then is exactly what it would have
// been had the program never stopped. No Qt and no files here.
#pragma once

#include "platform/interfaces/PlatformServices.h"

#include <cstdint>
#include <optional>
#include <string>

struct KeptGame {
    // Settled: a board at rest between moves. NextBoard: a level was just
    // won; going on makes the next level's board, as the click after the
    // level-won screen would have.
    enum class Stage { Settled, NextBoard };
    Stage stage = Stage::Settled;
    int32_t mode = 0;
    // Per cell (Board[x][y]) its gem's kind and the number of its gem record:
    // the records' order decides which new gem a refill draws first.
    int16_t kinds[8][8] = {};
    int16_t gems[8][8] = {};
    double score = 0;
    int16_t level = 1;
    int16_t matchesMade = 0;
    float clock = 0;
    float clockMax = 0;
    bool clockRunning = false;
    float timeBonus = 0;
    // How long before the keeping the clock took its last step and the last
    // warning beep sounded (the time stamps of a monotonic clock mean nothing
    // to the next run); at most AgeLimit.
    double sinceClockStep = 0;
    double sinceBeep = 0;
    bool paused = false;
    platform::StreamPosition gameStream;
    platform::StreamPosition cosmeticStream;
};

// The largest age kept and the most numbers a stream may have drawn: a real
// game draws a few hundred a board; going on skips them all again.
constexpr double KeptAgeLimit = 60.0;
constexpr uint64_t KeptStreamLimit = uint64_t{1} << 24;
// A kept game's text is far smaller than this; anything larger is refused
// unread.
constexpr size_t KeptGameCap = 4096;

// The game as it stands now (its mode, board, score and clock), at a stage.
KeptGame KeepGame(KeptGame::Stage stage);

// Whether the game now stands where a kept game is taken: a board at rest
// between moves (idle or one gem picked) or a level just won.
bool GameCanBeKept();

// Puts a kept game into the game: the mode, the board at rest (or the next
// level's new board dropping in), score, level, clock, and the streams. A game
// with a running clock goes on paused, so that no second runs before the
// player is back.
void GoOnWith(const KeptGame& kept);

// The text form and its reading. Reading refuses anything but the exact text
// KeptGameText writes for a possible game: why in *problem.
std::string KeptGameText(const KeptGame& kept);
std::optional<KeptGame> ReadKeptGame(const std::string& text, std::string* problem);
