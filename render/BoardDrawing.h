// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Drawing the 64 gems and the selection target into the back buffer.
#pragma once

#include <cstdint>

// Every gem at its pixel position, row by row, cut to the back buffer, and
// the keyboard cursor over them while it is shown.
void DrawBoard();
// As DrawBoard, each gem scaled into its square inset by its ShrinkStep.
void DrawBoardShrinking();
// The selection target on gem number gem (0..63), animated while the gem is selected.
void DrawTarget(int16_t gem);
