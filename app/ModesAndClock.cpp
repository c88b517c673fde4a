#include "ModesAndClock.h"

#include "GameState.h"
#include "LookingAway.h"
#include "Wiring.h"

std::function<void(const std::string& fileName)> ForegroundSound;

namespace {

void PlayForegroundSound(const std::string& fileName) {
    if (ForegroundSound) ForegroundSound(fileName);
}

double Now() {
    return Svc.Clock ? Svc.Clock->Seconds() : 0.0;
}

// Step 2: at most one step per tick. The time stamp moves on by exactly one
// step, so that a tick that comes a little early after a late one is not
// skipped and the clock keeps real time; when the ticks have stalled for a
// whole step (or on the first tick of a board) it starts again from now.
void TakeClockStep(double now) {
    const double last = G.LastClockTick;
    if (now - last < ClockStep - EarlyTickTolerance) return;
    G.Clock = static_cast<float>(static_cast<double>(G.Clock) - ClockStep);
    double next = last + ClockStep;
    if (now - next >= ClockStep) next = now;
    G.LastClockTick = static_cast<float>(next);
}

// Step 4: the warning beeps near the end of the clock.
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
        G.LastBeep = static_cast<float>(now);
        PlayForegroundSound("timerbeep.wav");
    }
}

} // namespace

void ClockTick() {
    if (!G.ClockRunning) {
        G.PauseHeld = False;
        return;
    }
    const double now = Now();
    TakeClockStep(now);

    // Step 3, the pause: the clock is held and the frame does nothing until
    // Pause is chosen again; menus and board presses go on working.
    if (G.Paused) {
        G.Clock = G.PauseClock;
        G.PauseHeld = True;
        return;
    }
    // The player looking away holds the clock and the frame the same way.
    if (LookingAway().Away) {
        G.Clock = LookingAway().HeldClock;
        G.PauseHeld = True;
        return;
    }

    WarningBeep(now);
    if (G.Clock >= G.ClockMax) G.Clock = G.ClockMax;
    if (G.Clock <= 0) {
        G.GameState = StateShaking;
        G.ClockRunning = False;
    }
}

void PauseMenu() {
    G.PauseClock = G.Clock;
    G.Paused = G.Paused ? False : True;
    if (!G.Paused) G.PauseHeld = False;
    PlayForegroundSound("gemdrop.wav");
}

void EndPause() {
    G.Paused = False;
    G.PauseHeld = False;
}

CounterCaptions CounterTexts() {
    CounterCaptions c;
    c.Score = wiring::ScoreToText(G.Score);
    if (G.GameMode == ModeMarathon) {
        c.Count = "Marathon";
        c.MatchCount = std::to_string(G.MatchesMade);
    } else {
        c.Count = std::to_string(G.Level);
        c.MatchCount = std::to_string(2 * G.Level + 15 - G.MatchesMade);
    }
    return c;
}
