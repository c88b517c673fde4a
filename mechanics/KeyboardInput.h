// Playing from the keyboard: a cursor over the board's cells that the arrow
// keys move, Space or Enter acting on the gem under it exactly as a click
// there does, and the hint putting the cursor on the hinted gem. The cursor
// shows from the first arrow key or hint until the next mouse press; it
// keeps its cell while hidden, and Space and Enter act on it either way.
#pragma once

#include <cstdint>

// The cursor's state, written only by the functions below; the drawing
// reads it.
struct KeyboardCursor {
    int16_t X = 3; // board cell, 0..7 from the left
    int16_t Y = 3; // board cell, 0..7 from the top
    bool Shown = false;
};
const KeyboardCursor& Cursor();

// An arrow key: dx, dy are -1, 0 or +1. A hidden cursor is shown where it
// stands (on the selected gem, when one is selected) without moving; a shown
// one moves one cell and stops at the board's edges.
void KeyboardArrow(int dx, int dy);

// Space or Enter: a press and release of the mouse on the centre of the
// cursor's cell, with the same effect, sounds and states as that click.
void KeyboardSelect();

// The Hint command from the keyboard or the menu: the hint as usual, then the
// cursor on the hinted gem, shown.
void KeyboardHint();

// A mouse press on the board hides the cursor.
void HideKeyboardCursor();

// Puts the cursor back to its starting cell, hidden (a new program run or test).
void ResetKeyboardCursor();
