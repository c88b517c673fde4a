// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Making a new board, the drop-in of its gems, and the possible-move test.
#pragma once

#include <cstdint>

// Type at (x, y), or -1 off the board.
int16_t GemTypeAt(int16_t x, int16_t y);

int16_t GemTypesForLevel(int16_t level);

// A kind for a new gem, 0 .. NumGemTypes - 1, from the game stream.
int16_t RandomGemKind();

// Resets the per-board counters, sets the clock for the mode, fills the board
// without runs and with at least one move, and parks every gem one board
// height above its square.
void NewBoard();

// A new game: the game stream is seeded, and score, matches, level and
// completion go back to a new game's values.
void NewGameReset();

// The drop-in handler: the gems of a new board drop into place.
void DropInGems();

// Empties the work lists and every gem record and cell reference (at
// shut-down, once the drawing objects are gone).
void ClearBoard();

// True when some swap of two neighbours makes a run of three.
bool MoveIsPossible();
