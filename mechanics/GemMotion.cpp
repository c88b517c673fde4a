#include "GemMotion.h"

#include "BoardSetup.h"
#include "Frame.h"
#include "GameState.h"
#include "MatchingAndScoring.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int CellSize = 64;
constexpr int SwapStep = 4;    // pixels per frame
constexpr int SwapFrames = 16; // 64 / 4
constexpr int ShrinkPerFrame = 4;
constexpr int ClearFrames = 16;
constexpr int FallStep = 13; // pixels per frame
constexpr int FallCheckEvery = 4;
constexpr int ShakeFrames = 51;
constexpr int FlightFrames = 64;
constexpr float PictureHeight = 576.0f;

int16_t I16(int v) {
    return static_cast<int16_t>(v);
}

void PutOnBoard(CGem& g) {
    BoardCell& cell = G.Board[g.XCoord][g.YCoord];
    cell.GemType = g.GemType;
    cell.GemIndex = g.GemID;
    cell.Gem = &g;
}

} // namespace

// ---------------------------------------------------------------------------
// State 3: the selected gem spins through its 16 frames.

void SpinSelectedGem() {
    CGem& g = G.Gems[G.FirstGem];
    g.RotFrame = I16(g.RotFrame + 1);
    if (g.RotFrame > 15) g.RotFrame = 0;
}

// ---------------------------------------------------------------------------
// State 4: the swap and the swap back.

void SetSwapDirections(int16_t first, int16_t second) {
    CGem& a = G.Gems[first];
    CGem& b = G.Gems[second];
    a.XDirection = a.YDirection = 0;
    b.XDirection = b.YDirection = 0;
    if (a.XCoord == b.XCoord) {
        a.YDirection = a.YCoord > b.YCoord ? -1 : 1;
        b.YDirection = I16(-a.YDirection);
    } else if (a.YCoord == b.YCoord) {
        a.XDirection = a.XCoord > b.XCoord ? -1 : 1;
        b.XDirection = I16(-a.XDirection);
    }
}

namespace {

void SlideOneStep(CGem& g) {
    g.XPos = I16(g.XPos + SwapStep * g.XDirection);
    g.YPos = I16(g.YPos + SwapStep * g.YDirection);
}

void CommitSwapped(CGem& g) {
    g.XCoord = I16(g.XCoord + g.XDirection);
    g.YCoord = I16(g.YCoord + g.YDirection);
    PutOnBoard(g);
}

} // namespace

void AnimateSwap() {
    SlideOneStep(G.Gems[G.FirstGem]);
    SlideOneStep(G.Gems[G.SecondGem]);
    G.SwapFrame = I16(G.SwapFrame + 1);
    if (G.SwapFrame < SwapFrames) return;

    G.SwapFrame = 0;
    CommitSwapped(G.Gems[G.FirstGem]);
    CommitSwapped(G.Gems[G.SecondGem]);

    if (G.SwapCount != 0) { // the slide back has landed
        G.SwapCount = 0;
        G.GameState = StateIdle;
        return;
    }
    G.SwapCount = 2;
    if (MatchExists()) {
        G.SwapCount = 0;
        EmptyList(G.MatchList);
        FindMatches(G.MatchList);
        ApplySwapScore();
        G.GameState = StateClearing;
    } else {
        PlayEffect(EffectBadSwap);
        SetSwapDirections(G.FirstGem, G.SecondGem);
        G.GameState = StateSwapping;
    }
}

// ---------------------------------------------------------------------------
// State 5: the listed gems shrink away; then the clear is scored, the gems
// get new kinds and wait above their columns for the fall.

namespace {

bool CellEmpty(int x, int y) {
    return G.Board[x][y].GemType == -1;
}

// Empty cells of column x in rows from..to.
int EmptyCells(int x, int from, int to) {
    int n = 0;
    for (int y = from; y <= to; ++y) n += CellEmpty(x, y) ? 1 : 0;
    return n;
}

int16_t RandomKind() {
    return I16(static_cast<int>(Rnd() * static_cast<float>(G.NumGemTypes)));
}

void GiveNewKinds() {
    int16_t previous = 0;
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        CGem& g = G.Gems[G.MatchList.Item(p)];
        Randomize();
        g.ShrinkStep = 0;
        do {
            g.GemType = RandomKind();
        } while (g.GemType == previous);
        previous = g.GemType;
        g.SourceTop = I16(g.GemType * CellSize);
    }
}

void ParkNewGems() {
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        CGem& g = G.Gems[G.MatchList.Item(p)];
        g.YPos = I16(-CellSize * EmptyCells(g.XCoord, 0, g.YCoord));
    }
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        CGem& g = G.Gems[G.MatchList.Item(p)];
        g.YDest = I16(EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
}

// Every gem above a hole, listed once by the nearest hole below it.
void CollectSurvivors() {
    EmptyList(G.FallList);
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        const CGem& hole = G.Gems[G.MatchList.Item(p)];
        for (int y = hole.YCoord - 1; y >= 0 && !CellEmpty(hole.XCoord, y); --y)
            G.FallList.Add(G.Board[hole.XCoord][y].GemIndex);
    }
    for (int p = 1; p <= G.FallList.Count(); ++p) {
        CGem& g = G.Gems[G.FallList.Item(p)];
        g.YDest = I16(g.YCoord + EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
    for (int p = 1; p <= G.MatchList.Count(); ++p) G.FallList.Add(G.MatchList.Item(p));
}

} // namespace

void AnimateClear() {
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        CGem& g = G.Gems[G.MatchList.Item(p)];
        g.ShrinkStep = I16(g.ShrinkStep + ShrinkPerFrame);
    }
    G.ClearFrame = I16(G.ClearFrame + 1);
    if (G.ClearFrame < ClearFrames) return;

    ApplyClearKindBonus();
    G.ClearFrame = 0;
    ApplyClearChainBonus();
    for (int p = 1; p <= G.MatchList.Count(); ++p) {
        const CGem& g = G.Gems[G.MatchList.Item(p)];
        G.Board[g.XCoord][g.YCoord].GemType = -1;
    }
    GiveNewKinds();
    ParkNewGems();
    CollectSurvivors();
    G.GameState = StateFalling;
    ProgressAfterClear();
}

// ---------------------------------------------------------------------------
// State 6: the gems above the holes and the new gems fall at 13 pixels per
// frame; every fourth frame checks whether all have landed.

namespace {

bool Landed(const CGem& g) {
    return g.YCoord == g.YDest && g.YPos == CellSize * g.YDest;
}

bool AllLanded() {
    for (int p = 1; p <= G.FallList.Count(); ++p)
        if (!Landed(G.Gems[G.FallList.Item(p)])) return false;
    return true;
}

} // namespace

void AnimateFall() {
    for (int p = 1; p <= G.FallList.Count(); ++p) {
        CGem& g = G.Gems[G.FallList.Item(p)];
        if (g.YPos < CellSize * g.YDest - 1) {
            g.YPos = I16(g.YPos + FallStep);
        } else {
            g.YPos = I16(CellSize * g.YDest);
            g.YCoord = g.YDest;
        }
    }
    G.FallFrame = I16(G.FallFrame + 1);
    if (G.FallFrame < FallCheckEvery) return;
    G.FallFrame = 0;
    if (!AllLanded()) return;

    PlayEffect(EffectGemDrop);
    for (int p = 1; p <= G.FallList.Count(); ++p) {
        CGem& g = G.Gems[G.FallList.Item(p)];
        g.YDest = 0;
        PutOnBoard(g);
    }
    EmptyList(G.MatchList);
    if (FindMatches(G.MatchList)) {
        G.GameState = StateClearing;
    } else if (MoveIsPossible()) {
        G.GameState = StateIdle;
    } else {
        G.ClockRunning = False;
        G.GameState = StateShaking;
    }
}

// ---------------------------------------------------------------------------
// State 7: the board shakes for 51 frames, then every gem is launched.

namespace {

int Whole(float r, int n) {
    return static_cast<int>(r * static_cast<float>(n));
}

void JitterGem(CGem& g) {
    int dx, dy;
    if (Whole(Rnd(), 3000) > 1500) {
        dx = Whole(Rnd(), 3) + 2;
        dy = Whole(Rnd(), 3) + 2;
    } else {
        dx = 2 - Whole(Rnd(), 3);
        dy = 2 - Whole(Rnd(), 3);
    }
    g.XPos = I16(CellSize * g.XCoord + dx);
    g.YPos = I16(CellSize * g.YCoord + dy);
}

void LaunchGem(CGem& g) {
    Randomize();
    if (Whole(Rnd(), 50) >= 25)
        g.Angle = Rnd() * 25.0f + 45.0f;
    else
        g.Angle = 180.0f - (Rnd() * 25.0f + 45.0f);
    g.XInitial = g.XPos;
    g.YInitial = g.YPos;
    g.Velocity = Rnd() * 20.0f + 10.0f;
}

} // namespace

void ShakeBoard() {
    Randomize();
    for (CGem& g : G.Gems) JitterGem(g);
    G.ShakeFrame = I16(G.ShakeFrame + 1);
    if (G.ShakeFrame < ShakeFrames) return;

    G.ShakeFrame = 0;
    for (CGem& g : G.Gems) LaunchGem(g);
    PlayEffect(G.LevelUpSound ? EffectGameOverLevel : EffectExplode);
    G.GameState = StateFlying;
}

// ---------------------------------------------------------------------------
// State 8: the gems fly off along their paths for 64 frames. The height is
// measured from the bottom of the picture, so the board is seen upside down.

namespace {

// Nearest whole number, halves to the even one.
int16_t RoundHalfEven(float v) {
    return I16(static_cast<int>(std::nearbyint(v)));
}

} // namespace

void AnimateExplosion() {
    const float t = static_cast<float>(G.FlightFrame);
    for (CGem& g : G.Gems) {
        const float a = g.Angle * std::numbers::pi_v<float> / 180.0f;
        const float dx = FlightX(t, a, g.Velocity);
        const float dy = FlightY(t, a, g.Velocity);
        g.XPos = RoundHalfEven(g.XInitial + dx);
        g.YPos = RoundHalfEven(PictureHeight - dy - g.YInitial);
    }
    G.FlightFrame = I16(G.FlightFrame + 1);
    if (G.FlightFrame < FlightFrames) return;

    G.FlightFrame = 0;
    if (G.LevelUpSound) {
        PlayEffect(EffectExcellent);
        G.LevelUpSound = False;
    } else {
        PlayEffect(EffectGameOver);
    }
    G.GameState = StateLevelEnd;
}

// ---------------------------------------------------------------------------

void InstallMechanicsHandlers() {
    Hooks.StateHandler[StateSelected] = SpinSelectedGem;
    Hooks.StateHandler[StateSwapping] = AnimateSwap;
    Hooks.StateHandler[StateClearing] = AnimateClear;
    Hooks.StateHandler[StateFalling] = AnimateFall;
    Hooks.StateHandler[StateShaking] = ShakeBoard;
    Hooks.StateHandler[StateFlying] = AnimateExplosion;
}
