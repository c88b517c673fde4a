// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The texts of the score and the three counter values in the menu bar.
#pragma once

#include <string>

// A score as the game shows it: whole numbers without a fraction, others
// with up to 15 significant digits.
std::string ScoreToText(double score);

// The captions of the three counter values in the menu bar.
struct CounterCaptions {
    std::string Score;
    std::string Count;
    std::string MatchCount;
};
CounterCaptions CounterTexts();
