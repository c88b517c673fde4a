// The clock of the four modes: the 100 ms clock tick with its warning beeps
// and time-up, the pause, and the three menu-bar counters. Free of any GUI
// library; the main window's ClockTimer runs it and shows the counters.
#pragma once

#include <functional>
#include <string>

// Plays a file of the sounds folder on the music player's foreground channel
// (the beeps and the pause sound do not depend on Play Sound). The main
// window wires it to the music player; tests record the requests.
extern std::function<void(const std::string& fileName)> ForegroundSound;

// Clock step and its tolerance: Qt timers may fire a millisecond or two
// early, and such a tick must still take its step.
constexpr double ClockStep = 0.1;
constexpr double EarlyTickTolerance = 0.005;

// Runs once per ClockTimer tick: takes at most one 0.1 s step off the clock,
// holds the clock while paused, sounds the warning beeps, caps the clock and
// ends the board when time is up (state 7, in any state).
void ClockTick();

// The Pause menu item: saves the clock, flips Paused, plays "gemdrop.wav".
// Un-pausing releases the held frame at once.
void PauseMenu();

// Clears the pause flag and its hold (a new game starts unpaused).
void EndPause();

// The captions of the three counter values in the menu bar.
struct CounterCaptions {
    std::string Score;
    std::string Count;
    std::string MatchCount;
};
CounterCaptions CounterTexts();
