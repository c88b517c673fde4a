// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The board in the player's language, for screen readers: the words of
// core/BoardDescription (which stays the Qt-free English form) put through
// the catalogs, with the pause said when the game is paused.
#pragma once

#include <QString>

// "Sparkfall board, Normal game".
QString TranslatedBoardName();

// "Score 120, level 2, 15 matches left. Cursor on row 3, column 4: red
// diamond." and, while paused, " The game is paused." after it.
QString TranslatedBoardDescription();
