// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Board queries: the type at a cell, the gem under a pixel of the board
// picture, and whether two gems stand side by side.
#pragma once

#include "core/BoardSetup.h" // GemTypeAt

#include <cstdint>

// GemIndex of the cell under pixel (px, py) of the 512 x 576 picture, or -1
// off the board. The outermost pixel line on every side counts as off.
int16_t GemAtPoint(float px, float py);

// True when gems a and b stand in horizontally or vertically neighbouring
// cells, by their own coordinates.
bool AreNeighbours(int16_t a, int16_t b);
