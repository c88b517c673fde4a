// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/BoardQueries.h"

#include "core/GameState.h"

#include <cmath>

int16_t GemAtPoint(float px, float py) {
    // Written as "inside" so that a position that is not a number is off too.
    const bool inside = px > 0.0f && px < BoardPixels - 1 && py > 0.0f && py < BoardPixels - 1;
    if (!inside) return -1;
    const int x = static_cast<int>(std::floor(px / CellSize));
    const int y = static_cast<int>(std::floor(py / CellSize));
    return G.Board[x][y].GemIndex;
}

bool AreNeighbours(int16_t a, int16_t b) {
    const Gem& p = G.Gems[a];
    const Gem& q = G.Gems[b];
    if (p.YCoord == q.YCoord && std::abs(p.XCoord - q.XCoord) == 1) return true;
    if (p.XCoord == q.XCoord && std::abs(p.YCoord - q.YCoord) == 1) return true;
    return false;
}
