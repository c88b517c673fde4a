// The three counter values in the menu bar. The clock and its rules are in
// core/Clock.
#pragma once

#include "Clock.h"

#include <string>

// The captions of the three counter values in the menu bar.
struct CounterCaptions {
    std::string Score;
    std::string Count;
    std::string MatchCount;
};
CounterCaptions CounterTexts();
