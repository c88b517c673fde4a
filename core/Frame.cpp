#include "Frame.h"

#include "BoardSetup.h"
#include "GameState.h"

#include <cmath>

FrameHooks Hooks;

namespace {
void Call(void (*hook)()) {
    if (hook) hook();
}
// The target animation moves on with every target shown, whether or not a
// drawing layer is plugged in.
void ShowTarget(int16_t gem) {
    AdvanceTarget();
    if (Hooks.DrawTarget) Hooks.DrawTarget(gem);
}

} // namespace

void RestartFrameLoop() {
    PlayPart& play = MutablePlay();
    play.GameState = PlayState::DropIn;
    play.QuitRequested = false;
    play.FrameAborted = true;
    play.LevelEndWaiting = false;
}

int FramePacer::WaitMs(double now) const {
    if (Due(now)) return 0;
    return static_cast<int>(std::ceil((lastStart_ + Interval - now) * 1000.0 - 1e-9));
}

void BeginLoading() {
    MutablePlay().GameState = PlayState::Loading;
}

void RequestQuit() {
    MutablePlay().QuitRequested = true;
}

void AdvanceTarget() {
    AnimationPart& a = MutableAnimation();
    if (++a.TargetTick >= 3) {
        a.TargetTick = 0;
        if (++a.TargetFrame > 5) a.TargetFrame = 0;
    }
}

void RunFrame() {
    // While the pause holds the clock nothing moves and nothing is redrawn.
    if (G.PauseHeld) return;

    MutablePlay().FrameAborted = false;
    MutablePlay().FrameStartTick = Svc.Clock ? Svc.Clock->TickCount() : 0;
    Call(Hooks.DrawBackground);
    Call(Hooks.MusicPoll);

    const PlayState state = G.GameState;
    if (state == PlayState::DropIn) {
        DropInGems();
    } else if (state >= PlayState::Selected && state <= PlayState::LevelEnd) {
        Call(Hooks.StateHandler[Index(state)]);
    }
    // A handler that made a new board ends this frame; the next frame is the
    // first of the new board.
    if (G.FrameAborted) return;
    if (state == PlayState::Selected || state == PlayState::Swapping) {
        ShowTarget(G.FirstGem);
        if (state == PlayState::Swapping) ShowTarget(G.SecondGem);
    }

    // The level-end screen shows the board picture and its own texts only.
    if (G.GameState != PlayState::LevelEnd) {
        Call(G.GameState == PlayState::Clearing ? Hooks.DrawBoardShrinking : Hooks.DrawBoard);
        Call(Hooks.DrawStatus);
    }
    Call(Hooks.PresentFrame);
}
