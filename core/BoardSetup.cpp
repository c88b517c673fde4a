// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardSetup.h"

#include "core/Clock.h"
#include "core/GameState.h"
#include "core/MovePatterns.h"

namespace {
BoardPart& B() {
    return MutableBoard();
}
} // namespace

// Off the board the answer is -1, so the move patterns can probe past the edges without checks of
// their own.
int16_t GemTypeAt(int16_t x, int16_t y) {
    if (x < 0 || x > 7 || y < 0 || y > 7) return -1;
    return G.Board[x][y].GemType;
}

int16_t RandomGemKind() {
    // The cast drops the fraction: with 4 kinds, a draw of 0.8 gives 3.2 and so kind 3.
    // NumGemTypes must be set before this is called.
    return static_cast<int16_t>(Rnd() * static_cast<float>(G.NumGemTypes));
}

int16_t GemTypesForLevel(int16_t level) {
    if (level <= 5) return 4;
    if (level <= 10) return 5;
    if (level <= 17) return 6;
    if (level <= 25) return 7;
    return 8;
}

namespace {

void ResetBoardCounters() {
    MutableInput().SelectCount = 0;
    // Assigning a fresh part also puts DropFrame back to its default, so DropInGems starts its
    // count anew for the new board.
    MutableAnimation() = AnimationPart{};
    MutableScore().ComboCount = 0;
    MutableScore().HighScoreChecked = false;
}

void SetClockForMode() {
    // Marathon replaces the level, even the 1 set by NewGameReset. This must come before the clock
    // and the number of gem kinds are derived from G.Level.
    if (G.GameMode == ModeMarathon) MutableScore().Level = MarathonLevel;
    SetClockForNewBoard(G.GameMode, G.Level);
}

void FillRandomly() {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            B().Board[x][y].GemType = RandomGemKind();
            // Cells are numbered row by row, the numbering PlaceGems uses for Gems: x 3, y 2 is
            // 19.
            B().Board[x][y].GemIndex = static_cast<int16_t>(8 * y + x);
        }
}

// One scan of a line for runs of three: the third equal cell gets a new type.
template <typename CellAt> bool BreakRunsInLine(CellAt cell) {
    bool changed = false;
    // Starting at kind 0 with a count of 0 is harmless: a first cell of kind 0 raises the count to
    // 1, just as any other kind does.
    int16_t previous = 0;
    int count = 0;
    for (int16_t i = 0; i < 8; ++i) {
        int16_t& type = cell(i);
        if (type == previous) {
            if (++count == 3) {
                changed = true;
                const int16_t old = type;
                // Draws until the kind differs, which needs at least two kinds in play;
                // GemTypesForLevel gives no fewer than 4.
                do {
                    type = RandomGemKind();
                } while (type == old);
                // The new gem starts a run of its own. In 2 2 2 2 the third may become 1; the
                // fourth then counts as 1 again, and the line is done in one scan.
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

// A change in the column pass can make a new run in a row already scanned, so true means "scan
// again", not "now free of runs". NewBoard repeats it until it returns false.
bool BreakRuns() {
    bool changed = false;
    for (int16_t y = 0; y < 8; ++y)
        changed |= BreakRunsInLine([y](int16_t x) -> int16_t& { return B().Board[x][y].GemType; });
    for (int16_t x = 0; x < 8; ++x)
        changed |= BreakRunsInLine([x](int16_t y) -> int16_t& { return B().Board[x][y].GemType; });
    return changed;
}

void PlaceGems() {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            const int16_t i = static_cast<int16_t>(8 * y + x);
            Gem& g = B().Gems[i];
            g = Gem{};
            g.GemID = i;
            g.GemType = G.Board[x][y].GemType;
            g.SourceTop = static_cast<int16_t>(g.GemType * CellSize);
            g.XCoord = x;
            g.YCoord = y;
            g.XPos = static_cast<int16_t>(CellSize * x);
            // Each gem starts a full board height above its cell, and DropInGems brings it down.
            g.YPos = static_cast<int16_t>(CellSize * y - BoardPixels);
            // The row number serves as extra fall speed, so lower rows land first and the rows
            // spread out as they fall.
            g.Speed = y;
            // The cell points into the Gems array itself, so a gem's record must stay at its index
            // while the board is in use.
            B().Board[x][y].Record = &g;
        }
}

} // namespace

// The order matters: the mode may change the level, the level sets the number of kinds, and the
// fill draws from that number. Gems are placed last, when the kinds no longer change.
void NewBoard() {
    ResetBoardCounters();
    SetClockForMode();
    MutableScore().NumGemTypes = GemTypesForLevel(G.Level);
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

// Resets the score and level only; the board keeps its old gems until NewBoard is called.
void NewGameReset() {
    SeedGameStream();
    ScorePart& s = MutableScore();
    s.Score = 0;
    s.MatchesMade = 0;
    s.Level = 1;
    s.LevelComplete = false;
}

void ClearBoard() {
    BoardPart& b = B();
    b.MatchList.Clear();
    b.FallList.Clear();
    // The cells drop their pointers to the gem records, but their GemType values stay, so
    // GemTypeAt still reads the old kinds.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.Board[x][y].Record = nullptr;
    for (Gem& gem : b.Gems) gem = Gem{};
}

void DropInGems() {
    bool falling = false;
    for (Gem& g : B().Gems) {
        const int target = g.YCoord * CellSize;
        if (g.YPos < target) {
            // Row 0 moves 13 pixels a call and row 7 moves 20. A step may overshoot the target;
            // the next call then sets the gem exactly on its cell.
            g.YPos = static_cast<int16_t>(g.YPos + g.Speed + 13);
        } else {
            g.Speed = 0;
            g.YPos = static_cast<int16_t>(target);
        }
    }
    AnimationPart& a = MutableAnimation();
    // Landing is checked only on every 33rd call, after which the count starts again. If a gem is
    // still above its cell, play stays closed for another 33 calls.
    if (++a.DropFrame > 32) {
        a.DropFrame = 0;
        for (const Gem& g : G.Gems) falling |= g.YPos < g.YCoord * CellSize;
        if (!falling) MutablePlay().GameState = PlayState::Idle;
    }
}

bool MoveIsPossible() {
    return FirstMove().has_value();
}

namespace {

// Whether the pattern holds at the anchor; cell(d, a) reads the kind at an
// offset along and across the line.
template <typename KindAt> bool Holds(const MovePattern& p, KindAt cell) {
    // The anchor's kind must recur in both of the pattern's other cells. A cell off the board
    // reads -1, which matches no gem on the board.
    const int16_t t = cell(0, 0);
    return cell(p.same[0].along, p.same[0].across) == t &&
           cell(p.same[1].along, p.same[1].across) == t;
}

template <typename KindAt> const MovePattern* PatternAt(KindAt cell) {
    // The first pattern that fits wins, so the order of the table decides which move is found at
    // an anchor.
    for (const MovePattern& p : MovePatterns)
        if (Holds(p, cell)) return &p;
    return nullptr;
}

int16_t Kind(int x, int y) {
    return GemTypeAt(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

} // namespace

// Rows are searched before columns, so the same board gives the same move each time. Both searches
// share one pattern table by swapping the axes: a shown offset of 1 along and -1 across, from
// anchor x 3, y 2, gives x 4, y 1 in a row but x 2, y 3 in a column.
std::optional<BoardCellAt> FirstMove() {
    // Rows: the line runs along x.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x <= 5; ++x)
            if (const MovePattern* p =
                    PatternAt([x, y](int d, int a) { return Kind(x + d, y + a); }))
                return BoardCellAt{x + p->shown.along, y + p->shown.across};
    // Columns: the line runs along y.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y <= 5; ++y)
            if (const MovePattern* p =
                    PatternAt([x, y](int d, int a) { return Kind(x + a, y + d); }))
                return BoardCellAt{x + p->shown.across, y + p->shown.along};
    return std::nullopt;
}
