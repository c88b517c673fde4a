// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The hint: finds a gem that a swap can move into or out of a run.
#pragma once

#include <cstdint>

// GemIndex of the gem a possible move displaces, found in the same order as
// the possible-move test (row pass, then column pass); -1 when the board
// holds no move.
int16_t FindHint();
