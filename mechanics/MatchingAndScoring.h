// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Runs of three or more: finding them and everything a run does to the
// score, the chain, the level, the match counter and the clock.
#pragma once

#include "core/GameState.h"

#include <cstdint>

// Empties a list; it keeps its capacity.
void EmptyList(GemList& list);

// True when some row or column of the board holds a run of three.
bool MatchExists();

// Appends every gem of every run to the list, each gem once: row runs from
// the top row down, each left to right; then column runs from the left
// column, each top to bottom, without gems a row run already listed.
// Returns whether the list is then not empty.
bool FindMatches(GemList& list);

// Adds the bonus of a gem kind to the score.
void AddTypeBonus(int16_t kind);

// Score of a swap that made runs: 300 and the big sound for five gems or
// more in MatchList, otherwise 50.
void ApplySwapScore();

// A new selection starts a new chain.
void ResetChain();

// The two halves of the score of one clear: the kind bonus of the last gem
// listed in MatchList, and the chain bonus (one more clear in the chain).
void ApplyClearKindBonus();
void ApplyClearChainBonus();

// After a clear: the match counter, the time the clear gives, and the end of
// a Marathon game or of a won level.
void ProgressAfterClear();
