// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/PointerInput.h"

#include "core/GameState.h"
#include "mechanics/BoardQueries.h"
#include "mechanics/GemMotion.h"
#include "mechanics/Hint.h"
#include "mechanics/MatchingAndScoring.h"

namespace {

// Turns mouse events and the Hint command into a selection and, from there, a swap. The first
// press selects a gem; a second press, or a drag with the button held, chooses its partner. A
// neighbouring partner only gets directions and the Swapping state, and AnimateSwap then moves the
// gems. Clicks are kept apart from this, as a flag that stays set until it is taken.
InputPart& In() {
    return MutableInput();
}
void Enter(PlayState s) {
    MutablePlay().GameState = s;
}

bool TakesGemInput() {
    return G.GameState == PlayState::Idle || G.GameState == PlayState::Selected;
}

// A second gem was chosen while FirstGem is selected: swap with a neighbour,
// otherwise cancel the selection with the refusal sound.
void ChoosePartner(int16_t c) {
    In().SecondGem = c;
    if (AreNeighbours(G.FirstGem, G.SecondGem)) {
        // AnimateSwap reads these directions, so they must be set before the state changes.
        SetSwapDirections(G.FirstGem, G.SecondGem);
        Enter(PlayState::Swapping);
    } else {
        Enter(PlayState::Idle);
        PlayEffect(EffectBadSwap);
    }
}

void Select(int16_t c) {
    ResetChain();
    In().FirstGem = c;
    Enter(PlayState::Selected);
    In().SelectCount = 1;
    PlayEffect(EffectSelect);
}

} // namespace

void BoardMouseDown(float x, float y) {
    // Recorded before the state test, so the button counts as held even when the press selects
    // nothing.
    In().MouseIsDown = true;
    if (!TakesGemInput()) return;
    const int16_t c = GemAtPoint(x, y);
    if (c == -1) return;
    if (G.SelectCount == 0) {
        Select(c);
        return;
    }
    StopSpin(G.FirstGem);
    if (c == G.FirstGem)
        Enter(PlayState::Idle); // deselect, silently
    else
        ChoosePartner(c);
    In().SelectCount = 0;
}

void BoardMouseMove(float x, float y) {
    if (G.GameState != PlayState::Selected || !G.MouseIsDown) return;
    const int16_t c = GemAtPoint(x, y);
    // Staying on the selected gem must not cancel it, unlike a second press there.
    if (c == -1 || c == G.FirstGem) return;
    StopSpin(G.FirstGem);
    // This leaves the Selected state either way, so later moves of the same drag do nothing.
    ChoosePartner(c);
    In().SelectCount = 0;
}

void BoardMouseUp() {
    In().MouseIsDown = false;
}

void BoardClick() {
    In().BoardClicked = true;
}

bool TakeBoardClick() {
    const bool clicked = G.BoardClicked;
    In().BoardClicked = false;
    return clicked;
}

void MenuHintClick() {
    if (!TakesGemInput()) return;
    const int16_t h = FindHint();
    if (h == -1) return; // no move on the board: nothing to show
    // A hint for the gem already selected lets its spin run on.
    if (h != G.FirstGem) StopSpin(G.FirstGem);
    PlayEffect(EffectSelect);
    ResetChain();
    // Makes the next press choose a partner, as after a selection by hand.
    In().SelectCount = 1;
    In().FirstGem = FindHint();
    Enter(PlayState::Selected);
}
