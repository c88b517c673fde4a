#include "Frame.h"

#include "BoardSetup.h"
#include "GameState.h"

FrameHooks Hooks;

namespace {
void Call(void (*hook)()) {
    if (hook) hook();
}
} // namespace

void RestartFrameLoop() {
    G.GameState = StateDropIn;
    G.QuitRequested = False;
    G.FrameAborted = True;
}

void RunFrame() {
    // While the pause holds the clock nothing moves and nothing is redrawn.
    if (G.PauseHeld) return;

    G.FrameAborted = False;
    G.FrameStartTick = Svc.Clock ? Svc.Clock->TickCount() : 0;
    Call(Hooks.DrawBackground);
    Call(Hooks.MusicPoll);

    const int32_t state = G.GameState;
    if (state == StateDropIn) {
        DropInGems();
    } else if (state >= StateSelected && state <= StateLevelEnd) {
        Call(Hooks.StateHandler[state]);
    }
    // A handler that made a new board ends this frame; the next frame is the
    // first of the new board.
    if (G.FrameAborted) return;
    if (Hooks.DrawTarget && (state == StateSelected || state == StateSwapping)) {
        Hooks.DrawTarget(G.FirstGem);
        if (state == StateSwapping) Hooks.DrawTarget(G.SecondGem);
    }

    // The level-end screen shows the board picture and its own texts only.
    if (G.GameState != StateLevelEnd) {
        Call(G.GameState == StateClearing ? Hooks.DrawBoardShrinking : Hooks.DrawBoard);
        Call(Hooks.DrawStatus);
    }
    Call(Hooks.PresentFrame);
}
