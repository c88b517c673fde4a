// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Write access to the whole game state at once, for tests, benchmarks and
// fuzzers that set up a position by hand. The program never includes it: in
// the program each part is written only by its owners (see GameState.h).
#pragma once

#include "core/GameState.h"

inline GameVars& TG = game_storage::Game;

#include <ostream>

// Every play state, for tables that try each.
inline constexpr PlayState AllPlayStates[] = {
    PlayState::Loading,  PlayState::Idle,     PlayState::DropIn,  PlayState::Selected,
    PlayState::Swapping, PlayState::Clearing, PlayState::Falling, PlayState::Shaking,
    PlayState::Flying,   PlayState::LevelEnd};

inline std::ostream& operator<<(std::ostream& out, PlayState s) {
    return out << PlayStateName(s);
}
