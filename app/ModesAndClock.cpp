/*
 * Formats the counters from the shared game state G; the mode decides whether matches count up or
 * down.
 */
#include "ModesAndClock.h"

#include "GameState.h"
#include "Wiring.h"

CounterCaptions CounterTexts() {
    CounterCaptions c;
    c.Score = wiring::ScoreToText(G.Score);
    if (G.GameMode == ModeMarathon) {
        c.Count = "Marathon";
        c.MatchCount = std::to_string(G.MatchesMade);
    } else {
        c.Count = std::to_string(G.Level);
        // Falls with each match made: level 3 with 5 made shows 6 + 15 - 5 = 16.
        c.MatchCount = std::to_string(2 * G.Level + 15 - G.MatchesMade);
    }
    return c;
}
