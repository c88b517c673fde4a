#include "LookingAway.h"

#include "GameState.h"

#include <algorithm>

namespace {

LookingAwayState State;

double Now() {
    return Svc.Clock ? Svc.Clock->Seconds() : 0.0;
}

} // namespace

const LookingAwayState& LookingAway() {
    return State;
}

void PlayerLooksAway() {
    if (State.Away) return;
    State.Away = true;
    State.Since = Now();
    State.HeldClock = G.Paused ? G.PauseClock : G.Clock;
}

void PlayerLooksBack() {
    if (!State.Away) return;
    State.Away = false;
    const double now = Now();
    // The level-end screen's half second counts only the time it was seen.
    if (G.LevelEndWaiting) G.LevelEndShownAt += now - std::max(State.Since, G.LevelEndShownAt);
    // The held frame goes on at once, unless the player's own pause holds it.
    if (!G.Paused) G.PauseHeld = False;
}

void ResetLookingAway() {
    State = LookingAwayState{};
}
