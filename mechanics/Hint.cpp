#include "Hint.h"

#include "GameState.h"
#include "MovePatterns.h"

int16_t FindHint() {
    const std::optional<BoardCellAt> shown = FirstMove();
    return shown ? G.Board[shown->x][shown->y].GemIndex : int16_t{-1};
}
