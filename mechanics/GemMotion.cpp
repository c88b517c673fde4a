#include "GemMotion.h"

#include "BoardSetup.h"
#include "Clock.h"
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

BoardPart& B() {
    return MutableBoard();
}
AnimationPart& A() {
    return MutableAnimation();
}
void Enter(PlayState s) {
    MutablePlay().GameState = s;
}

void PutOnBoard(CGem& g) {
    BoardCell& cell = B().Board[g.XCoord][g.YCoord];
    cell.GemType = g.GemType;
    cell.GemIndex = g.GemID;
    cell.Gem = &g;
}

} // namespace

// ---------------------------------------------------------------------------
// The selected gem spins through its 16 frames.

void SpinSelectedGem() {
    CGem& g = B().Gems[G.FirstGem];
    g.RotFrame = I16(g.RotFrame + 1);
    if (g.RotFrame > 15) g.RotFrame = 0;
}

void StopSpin(int16_t gem) {
    B().Gems[gem].RotFrame = 0;
}

// ---------------------------------------------------------------------------
// The swap and the swap back.

void SetSwapDirections(int16_t first, int16_t second) {
    CGem& a = B().Gems[first];
    CGem& b = B().Gems[second];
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
    SlideOneStep(B().Gems[G.FirstGem]);
    SlideOneStep(B().Gems[G.SecondGem]);
    A().SwapFrame = I16(A().SwapFrame + 1);
    if (A().SwapFrame < SwapFrames) return;

    A().SwapFrame = 0;
    CommitSwapped(B().Gems[G.FirstGem]);
    CommitSwapped(B().Gems[G.SecondGem]);

    if (A().SwapCount != 0) { // the slide back has landed
        A().SwapCount = 0;
        Enter(PlayState::Idle);
        return;
    }
    A().SwapCount = 2;
    if (MatchExists()) {
        A().SwapCount = 0;
        EmptyList(B().MatchList);
        FindMatches(B().MatchList);
        ApplySwapScore();
        Enter(PlayState::Clearing);
    } else {
        PlayEffect(EffectBadSwap);
        SetSwapDirections(G.FirstGem, G.SecondGem);
        Enter(PlayState::Swapping);
    }
}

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
        CGem& g = B().Gems[B().MatchList.Item(p)];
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
        CGem& g = B().Gems[B().MatchList.Item(p)];
        g.YPos = I16(-CellSize * EmptyCells(g.XCoord, 0, g.YCoord));
    }
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        CGem& g = B().Gems[B().MatchList.Item(p)];
        g.YDest = I16(EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
}

// Every gem above a hole, listed once by the nearest hole below it.
void CollectSurvivors() {
    EmptyList(B().FallList);
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        const CGem& hole = B().Gems[B().MatchList.Item(p)];
        for (int y = hole.YCoord - 1; y >= 0 && !CellEmpty(hole.XCoord, y); --y)
            B().FallList.Add(B().Board[hole.XCoord][y].GemIndex);
    }
    for (int p = 1; p <= B().FallList.Count(); ++p) {
        CGem& g = B().Gems[B().FallList.Item(p)];
        g.YDest = I16(g.YCoord + EmptyCells(g.XCoord, g.YCoord + 1, 7));
    }
    for (int p = 1; p <= B().MatchList.Count(); ++p) B().FallList.Add(B().MatchList.Item(p));
}

} // namespace

void AnimateClear() {
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        CGem& g = B().Gems[B().MatchList.Item(p)];
        g.ShrinkStep = I16(g.ShrinkStep + ShrinkPerFrame);
    }
    A().ClearFrame = I16(A().ClearFrame + 1);
    if (A().ClearFrame < ClearFrames) return;

    ApplyClearKindBonus();
    A().ClearFrame = 0;
    ApplyClearChainBonus();
    for (int p = 1; p <= B().MatchList.Count(); ++p) {
        const CGem& g = B().Gems[B().MatchList.Item(p)];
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

bool Landed(const CGem& g) {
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
        CGem& g = B().Gems[B().FallList.Item(p)];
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
        CGem& g = B().Gems[B().FallList.Item(p)];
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

// ---------------------------------------------------------------------------
// The shake: the board shakes for 51 frames, then every gem is launched.

namespace {

int Whole(float r, int n) {
    return static_cast<int>(r * static_cast<float>(n));
}

void JitterGem(CGem& g) {
    int dx, dy;
    if (Whole(CosmeticRnd(), 3000) > 1500) {
        dx = Whole(CosmeticRnd(), 3) + 2;
        dy = Whole(CosmeticRnd(), 3) + 2;
    } else {
        dx = 2 - Whole(CosmeticRnd(), 3);
        dy = 2 - Whole(CosmeticRnd(), 3);
    }
    g.XPos = I16(CellSize * g.XCoord + dx);
    g.YPos = I16(CellSize * g.YCoord + dy);
}

void LaunchGem(CGem& g) {
    if (Whole(CosmeticRnd(), 50) >= 25)
        g.Angle = CosmeticRnd() * 25.0f + 45.0f;
    else
        g.Angle = 180.0f - (CosmeticRnd() * 25.0f + 45.0f);
    g.XInitial = g.XPos;
    g.YInitial = g.YPos;
    g.Velocity = CosmeticRnd() * 20.0f + 10.0f;
}

} // namespace

void ShakeBoard() {
    for (CGem& g : B().Gems) JitterGem(g);
    A().ShakeFrame = I16(A().ShakeFrame + 1);
    if (A().ShakeFrame < ShakeFrames) return;

    A().ShakeFrame = 0;
    for (CGem& g : B().Gems) LaunchGem(g);
    PlayEffect(G.LevelUpSound ? EffectGameOverLevel : EffectExplode);
    Enter(PlayState::Flying);
}

// ---------------------------------------------------------------------------
// The flight: the gems fly off along their paths for 64 frames. The height is
// measured from the bottom of the picture, so the board is seen upside down.

namespace {

// Nearest whole number, halves to the even one.
int16_t RoundHalfEven(float v) {
    return I16(static_cast<int>(std::nearbyint(v)));
}

} // namespace

void AnimateExplosion() {
    const float t = static_cast<float>(A().FlightFrame);
    for (CGem& g : B().Gems) {
        const float a = g.Angle * std::numbers::pi_v<float> / 180.0f;
        const float dx = FlightX(t, a, g.Velocity);
        const float dy = FlightY(t, a, g.Velocity);
        g.XPos = RoundHalfEven(g.XInitial + dx);
        g.YPos = RoundHalfEven(PictureHeight - dy - g.YInitial);
    }
    A().FlightFrame = I16(A().FlightFrame + 1);
    if (A().FlightFrame < FlightFrames) return;

    A().FlightFrame = 0;
    if (G.LevelUpSound) {
        PlayEffect(EffectExcellent);
        MutableScore().LevelUpSound = false;
    } else {
        PlayEffect(EffectGameOver);
    }
    Enter(PlayState::LevelEnd);
}

// ---------------------------------------------------------------------------

void InstallMechanicsHandlers() {
    Hooks.StateHandler[Index(PlayState::Selected)] = SpinSelectedGem;
    Hooks.StateHandler[Index(PlayState::Swapping)] = AnimateSwap;
    Hooks.StateHandler[Index(PlayState::Clearing)] = AnimateClear;
    Hooks.StateHandler[Index(PlayState::Falling)] = AnimateFall;
    Hooks.StateHandler[Index(PlayState::Shaking)] = ShakeBoard;
    Hooks.StateHandler[Index(PlayState::Flying)] = AnimateExplosion;
}
