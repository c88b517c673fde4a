// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The play-state handlers of the gem mechanics, one call per frame each:
// the spin of the selected gem and the swap (Swap.cpp), the clearing and the
// fall (ClearAndFall.cpp), the shake and the flight of the gems at the end
// of a board (EndOfBoard.cpp).
#pragma once

#include <cstdint>

void SpinSelectedGem();

// The gem stops spinning and shows its first frame.
void StopSpin(int16_t gem);

// Points the two gems at each other's cell (unit steps -1, 0, +1).
void SetSwapDirections(int16_t first, int16_t second);

void AnimateSwap();
void AnimateClear();
void AnimateFall();
void ShakeBoard();
void AnimateExplosion();

// Puts the handlers above into the frame's handler table.
void InstallMechanicsHandlers();
