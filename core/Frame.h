// One frame of the game. The frame is run by a precise timer (see MainWindow);
// this module only knows the order of the steps and the dispatch on the play
// state. Drawing, music and the handlers of later states are plugged in as
// hooks so that the core needs no GUI library.
#pragma once

#include <cstdint>

struct FrameHooks {
    void (*DrawBackground)() = nullptr;
    void (*MusicPoll)() = nullptr;
    void (*DrawTarget)(int16_t gem) = nullptr;
    void (*DrawBoard)() = nullptr;
    void (*DrawBoardShrinking)() = nullptr;
    void (*DrawStatus)() = nullptr;
    void (*PresentFrame)() = nullptr;
    void (*StateHandler[10])() = {};
};
extern FrameHooks Hooks;

// Frame pacing: the next frame begins no earlier than this many ticks after
// the previous one began.
constexpr uint32_t FrameTicks = 21;

// Starts (or restarts) play on a freshly made board: state 2, no quit. A
// handler that calls it during a frame abandons the rest of that frame.
void RestartFrameLoop();

// Runs one frame: steps 1 to 8 (reading the tick counter, background, music
// poll, state handler, target, gems, status, present). Pacing and the check
// of QuitRequested are left to the caller's timer.
void RunFrame();
