// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the game core calls in the layers above it: the drawing and the music
// poll of each frame, the handlers of the play states that the mechanics and
// the level-end screen own, and the music player's foreground sounds that
// the clock asks for. The program's wiring (app/Wiring) fills them in; tests
// fill in their own. A hook left empty does nothing.
#pragma once

#include "core/GameState.h"

#include <cstdint>
#include <functional>
#include <string>

struct CoreHooks {
    std::function<void()> DrawBackground;
    std::function<void()> MusicPoll;
    std::function<void(int16_t gem)> DrawTarget;
    std::function<void()> DrawBoard;
    std::function<void()> DrawBoardShrinking;
    std::function<void()> DrawStatus;
    std::function<void()> PresentFrame;
    std::function<void()> StateHandler[PlayStateCount];
    // The level-end screen's texts (its state handler draws them too).
    std::function<void()> DrawLevelEnd;
    // Plays a file of the sounds folder on the music player's foreground
    // channel (the clock's beeps and the pause sound do not depend on Play
    // Sound).
    std::function<void(const std::string& fileName)> PlayForegroundSound;
};
inline CoreHooks CoreUp;
