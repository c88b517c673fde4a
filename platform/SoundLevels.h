// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Volumes are attenuations in decibels: 0 is the recorded level, SilentDb
// and below silence. Both sound services turn them into linear gains.
#pragma once

#include <cmath>

namespace platform {

constexpr double SilentDb = -100.0;

// 10^(db / 20), limited to 0..1; exactly 0 at SilentDb and below.
inline double GainFromDb(double db) {
    if (db <= SilentDb) return 0.0;
    if (db >= 0) return 1.0;
    return std::pow(10.0, db / 20.0);
}

} // namespace platform
