// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Playing from the keyboard: a cursor over the board's cells that the arrow
// keys move, Space or Enter acting on the gem under it exactly as a click
// there does, and the hint putting the cursor on the hinted gem. The cursor
// (G.CursorX, G.CursorY, G.CursorShown) shows from the first arrow key or
// hint until the next mouse press; it keeps its cell while hidden, and Space
// and Enter act on it either way.
#pragma once

#include "platform/interfaces/PadAction.h"

// An arrow key: dx, dy are -1, 0 or +1. A hidden cursor is shown where it
// stands (on the selected gem, when one is selected) without moving; a shown
// one moves one cell and stops at the board's edges.
void KeyboardArrow(int dx, int dy);

// Space or Enter: a press and release of the mouse on the centre of the
// cursor's cell, with the same effect, sounds and states as that click.
void KeyboardSelect();

// The Hint command: the hint as usual, then, when it selected a gem, the
// cursor on that gem, shown.
void KeyboardHint();

// A mouse press on the board hides the cursor.
void HideKeyboardCursor();

// B on a gamepad: the selection is dropped, silently, as a press on the
// selected gem does; without a selection nothing happens.
void KeyboardDrop();

// A gamepad's action, as the key it stands for: the moves as the arrows,
// pick as Space, drop as above, hint as F3 (while idle or selected, as the
// menu item) and pause as F4.
void PadPress(PadAction action);
