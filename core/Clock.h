// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The clock of the four modes: its time for a new board, the time a clear
// gives, the 100 ms clock tick with its warning beeps and time-up, and the
// pause. The only writer of the clock; free of any GUI library, so that it is
// tested headless with a scripted clock. Its beeps and the pause sound go to
// the music player through CoreUp.PlayForegroundSound.
#pragma once

#include <cstdint>

// Clock step and its tolerance: Qt timers may fire a millisecond or two
// early, and such a tick must still take its step.
constexpr double ClockStep = 0.1;
constexpr double EarlyTickTolerance = 0.005;

// The clock of a new board: Normal 50 s (21 s after level 5) with a 50 s
// cap, Frantic 10 s, Marathon 180 s; Relaxed has no running clock.
void SetClockForNewBoard(int32_t mode, int16_t level);

// A clear of `gems` gems while the clock runs: Normal and Frantic gain a
// second a gem (Frantic then gets its allowance); the bonus is kept.
void AddClearTime(int gems, int32_t mode, int16_t level);

// Frantic: the clock and its cap become 10 - 0.3 x level seconds, at least 5.
void FranticAllowance(int16_t level);

// The board has ended: the clock stops.
void StopClock();

// Runs once per clock tick (every 100 ms): takes at most one 0.1 s step off
// the clock, holds the clock while paused, sounds the warning beeps, caps the
// clock and ends the board when time is up (the board shakes, in any state).
void ClockTick();

// The Pause menu item: saves the clock, flips Paused, plays "gemdrop.wav".
// Un-pausing releases the held frame at once.
void PauseMenu();

// Clears the pause flag and its hold (a new game starts unpaused).
void EndPause();

// The player looks away (the main window minimised, or no window of the game
// active) and back. While away a running clock and the frame hold as in a
// pause, without the pause's sound or flag; looking back lets them go on at
// once unless the player's own pause holds them. Repeats are ignored.
void PlayerLooksAway();
void PlayerLooksBack();
