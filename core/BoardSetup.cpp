#include "BoardSetup.h"

#include "GameState.h"

int16_t GemTypeAt(int16_t x, int16_t y) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return -1;
    return G.Board[x][y].GemType;
}

int16_t GemTypesForLevel(int16_t level) {
    if (level <= 5) return 4;
    if (level <= 10) return 5;
    if (level <= 17) return 6;
    if (level <= 25) return 7;
    return 8;
}

namespace {

int16_t RandomType() {
    return static_cast<int16_t>(Rnd() * static_cast<float>(G.NumGemTypes));
}

void ResetBoardCounters() {
    G.SelectCount = 0;
    G.SwapFrame = 0;
    G.ClearFrame = 0;
    G.FallFrame = 0;
    G.ShakeFrame = 0;
    G.FlightFrame = 0;
    G.DropFrame = 0;
    G.TargetFrame = 0;
    G.ComboCount = 0;
    G.SwapCount = 0;
    G.TargetTick = 0;
    G.HighScoreChecked = False;
}

void SetClockForMode() {
    G.ClockMax = 50.0f;
    switch (G.GameMode) {
    case ModeNormal:
        G.Clock = G.Level <= 5 ? 50.0f : 21.0f;
        G.ClockRunning = True;
        break;
    case ModeFrantic:
        G.Clock = 10.0f;
        G.ClockMax = 10.0f;
        G.ClockRunning = True;
        break;
    case ModeRelaxed:
        G.ClockRunning = False;
        break;
    case ModeMarathon:
        G.Clock = 180.0f;
        G.ClockMax = 180.0f;
        G.ClockRunning = True;
        G.Level = 18;
        break;
    default:
        break;
    }
}

void FillRandomly() {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            G.Board[x][y].GemType = RandomType();
            G.Board[x][y].GemIndex = static_cast<int16_t>(8 * y + x);
        }
}

// One scan of a line for runs of three: the third equal cell gets a new type.
template <typename CellAt> bool BreakRunsInLine(CellAt cell) {
    bool changed = false;
    int16_t previous = 0;
    int count = 0;
    for (int16_t i = 0; i < 8; ++i) {
        int16_t& type = cell(i);
        if (type == previous) {
            if (++count == 3) {
                changed = true;
                const int16_t old = type;
                do {
                    type = RandomType();
                } while (type == old);
                count = 1;
                previous = type;
            }
        } else {
            count = 1;
            previous = type;
        }
    }
    return changed;
}

bool BreakRuns() {
    bool changed = false;
    for (int16_t y = 0; y < 8; ++y)
        changed |= BreakRunsInLine([y](int16_t x) -> int16_t& { return G.Board[x][y].GemType; });
    for (int16_t x = 0; x < 8; ++x)
        changed |= BreakRunsInLine([x](int16_t y) -> int16_t& { return G.Board[x][y].GemType; });
    return changed;
}

void PlaceGems() {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            const int16_t i = static_cast<int16_t>(8 * y + x);
            CGem& g = G.Gems[i];
            g = CGem{};
            g.GemID = i;
            g.GemType = G.Board[x][y].GemType;
            g.SourceTop = static_cast<int16_t>(g.GemType * 64);
            g.XCoord = x;
            g.YCoord = y;
            g.XPos = static_cast<int16_t>(64 * x);
            g.YPos = static_cast<int16_t>(64 * y - 512);
            g.Speed = y;
            G.Board[x][y].Gem = &g;
        }
}

} // namespace

void NewBoard() {
    ResetBoardCounters();
    SetClockForMode();
    G.NumGemTypes = GemTypesForLevel(G.Level);
    Randomize();
    FillRandomly();
    for (;;) {
        const bool changed = BreakRuns();
        if (!changed && MoveIsPossible()) break;
        // A fill with no run and no move would never change again: draw it
        // anew so that the set-up ends.
        if (!changed) FillRandomly();
    }
    PlaceGems();
}

void NewGameReset() {
    G.Score = 0;
    G.MatchesMade = 0;
    G.Level = 1;
    G.LevelComplete = False;
}

void DropInGems() {
    bool falling = false;
    for (CGem& g : G.Gems) {
        const int target = g.YCoord * 64;
        if (g.YPos < target) {
            g.YPos = static_cast<int16_t>(g.YPos + g.Speed + 13);
        } else {
            g.Speed = 0;
            g.YPos = static_cast<int16_t>(target);
        }
    }
    if (++G.DropFrame > 32) {
        G.DropFrame = 0;
        for (const CGem& g : G.Gems) falling |= g.YPos < g.YCoord * 64;
        if (!falling) G.GameState = StateIdle;
    }
}

namespace {

// The four patterns of one anchor; T reads the type at an offset along the
// line (d) and across it (a).
template <typename TypeAt> bool AnchorHasMove(TypeAt T) {
    const int16_t t = T(0, 0);
    if (T(2, 0) == t && T(3, 0) == t) return true;
    if (T(1, 0) == t && (T(2, -1) == t || T(2, 1) == t || T(3, 0) == t)) return true;
    if (T(1, -1) == t && (T(2, -1) == t || T(2, 0) == t)) return true;
    if (T(1, 1) == t && (T(2, 1) == t || T(2, 0) == t)) return true;
    return false;
}

} // namespace

bool MoveIsPossible() {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x <= 5; ++x)
            if (AnchorHasMove([x, y](int d, int a) {
                    return GemTypeAt(static_cast<int16_t>(x + d), static_cast<int16_t>(y + a));
                }))
                return true;
    for (int16_t x = 0; x < 8; ++x)
        for (int16_t y = 0; y <= 5; ++y)
            if (AnchorHasMove([x, y](int d, int a) {
                    return GemTypeAt(static_cast<int16_t>(x + a), static_cast<int16_t>(y + d));
                }))
                return true;
    return false;
}
