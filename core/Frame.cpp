// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Frame.h"

#include "core/BoardSetup.h"
#include "core/GameState.h"

#include <cmath>

namespace {
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}
// The target animation moves on with every target shown, whether or not a
// drawing layer is plugged in.
void ShowTarget(int16_t gem, bool advance) {
    if (advance) AdvanceTarget();
    if (CoreUp.DrawTarget) CoreUp.DrawTarget(gem);
}

// What a frame draws after its state handler, in this order: the target
// (two while swapping) of the state the frame began in, then the gems and
// the status band unless the level-end screen is up (it shows the board
// picture and its own texts only).
void DrawOverTheBoard(PlayState state, bool advanceTarget) {
    if (state == PlayState::Selected || state == PlayState::Swapping) {
        ShowTarget(G.FirstGem, advanceTarget);
        if (state == PlayState::Swapping) ShowTarget(G.SecondGem, advanceTarget);
    }
    if (G.GameState != PlayState::LevelEnd) {
        Call(G.GameState == PlayState::Clearing ? CoreUp.DrawBoardShrinking : CoreUp.DrawBoard);
        Call(CoreUp.DrawStatus);
    }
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
    Call(CoreUp.DrawBackground);
    Call(CoreUp.MusicPoll);

    const PlayState state = G.GameState;
    if (state == PlayState::DropIn) {
        DropInGems();
    } else if (state >= PlayState::Selected && state <= PlayState::LevelEnd) {
        Call(CoreUp.StateHandler[Index(state)]);
    }
    // A handler that made a new board ends this frame; the next frame is the
    // first of the new board.
    if (G.FrameAborted) return;
    DrawOverTheBoard(state, true);
    Call(CoreUp.PresentFrame);
}

void RedrawFrame() {
    Call(CoreUp.DrawBackground);
    if (G.GameState == PlayState::LevelEnd) Call(CoreUp.DrawLevelEnd);
    DrawOverTheBoard(G.GameState, false);
    Call(CoreUp.PresentFrame);
}
