// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the gem-motion handlers share: their step sizes and frame counts,
// and the writes of the board, the animation counters and the play state.
// Included only by the handler files of mechanics/.
#pragma once

#include "core/GameState.h"

#include <cstdint>

namespace gem_motion {

constexpr int SwapStep = 4;    // pixels per frame
constexpr int SwapFrames = 16; // 64 / 4
constexpr int ShrinkPerFrame = 4;
constexpr int ClearFrames = 16;
constexpr int FallStep = 13; // pixels per frame
constexpr int FallCheckEvery = 4;
constexpr int ShakeFrames = 51;
constexpr int FlightFrames = 64;

inline int16_t I16(int v) {
    return static_cast<int16_t>(v);
}

inline BoardPart& B() {
    return MutableBoard();
}
inline AnimationPart& A() {
    return MutableAnimation();
}
inline void Enter(PlayState s) {
    MutablePlay().GameState = s;
}

inline void PutOnBoard(Gem& g) {
    BoardCell& cell = B().Board[g.XCoord][g.YCoord];
    cell.GemType = g.GemType;
    cell.GemIndex = g.GemID;
    cell.Record = &g;
}

} // namespace gem_motion
