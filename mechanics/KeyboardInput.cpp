#include "KeyboardInput.h"

#include "GameState.h"
#include "PointerInput.h"

#include <algorithm>

namespace {

KeyboardCursor State;

constexpr int CellSize = 64;
constexpr int LastCell = 7;

int16_t Clamp(int v) {
    return static_cast<int16_t>(std::clamp(v, 0, LastCell));
}

// While a gem is selected a freshly shown cursor starts on it.
void ShowAtSelection() {
    if (G.GameState == StateSelected && G.FirstGem >= 0 && G.FirstGem < 64) {
        State.X = Clamp(G.Gems[G.FirstGem].XCoord);
        State.Y = Clamp(G.Gems[G.FirstGem].YCoord);
    }
    State.Shown = true;
}

} // namespace

const KeyboardCursor& Cursor() {
    return State;
}

void KeyboardArrow(int dx, int dy) {
    if (!State.Shown) {
        ShowAtSelection();
        return;
    }
    State.X = Clamp(State.X + dx);
    State.Y = Clamp(State.Y + dy);
}

void KeyboardSelect() {
    const float x = static_cast<float>(State.X * CellSize + CellSize / 2);
    const float y = static_cast<float>(State.Y * CellSize + CellSize / 2);
    BoardMouseDown(x, y);
    BoardMouseUp();
    BoardClick();
}

void KeyboardHint() {
    MenuHintClick();
    // Only a hint that selected a gem moves the cursor.
    if (G.GameState == StateSelected) ShowAtSelection();
}

void HideKeyboardCursor() {
    State.Shown = false;
}

void ResetKeyboardCursor() {
    State = KeyboardCursor{};
}
