// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Helpers for the mechanics tests: boards written over a background without
// runs or moves, cell lists, what must hold of a board at rest.
#pragma once

#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Background of kinds 0..3: no two equal neighbours in any line and no swap
// that makes a run, so a test board's runs and moves are only those it draws.
inline char BackgroundKind(int x, int y) {
    static const char* even = "01230123";
    static const char* odd = "23012301";
    return (y % 2 == 0 ? even : odd)[x];
}

// Builds a board from eight rows in which '.' stands for the background.
inline void BuildOver(const std::vector<const char*>& rows) {
    std::vector<std::string> full(8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = rows[static_cast<size_t>(y)][x];
            full[static_cast<size_t>(y)] += c == '.' ? BackgroundKind(x, y) : c;
        }
    std::vector<const char*> raw;
    for (const std::string& r : full) raw.push_back(r.c_str());
    BuildBoard(raw);
}

// The background alone: a board without runs or moves.
inline void BuildBackgroundBoard() {
    BuildOver({"........", "........", "........", "........", "........", "........", "........",
               "........"});
}

using CellList = std::vector<std::pair<int, int>>; // (x, y)

// Cells of the gems in a list, in list order.
inline CellList CellsOf(const GemList& list) {
    CellList cells;
    for (int p = 1; p <= list.Count(); ++p) {
        const Gem& g = TG.Gems[list.Item(p)];
        cells.emplace_back(g.XCoord, g.YCoord);
    }
    return cells;
}

inline int16_t GemAtCell(int x, int y) {
    return TG.Board[x][y].GemIndex;
}

// What must hold of a board at rest: every cell holds its gem at rest and
// the cells hold every gem once. Returns a description of the first fault.
inline std::string RestingBoardFault() {
    bool seen[64] = {};
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const BoardCell& c = TG.Board[x][y];
            const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
            if (c.GemIndex < 0 || c.GemIndex > 63) return "bad index" + at;
            if (seen[c.GemIndex]) return "gem twice" + at;
            seen[c.GemIndex] = true;
            const Gem& g = TG.Gems[c.GemIndex];
            if (c.Record != &g) return "cell reference" + at;
            if (g.XCoord != x || g.YCoord != y) return "coordinates" + at;
            if (g.GemType != c.GemType) return "type" + at;
            if (g.XPos != 64 * x || g.YPos != 64 * y)
                return "position " + std::to_string(g.XPos) + "," + std::to_string(g.YPos) + at;
            if (g.SourceTop != 64 * g.GemType) return "source top" + at;
        }
    return "";
}

// Every field of every gem and cell, comparable.
inline auto GemFields(const Gem& g) {
    return std::tuple(g.GemID, g.GemType, g.XCoord, g.YCoord, g.XPos, g.YPos, g.XDirection,
                      g.YDirection, g.YDest, g.SourceTop, g.ShrinkStep, g.RotFrame, g.Speed,
                      g.XInitial, g.YInitial, g.Velocity, g.Angle);
}
struct BoardSnapshot {
    std::vector<Gem> gems;
    std::vector<std::tuple<const Gem*, int16_t, int16_t>> cells;
    bool operator==(const BoardSnapshot& o) const {
        for (size_t i = 0; i < gems.size(); ++i)
            if (GemFields(gems[i]) != GemFields(o.gems[i])) return false;
        return cells == o.cells;
    }
};
inline BoardSnapshot TakeSnapshot() {
    BoardSnapshot s;
    s.gems.assign(TG.Gems, TG.Gems + 64);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            s.cells.emplace_back(TG.Board[x][y].Record, TG.Board[x][y].GemIndex,
                                 TG.Board[x][y].GemType);
    return s;
}

// A test fixture with scripted services, the handlers installed and no
// drawing.
struct MechanicsTest : ::testing::Test {
    ScriptedWorld world;
    CoreHooks saved = CoreUp;
    // Also called again inside table loops for a clean start.
    void SetUp() override {
        ResetAllVariables();
        world.effects.played.clear();
        CoreUp = CoreHooks{};
        TG.Level = 1;
        TG.NumGemTypes = 4;
    }
    void TearDown() override { CoreUp = saved; }
    std::vector<int16_t>& Played() { return world.effects.played; }
};
