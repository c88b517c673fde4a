// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/GemMotion.h"

#include "core/BoardSetup.h"
#include "core/Clock.h"
#include "core/GameState.h"
#include "mechanics/GemMotionSupport.h"
#include "mechanics/MatchingAndScoring.h"

using namespace gem_motion;

// ---------------------------------------------------------------------------
// The clear: the listed gems shrink away; then the clear is scored, the gems
// get new kinds and wait above their columns for the fall.

namespace {

bool CellEmpty(int x, int y) {
    return B().Board[x][y].GemType == -1;
}

// Empty cells of column x in rows from..to.
int EmptyCells(int x, int from, int to) {
    int n = 0;
    for (int y = from; y <= to; ++y) n += CellEmpty(x, y) ? 1 : 0;
    return n;
}

void GiveNewKinds() {
    int16_t previous = 0;
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        Gem& g = B().Gems[B().MatchList.Item(p)];
        g.ShrinkStep = 0;
        do {
            g.GemType = RandomGemKind();
        } while (g.GemType == previous);
        previous = g.GemType;
        g.SourceTop = I16(g.GemType * CellSize);
    }
}

void ParkNewGems() {
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        Gem& g = B().Gems[B().MatchList.Item(p)];
        g.YPos = I16(-CellSize * EmptyCells(g.XCoord, 0, g.YCoord));
    }
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        Gem& g = B().Gems[B().MatchList.Item(p)];
        g.YDest = I16(EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
}

// Every gem above a hole, listed once by the nearest hole below it.
void CollectSurvivors() {
    EmptyList(B().FallList);
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        const Gem& hole = B().Gems[B().MatchList.Item(p)];
        for (int y = hole.YCoord - 1; y >= 0 && !CellEmpty(hole.XCoord, y); --y)
            B().FallList.Add(B().Board[hole.XCoord][y].GemIndex);
    }
    for (int p = 1; p <= B().FallList.Count(); ++p) {
        Gem& g = B().Gems[B().FallList.Item(p)];
        g.YDest = I16(g.YCoord + EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
    for (int p = 1; p <= B().MatchList.Count(); ++p) B().FallList.Add(B().MatchList.Item(p));
}

} // namespace

void AnimateClear() {
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        Gem& g = B().Gems[B().MatchList.Item(p)];
        g.ShrinkStep = I16(g.ShrinkStep + ShrinkPerFrame);
    }
    A().ClearFrame = I16(A().ClearFrame + 1);
    if (A().ClearFrame < ClearFrames) return;

    ApplyClearKindBonus();
    A().ClearFrame = 0;
    ApplyClearChainBonus();
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        const Gem& g = B().Gems[B().MatchList.Item(p)];
        B().Board[g.XCoord][g.YCoord].GemType = -1;
    }
    GiveNewKinds();
    ParkNewGems();
    CollectSurvivors();
    Enter(PlayState::Falling);
    ProgressAfterClear();
}

// ---------------------------------------------------------------------------
// The fall: the gems above the holes and the new gems fall at 13 pixels per
// frame; every fourth frame checks whether all have landed.

namespace {

bool Landed(const Gem& g) {
    return g.YCoord == g.YDest && g.YPos == CellSize * g.YDest;
}

bool AllLanded() {
    for (int p = 1; p <= B().FallList.Count(); ++p)
        if (!Landed(B().Gems[B().FallList.Item(p)])) return false;
    return true;
}

} // namespace

void AnimateFall() {
    for (int p = 1; p <= B().FallList.Count(); ++p) {
        Gem& g = B().Gems[B().FallList.Item(p)];
        if (g.YPos < CellSize * g.YDest - 1) {
            g.YPos = I16(g.YPos + FallStep);
        } else {
            g.YPos = I16(CellSize * g.YDest);
            g.YCoord = g.YDest;
        }
    }
    A().FallFrame = I16(A().FallFrame + 1);
    if (A().FallFrame < FallCheckEvery) return;
    A().FallFrame = 0;
    if (!AllLanded()) return;

    PlayEffect(EffectGemDrop);
    for (int p = 1; p <= B().FallList.Count(); ++p) {
        Gem& g = B().Gems[B().FallList.Item(p)];
        g.YDest = 0;
        PutOnBoard(g);
    }
    EmptyList(B().MatchList);
    if (FindMatches(B().MatchList)) {
        Enter(PlayState::Clearing);
    } else if (MoveIsPossible()) {
        Enter(PlayState::Idle);
    } else {
        StopClock();
        Enter(PlayState::Shaking);
    }
}
