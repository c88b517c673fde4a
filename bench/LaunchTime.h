// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Time since the program was launched, loading of its libraries included.
// The launcher puts its wall-clock time into SPARKFALL_LAUNCHED_AT
// (seconds with a fraction, as bash's EPOCHREALTIME gives it) right before
// it starts the program; a steady-clock moment of the program is turned
// into milliseconds after that.
#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>

inline std::optional<double> MsSinceLaunch(std::chrono::steady_clock::time_point t) {
    const char* launched = std::getenv("SPARKFALL_LAUNCHED_AT");
    if (!launched || !*launched) return std::nullopt;
    char* end = nullptr;
    const double launchedSeconds = std::strtod(launched, &end);
    if (end == launched) return std::nullopt;
    using namespace std::chrono;
    const double nowSeconds = duration<double>(system_clock::now().time_since_epoch()).count();
    const double sinceT = duration<double>(steady_clock::now() - t).count();
    return (nowSeconds - sinceT - launchedSeconds) * 1000.0;
}
