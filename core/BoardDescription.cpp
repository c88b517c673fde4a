// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/BoardDescription.h"

#include "core/Counters.h"
#include "core/GameState.h"

#include <iterator>

namespace {

// Any value other than the three listed modes reads as "Normal", so an unexpected mode still gives
// a usable name.
const char* ModeName(int32_t mode) {
    switch (mode) {
    case ModeFrantic:
        return "Frantic";
    case ModeRelaxed:
        return "Relaxed";
    case ModeMarathon:
        return "Marathon";
    default:
        return "Normal";
    }
}

// Only exactly 1 takes the singular; 0 takes the plural, as in "0 matches".
std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string GemKindName(int kind) {
    // The colours of the generated gem sheet, row by row.
    static const char* const names[] = {"red diamond",    "orange square",  "blue round",
                                        "green triangle", "purple hexagon", "yellow octagon",
                                        "white star",     "pink teardrop"};
    // Catches the -1 that BoardAccessibleDescription passes for a cursor off the board, as well as
    // kinds past the end of the table.
    if (kind < 0 || kind >= static_cast<int>(std::size(names))) return "empty";
    return names[kind];
}

std::string BoardAccessibleName() {
    return std::string("Sparkfall board, ") + ModeName(G.GameMode) + " game";
}

std::string BoardAccessibleDescription() {
    std::string text = "Score " + ScoreToText(G.Score) + ", ";
    if (G.GameMode == ModeMarathon) {
        text += Plural(G.MatchesMade, "match", "matches") + " made. ";
    } else {
        // The level's goal is 2 * Level + 15 matches: level 2 needs 19, so with 4 made the text
        // says "15 matches left".
        text += "level " + std::to_string(G.Level) + ", " +
                Plural(2 * G.Level + 15 - G.MatchesMade, "match", "matches") + " left. ";
    }
    const int x = G.CursorX, y = G.CursorY;
    // The range check comes before the array read, so a cursor outside the 8 by 8 board is
    // described as "empty" instead of indexing past it.
    const int kind = x >= 0 && x < 8 && y >= 0 && y < 8 ? G.Board[x][y].GemType : -1;
    return text + "Cursor on row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) +
           ": " + GemKindName(kind) + ".";
}
