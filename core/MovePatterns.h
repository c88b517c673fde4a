// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The patterns of a possible move: one table, read both by the test for a
// possible move (a board without one is over) and by the hint, so that the
// two can never disagree.
#pragma once

#include <optional>

// An offset from an anchor cell: along the line that is searched and
// across it.
struct LineOffset {
    int along, across;
};

// Two cells that must hold the anchor's kind, and the gem the move
// displaces (the one the hint shows), relative to the anchor.
struct MovePattern {
    LineOffset same[2];
    LineOffset shown;
};

// In the order they are tried at each anchor.
inline constexpr MovePattern MovePatterns[] = {
    {{{2, 0}, {3, 0}}, {1, 0}},    // t . t t: the gap is filled from the left
    {{{1, 0}, {2, -1}}, {2, 0}},   // t t . with a t above the gap
    {{{1, 0}, {2, 1}}, {2, 0}},    // t t . with a t below the gap
    {{{1, 0}, {3, 0}}, {2, 0}},    // t t . t
    {{{1, -1}, {2, -1}}, {0, -1}}, // the anchor climbs into a pair above
    {{{1, -1}, {2, 0}}, {1, 0}},   // a t above the middle drops in
    {{{1, 1}, {2, 1}}, {0, 1}},    // the anchor sinks into a pair below
    {{{1, 1}, {2, 0}}, {1, 0}},    // a t below the middle rises in
};

struct BoardCellAt {
    int x, y;
};

// The cell of the gem shown for the first move found: rows first (top to
// bottom, anchors left to right), then columns (left to right, anchors top
// to bottom); nothing when the board holds no move.
std::optional<BoardCellAt> FirstMove();
