// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Counters.h"

#include "core/GameState.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// The status band shows the score on every frame, so a whole score (every
// score in play) is written as an integer rather than through printf.
std::string ScoreToText(double score) {
    char text[40];
    if (score == std::floor(score) && std::fabs(score) < 1e15) {
        const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(score)).ptr;
        return std::string(text, end);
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
        c.MatchCount = std::to_string(ClearsToWinLevel(G.Level) - G.MatchesMade);
    }
    return c;
}
