#include "PointerInput.h"

#include "BoardQueries.h"
#include "GameState.h"
#include "GemMotion.h"
#include "Hint.h"

namespace {

bool TakesGemInput() {
    return G.GameState == StateIdle || G.GameState == StateSelected;
}

// A second gem was chosen while FirstGem is selected: swap with a neighbour,
// otherwise cancel the selection with the refusal sound.
void ChoosePartner(int16_t c) {
    G.SecondGem = c;
    if (AreNeighbours(G.FirstGem, G.SecondGem)) {
        SetSwapDirections(G.FirstGem, G.SecondGem);
        G.GameState = StateSwapping;
    } else {
        G.GameState = StateIdle;
        PlayEffect(EffectBadSwap);
    }
}

void Select(int16_t c) {
    G.ComboCount = 0;
    G.FirstGem = c;
    G.GameState = StateSelected;
    G.SelectCount = 1;
    PlayEffect(EffectSelect);
}

} // namespace

void BoardMouseDown(float x, float y) {
    G.MouseIsDown = True;
    if (!TakesGemInput()) return;
    const int16_t c = GemAtPoint(x, y);
    if (c == -1) return;
    if (G.SelectCount == 0) {
        Select(c);
        return;
    }
    G.Gems[G.FirstGem].RotFrame = 0;
    if (c == G.FirstGem)
        G.GameState = StateIdle; // deselect, silently
    else
        ChoosePartner(c);
    G.SelectCount = 0;
}

void BoardMouseMove(float x, float y) {
    if (G.GameState != StateSelected || !G.MouseIsDown) return;
    const int16_t c = GemAtPoint(x, y);
    if (c == -1 || c == G.FirstGem) return;
    G.Gems[G.FirstGem].RotFrame = 0;
    ChoosePartner(c);
    G.SelectCount = 0;
}

void BoardMouseUp() {
    G.MouseIsDown = False;
}

void BoardClick() {
    G.BoardClicked = True;
}

void MenuHintClick() {
    if (!TakesGemInput()) return;
    const int16_t h = FindHint();
    if (h == -1) return; // no move on the board: nothing to show
    if (h != G.FirstGem) G.Gems[G.FirstGem].RotFrame = 0;
    PlayEffect(EffectSelect);
    G.ComboCount = 0;
    G.SelectCount = 1;
    G.FirstGem = FindHint();
    G.GameState = StateSelected;
}
