// The player looking away: the main window minimised, or no window of the
// game active. A running clock then holds as it does in a pause, without the
// pause's sound or check mark, and the level-end screen's half second waits;
// both go on when the player looks back. A pause the player chose stays on
// after looking back.
#pragma once

// Written only by the two functions below; the clock tick and the level-end
// screen read it.
struct LookingAwayState {
    bool Away = false;
    double Since = 0;    // when the player looked away, in clock seconds
    float HeldClock = 0; // the clock as it stood then
};
const LookingAwayState& LookingAway();

// Called for every change the window system reports; repeats are ignored.
void PlayerLooksAway();
void PlayerLooksBack();

// Back to "looking" (a new program run or test).
void ResetLookingAway();
