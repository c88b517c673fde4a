// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Clock.h"

#include "core/CoreHooks.h"
#include "core/GameState.h"

#include <string>

namespace {

ClockPart& C() {
    return MutableClock();
}

void PlayForegroundSound(const std::string& fileName) {
    if (CoreUp.PlayForegroundSound) CoreUp.PlayForegroundSound(fileName);
}

// At most one step per tick. The time stamp moves on by exactly one step, so
// that a tick that comes a little early after a late one is not skipped and
// the clock keeps real time; when the ticks have stalled for a whole step (or
// on the first tick of a board) it starts again from now.
void TakeClockStep(double now) {
    const double last = G.LastClockTick;
    if (now - last < ClockStep - EarlyTickTolerance) return;
    C().Clock = static_cast<float>(static_cast<double>(G.Clock) - ClockStep);
    double next = last + ClockStep;
    if (now - next >= ClockStep) next = now;
    C().LastClockTick = next;
}

// The warning beeps near the end of the clock.
void WarningBeep(double now) {
    double threshold = 0;
    double gap = 0;
    if (G.GameMode == ModeNormal || G.GameMode == ModeMarathon) {
        threshold = 7.0;
        gap = 1.0;
    } else if (G.GameMode == ModeFrantic) {
        threshold = 2.0;
        gap = 0.7;
    } else {
        return;
    }
    if (G.Clock <= threshold && now - G.LastBeep >= gap) {
        C().LastBeep = now;
        PlayForegroundSound("timerbeep.wav");
    }
}

} // namespace

void SetClockForNewBoard(int32_t mode, int16_t level) {
    ClockPart& c = C();
    c.ClockMax = 50.0f;
    switch (mode) {
    case ModeNormal:
        c.Clock = level <= 5 ? 50.0f : 21.0f;
        c.ClockRunning = true;
        break;
    case ModeFrantic:
        c.Clock = 10.0f;
        c.ClockMax = 10.0f;
        c.ClockRunning = true;
        break;
    case ModeRelaxed:
        c.ClockRunning = false;
        break;
    case ModeMarathon:
        c.Clock = 180.0f;
        c.ClockMax = 180.0f;
        c.ClockRunning = true;
        break;
    default:
        break;
    }
}

void AddClearTime(int gems, int32_t mode, int16_t level) {
    if (!G.ClockRunning) return;
    ClockPart& c = C();
    c.TimeBonus = static_cast<float>(gems);
    if (mode != ModeNormal && mode != ModeFrantic) return;
    c.Clock += c.TimeBonus;
    if (mode == ModeFrantic) FranticAllowance(level);
}

void FranticAllowance(int16_t level) {
    double a = 10.0 - 0.3 * level;
    if (a < 5.0) a = 5.0;
    C().ClockMax = static_cast<float>(a);
    C().Clock = static_cast<float>(a);
}

void StopClock() {
    C().ClockRunning = false;
}

void ClockTick() {
    if (!G.ClockRunning) {
        C().PauseHeld = false;
        return;
    }
    const double now = Now();
    TakeClockStep(now);

    // The pause: the clock is held and the frame does nothing until Pause is
    // chosen again; menus and board presses go on working.
    if (G.Paused) {
        C().Clock = G.PauseClock;
        C().PauseHeld = true;
        return;
    }
    // The player looking away holds the clock and the frame the same way.
    if (G.LookingAway) {
        C().Clock = G.LookingAwayClock;
        C().PauseHeld = true;
        return;
    }

    WarningBeep(now);
    if (G.Clock >= G.ClockMax) C().Clock = G.ClockMax;
    if (G.Clock <= 0) {
        MutablePlay().GameState = PlayState::Shaking;
        StopClock();
    }
}

void PauseMenu() {
    ClockPart& c = C();
    c.PauseClock = c.Clock;
    c.Paused = !c.Paused;
    if (!c.Paused) c.PauseHeld = false;
    PlayForegroundSound("gemdrop.wav");
}

void PlayerLooksAway() {
    ClockPart& c = C();
    if (c.LookingAway) return;
    c.LookingAway = true;
    c.LookingAwaySince = Now();
    c.LookingAwayClock = c.Paused ? c.PauseClock : c.Clock;
}

void PlayerLooksBack() {
    ClockPart& c = C();
    if (!c.LookingAway) return;
    c.LookingAway = false;
    if (!c.Paused) c.PauseHeld = false;
}

void EndPause() {
    C().Paused = false;
    C().PauseHeld = false;
}
