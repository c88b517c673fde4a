// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/KeyboardInput.h"

#include "core/Clock.h"
#include "core/GameState.h"
#include "mechanics/PointerInput.h"

#include <algorithm>

namespace {

// Turns keys and gamepad actions into cursor moves or into the same pointer calls a mouse makes,
// so picking and dropping need no rules of their own here. PadPress routes each action to the
// keyboard functions; state is read through G and the cursor is written through In().
constexpr int LastCell = 7;

InputPart& In() {
    return MutableInput();
}

int16_t Clamp(int v) {
    return static_cast<int16_t>(std::clamp(v, 0, LastCell));
}

// While a gem is selected a freshly shown cursor starts on it.
void ShowAtSelection() {
    // The range check keeps a FirstGem outside 0..63 from indexing Gems; the cursor then shows at
    // its old cell.
    if (G.GameState == PlayState::Selected && G.FirstGem >= 0 && G.FirstGem < 64) {
        In().CursorX = Clamp(G.Gems[G.FirstGem].XCoord);
        In().CursorY = Clamp(G.Gems[G.FirstGem].YCoord);
    }
    In().CursorShown = true;
}

} // namespace

void KeyboardArrow(int dx, int dy) {
    if (!G.CursorShown) {
        ShowAtSelection();
        return;
    }
    // At the right edge, 7 + 1 is clamped back to 7, so the cursor never wraps.
    In().CursorX = Clamp(G.CursorX + dx);
    In().CursorY = Clamp(G.CursorY + dy);
}

void KeyboardSelect() {
    // The centre of cell 7 is 7 * 64 + 32 = 480, well inside the border pixels that GemAtPoint
    // counts as off.
    const float x = static_cast<float>(G.CursorX * CellSize + CellSize / 2);
    const float y = static_cast<float>(G.CursorY * CellSize + CellSize / 2);
    BoardMouseDown(x, y);
    BoardMouseUp();
    BoardClick();
}

void KeyboardHint() {
    MenuHintClick();
    // Without a selection the cursor keeps its cell and visibility.
    if (G.GameState == PlayState::Selected) ShowAtSelection();
}

void HideKeyboardCursor() {
    In().CursorShown = false;
}

void KeyboardDrop() {
    if (G.GameState != PlayState::Selected || G.FirstGem < 0 || G.FirstGem >= 64) return;
    const Gem& g = G.Gems[G.FirstGem];
    BoardMouseDown(static_cast<float>(g.XCoord * CellSize + CellSize / 2),
                   static_cast<float>(g.YCoord * CellSize + CellSize / 2));
    BoardMouseUp();
}

void PadPress(PadAction action) {
    switch (action) {
    case PadAction::Left:
        return KeyboardArrow(-1, 0);
    case PadAction::Right:
        return KeyboardArrow(1, 0);
    case PadAction::Up:
        return KeyboardArrow(0, -1);
    case PadAction::Down:
        return KeyboardArrow(0, 1);
    case PadAction::Pick:
        return KeyboardSelect();
    case PadAction::Drop:
        return KeyboardDrop();
    case PadAction::Hint:
        if (G.GameState == PlayState::Idle || G.GameState == PlayState::Selected) KeyboardHint();
        return;
    case PadAction::Pause:
        return PauseMenu();
    }
}
