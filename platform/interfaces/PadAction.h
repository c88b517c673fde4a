// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What a gamepad's buttons and stick ask of the game, named for the keys
// they stand for: the four cursor moves, pick (Space), drop the selection,
// hint (F3) and pause (F4).
#pragma once

enum class PadAction { Left, Right, Up, Down, Pick, Drop, Hint, Pause };
