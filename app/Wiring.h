// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Where the parts of the game are connected: the services the game reads
// (clock and random streams), and the hooks through which each lower layer
// calls the layers above it (CoreUp, MechanicsUp, RenderUp,
// ScoresUp, one struct per layer). Only connections live here: everything
// else is called by its own name in its own module.
#pragma once

#include <cstdint>
#include <functional>

namespace wiring {

// The real clock and random streams, unless a caller (a test) set its own.
void UseSystemServices();

// Fills in the hooks of every layer: the frame's drawing, music poll and
// state handlers, the clock's foreground sounds, the score check of a
// finished game and the name entry window. (The window that shows the
// picture fills in RenderUp.FrameChanged itself.)
void InstallGameHooks();

// The release at shut-down, in its order: the drawing objects, then the
// sound objects, then the board's gems.
void ReleaseDrawingAndSound();

// The start window, its Start remembering the mode it starts with. At the
// program's start the mode of the last run is chosen in it; for New Game it
// is shown application-modal without a nested loop. onStart runs when Start
// (goOn false) or Continue (goOn true, the mode has a kept game) is pressed.
void ShowStartWindowAtProgramStart(std::function<void(bool goOn)> onStart);
void ShowStartWindowForNewGame(std::function<void(bool goOn)> onStart);

// The options window, its Reset Scores asking and running the high-score
// reset, and what it cannot keep of the settings told to the player.
void ShowOptionsWindow();
// Play Sound, remembered through the options window.
void RememberPlaySound(bool on);

} // namespace wiring
