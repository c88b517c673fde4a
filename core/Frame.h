// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// One frame of the game. The frame is run by a precise timer (see MainWindow);
// this module only knows the order of the steps and the dispatch on the play
// state. Drawing, music and the handlers of later states are reached through
// the core's hooks (CoreHooks.h), so that the core needs no GUI library.
#pragma once

#include "core/CoreHooks.h"
#include "core/GameState.h"

#include <cstdint>

// Frame pacing: the next frame begins no earlier than this many ticks after
// the previous one began.
constexpr uint32_t FrameTicks = 21;

// Frame pacing on the injected clock (seconds): a frame begins no earlier
// than FrameTicks milliseconds after the previous one began; the first frame
// and a frame after a long one begin at once.
class FramePacer {
  public:
    bool Due(double now) const { return !started_ || now >= lastStart_ + Interval; }
    // Whole milliseconds until the next frame is due, rounded up; 0 when due.
    int WaitMs(double now) const;
    void Begin(double now) {
        started_ = true;
        lastStart_ = now;
    }

  private:
    static constexpr double Interval = FrameTicks / 1000.0;
    bool started_ = false;
    double lastStart_ = 0;
};

// Starts (or restarts) play on a freshly made board: the gems drop in, no
// quit, no level-end wait. A handler that calls it during a frame abandons
// the rest of that frame.
void RestartFrameLoop();

// Back to the state before the first board (the program's start-up).
void BeginLoading();

// The window is closing: no further frame runs.
void RequestQuit();

// Runs one frame: draws the background, polls the music, runs the handler of
// the play state, advances the target animation, draws the target, the gems
// and the status band and presents the picture. Pacing and the check of
// QuitRequested are left to the caller's timer.
void RunFrame();

// The frame on show drawn again in the same order (after the drawing's
// density changed, say), without its handler and without advancing the
// target, so that nothing moves; the level-end screen draws its texts
// through CoreUp.DrawLevelEnd.
void RedrawFrame();

// One step of the target's six-frame animation: a frame every third call.
// The frame calls it once for each target it shows.
void AdvanceTarget();
