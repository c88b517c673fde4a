#include "Counters.h"

#include "GameState.h"

#include <cmath>
#include <cstdio>

std::string ScoreToText(double score) {
    char text[40];
    if (score == std::floor(score) && std::fabs(score) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", score == 0 ? 0.0 : score);
    } else {
        std::snprintf(text, sizeof text, "%.15G", score);
    }
    return text;
}

CounterCaptions CounterTexts() {
    CounterCaptions c;
    c.Score = ScoreToText(G.Score);
    if (G.GameMode == ModeMarathon) {
        c.Count = "Marathon";
        c.MatchCount = std::to_string(G.MatchesMade);
    } else {
        c.Count = std::to_string(G.Level);
        c.MatchCount = std::to_string(2 * G.Level + 15 - G.MatchesMade);
    }
    return c;
}
