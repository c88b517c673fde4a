// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/GemMotion.h"

#include "core/GameState.h"
#include "mechanics/GemMotionSupport.h"
#include "mechanics/MatchingAndScoring.h"

using namespace gem_motion;

// ---------------------------------------------------------------------------
// The selected gem spins through its 16 frames.

void SpinSelectedGem() {
    Gem& g = B().Gems[G.FirstGem];
    g.RotFrame = I16(g.RotFrame + 1);
    // Frames run from 0 to 15, so 16 wraps to the first.
    if (g.RotFrame > 15) g.RotFrame = 0;
}

void StopSpin(int16_t gem) {
    B().Gems[gem].RotFrame = 0;
}

// ---------------------------------------------------------------------------
// The swap and the swap back.

void SetSwapDirections(int16_t first, int16_t second) {
    Gem& a = B().Gems[first];
    Gem& b = B().Gems[second];
    // Gems that share neither a column nor a row keep these zeros and would not move.
    a.XDirection = a.YDirection = 0;
    b.XDirection = b.YDirection = 0;
    if (a.XCoord == b.XCoord) {
        // With the first gem at row 3 and the second at row 4, the first gets 1 and the second -1.
        a.YDirection = a.YCoord > b.YCoord ? -1 : 1;
        b.YDirection = I16(-a.YDirection);
    } else if (a.YCoord == b.YCoord) {
        a.XDirection = a.XCoord > b.XCoord ? -1 : 1;
        b.XDirection = I16(-a.XDirection);
    }
}

namespace {

void SlideOneStep(Gem& g) {
    g.XPos = I16(g.XPos + SwapStep * g.XDirection);
    g.YPos = I16(g.YPos + SwapStep * g.YDirection);
}

void CommitSwapped(Gem& g) {
    // The directions are also the cell offsets, since the partner is one cell away.
    g.XCoord = I16(g.XCoord + g.XDirection);
    g.YCoord = I16(g.YCoord + g.YDirection);
    PutOnBoard(g);
}

} // namespace

void AnimateSwap() {
    SlideOneStep(B().Gems[G.FirstGem]);
    SlideOneStep(B().Gems[G.SecondGem]);
    A().SwapFrame = I16(A().SwapFrame + 1);
    // The state stays Swapping until SwapFrames steps are done, one per call.
    if (A().SwapFrame < SwapFrames) return;

    A().SwapFrame = 0;
    // Both gems must be in their new cells before MatchExists reads the board.
    CommitSwapped(B().Gems[G.FirstGem]);
    CommitSwapped(B().Gems[G.SecondGem]);

    if (A().SwapCount != 0) { // the slide back has landed
        A().SwapCount = 0;
        Enter(PlayState::Idle);
        return;
    }
    // A nonzero count marks the next slide as the way back, which ends in Idle without another
    // match test.
    A().SwapCount = 2;
    if (MatchExists()) {
        A().SwapCount = 0;
        // FindMatches appends, so the gems of the previous clear must go first.
        EmptyList(B().MatchList);
        FindMatches(B().MatchList);
        ApplySwapScore();
        Enter(PlayState::Clearing);
    } else {
        PlayEffect(EffectBadSwap);
        // The coordinates have been exchanged by now, so the same call gives the opposite
        // directions.
        SetSwapDirections(G.FirstGem, G.SecondGem);
        Enter(PlayState::Swapping);
    }
}
