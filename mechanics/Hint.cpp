// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/Hint.h"

#include "core/GameState.h"
#include "core/MovePatterns.h"

int16_t FindHint() {
    const std::optional<BoardCellAt> shown = FirstMove();
    return shown ? G.Board[shown->x][shown->y].GemIndex : int16_t{-1};
}
