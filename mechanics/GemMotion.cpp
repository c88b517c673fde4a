#include "GemMotion.h"

#include "Frame.h"
#include "GameState.h"

void InstallMechanicsHandlers() {
    Hooks.StateHandler[Index(PlayState::Selected)] = SpinSelectedGem;
    Hooks.StateHandler[Index(PlayState::Swapping)] = AnimateSwap;
    Hooks.StateHandler[Index(PlayState::Clearing)] = AnimateClear;
    Hooks.StateHandler[Index(PlayState::Falling)] = AnimateFall;
    Hooks.StateHandler[Index(PlayState::Shaking)] = ShakeBoard;
    Hooks.StateHandler[Index(PlayState::Flying)] = AnimateExplosion;
}
