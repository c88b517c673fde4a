// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/GemMotion.h"

#include "core/Frame.h"
#include "core/GameState.h"

// Fills the handler table, indexed by play state, for six states from the selected gem's spin to
// the final flight. Entries for other states, such as Idle and LevelEnd, stay untouched.
void InstallMechanicsHandlers() {
    CoreUp.StateHandler[Index(PlayState::Selected)] = SpinSelectedGem;
    CoreUp.StateHandler[Index(PlayState::Swapping)] = AnimateSwap;
    CoreUp.StateHandler[Index(PlayState::Clearing)] = AnimateClear;
    CoreUp.StateHandler[Index(PlayState::Falling)] = AnimateFall;
    CoreUp.StateHandler[Index(PlayState::Shaking)] = ShakeBoard;
    CoreUp.StateHandler[Index(PlayState::Flying)] = AnimateExplosion;
}
