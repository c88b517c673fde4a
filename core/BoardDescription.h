// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The board in words, for screen readers: a name that gives the mode and a
// description that reads the score, the level and the keyboard cursor's
// cell.
#pragma once

#include <string>

// "Sparkfall board, Normal game".
std::string BoardAccessibleName();

// "Score 120, level 2, 15 matches left. Cursor on row 3, column 4: red
// diamond." Rows and columns count from 1 at the top left; a Marathon game
// gives the matches made instead of a level.
std::string BoardAccessibleDescription();

// "red diamond" for kind 0 and so on; "empty" for an empty cell.
std::string GemKindName(int kind);
