// The play-state handlers of the gem mechanics, one call per frame each:
// the spin of the selected gem (state 3), the swap (4), the clearing (5), the
// fall (6), the shake (7) and the flight of the gems (8).
#pragma once

#include <cstdint>

void SpinSelectedGem();

// Points the two gems at each other's cell (unit steps -1, 0, +1).
void SetSwapDirections(int16_t first, int16_t second);

void AnimateSwap();
void AnimateClear();
void AnimateFall();
void ShakeBoard();
void AnimateExplosion();

// Puts the handlers above into Hooks.StateHandler[3..8].
void InstallMechanicsHandlers();
