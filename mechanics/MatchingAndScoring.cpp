// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/MatchingAndScoring.h"

#include "core/Clock.h"

// Finds runs of equal gem types on the board and turns a clear into points, chain count, level
// progress and clock time. The search looks at the board one line at a time through two small
// adapters, so the same templates serve rows and columns. Scoring works from G.MatchList, so that
// list must be filled before a swap or a clear is scored. Ending a board, won or not, goes through
// one helper that changes the play state and stops the clock.
void EmptyList(GemList& list) {
    list.Clear();
}

// ---------------------------------------------------------------------------
// Finding runs

namespace {

// A line of the board: cell i of row or column `line`.
struct RowLine {
    int16_t line;
    // The board is indexed column first, so a row holds the second index fixed while i walks the
    // first.
    const BoardCell& operator()(int i) const { return G.Board[i][line]; }
};
struct ColumnLine {
    int16_t line;
    const BoardCell& operator()(int i) const { return G.Board[line][i]; }
};

template <typename Line> bool LineHasRun(Line cell) {
    int16_t previous = 0;
    int length = 0;
    for (int i = 0; i < 8; ++i) {
        const int16_t t = cell(i).GemType;
        if (t == previous) {
            // Types 2 5 5 5 give lengths 1, 1, 2, 3, so the answer comes at the fourth cell.
            if (++length >= 3) return true;
        } else {
            previous = t;
            length = 1;
        }
    }
    return false;
}

// The run under construction; kept for the whole run of the program.
GemList& RunList() {
    static GemList run;
    return run;
}

void AppendRunIfLong(GemList& run, GemList& list) {
    // Shorter runs are dropped here, so callers can pass whatever run has just ended.
    if (run.Count() < 3) return;
    for (int p = 1; p <= run.Count(); ++p) list.Add(run.Item(p));
}

template <typename Line> void CollectRuns(Line cell, GemList& list) {
    GemList& run = RunList();
    // The shared list still holds the end of the line searched before.
    EmptyList(run);
    int16_t current = cell(0).GemType;
    for (int i = 0; i < 8; ++i) {
        const int16_t t = cell(i).GemType;
        const int16_t g = cell(i).GemIndex;
        if (t == current) {
            run.Add(g);
            // A run that touches the edge has no different cell after it to end it, so the last
            // cell must.
            if (i == 7) AppendRunIfLong(run, list);
        } else {
            AppendRunIfLong(run, list);
            EmptyList(run);
            current = t;
            run.Add(g);
        }
    }
}

// A gem of a row run and a column run is listed twice; the later entry goes.
void RemoveDuplicates(GemList& list) {
    for (int i = 1; i < list.Count(); ++i) {
        const int16_t g = list.Item(i);
        const int n = list.Count();
        for (int j = i + 1; j <= n; ++j) {
            if (list.Item(j) == g) {
                list.Remove(j);
                // One removal is enough: a cell lies in at most one row run and one column run.
                // Leaving here also means the count in n is not used once it is out of date.
                break;
            }
        }
    }
}

} // namespace

bool MatchExists() {
    for (int16_t y = 0; y < 8; ++y)
        if (LineHasRun(RowLine{y})) return true;
    for (int16_t x = 0; x < 8; ++x)
        if (LineHasRun(ColumnLine{x})) return true;
    return false;
}

bool FindMatches(GemList& list) {
    // The list is not emptied first, so entries left in it would be returned as matches.
    for (int16_t y = 0; y < 8; ++y) CollectRuns(RowLine{y}, list);
    for (int16_t x = 0; x < 8; ++x) CollectRuns(ColumnLine{x}, list);
    RemoveDuplicates(list);
    return list.Count() > 0;
}

// ---------------------------------------------------------------------------
// Scoring

void AddTypeBonus(int16_t kind) {
    static constexpr int16_t Bonus[8] = {0, 85, 95, 95, 100, 90, 85, 90};
    // A kind outside 0 to 7 adds nothing and never reaches the table.
    if (kind >= 0 && kind < 8) MutableScore().Score += Bonus[kind];
}

void ApplySwapScore() {
    // Counts the gems of all runs together: two separate runs of three make six and earn 300.
    if (G.MatchList.Count() > 4) {
        PlayEffect(EffectGotSetBig);
        MutableScore().Score += 300;
    } else {
        PlayEffect(EffectGotSet);
        MutableScore().Score += 50;
    }
}

void ApplyClearKindBonus() {
    // List items are numbered from 1, so the list must not be empty here.
    const int16_t last = G.MatchList.Item(G.MatchList.Count());
    AddTypeBonus(G.Gems[last].GemType);
}

void ResetChain() {
    MutableScore().ComboCount = 0;
}

void ApplyClearChainBonus() {
    ScorePart& s = MutableScore();
    s.ComboCount = static_cast<int16_t>(s.ComboCount + 1);
    // The first clear of a chain earns nothing here; the second to seventh earn 50 each, and from
    // the eighth on each earns 500.
    if (s.ComboCount < 2) return;
    if (s.ComboCount >= 8) {
        PlayEffect(EffectExcellent);
        s.Score += 500;
        return;
    }
    // EffectCombo2 .. EffectCombo7 follow each other.
    PlayEffect(static_cast<int16_t>(EffectCombo2 + (s.ComboCount - 2)));
    s.Score += 50;
}

// ---------------------------------------------------------------------------
// Progress after a clear

namespace {

void EndBoard() {
    MutablePlay().GameState = PlayState::Shaking;
    StopClock();
}

void LevelWon() {
    ScorePart& s = MutableScore();
    s.Level = static_cast<int16_t>(s.Level + 1);
    s.MatchesMade = 0;
    s.LevelUpSound = true;
    s.LevelComplete = true;
    EndBoard();
    // Uses the level already raised: winning level 3 sets Level to 4 and adds 400.
    s.Score += 100.0 * s.Level;
}

} // namespace

void ProgressAfterClear() {
    ScorePart& s = MutableScore();
    s.MatchesMade = static_cast<int16_t>(s.MatchesMade + 1);
    // Comes before LevelWon can raise the level, so the time is reckoned for the level the clear
    // was made on.
    AddClearTime(G.MatchList.Count(), G.GameMode, G.Level);
    if (G.GameMode == ModeMarathon) {
        if (G.Clock <= 0.0f) {
            EndBoard();
            s.LevelComplete = false;
        }
        // Marathon never reaches the level test, however many clears are made.
        return;
    }
    if (s.MatchesMade >= ClearsToWinLevel(s.Level)) LevelWon();
}
