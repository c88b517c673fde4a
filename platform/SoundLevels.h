// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Volumes are attenuations in hundredths of a decibel: 0 is the recorded
// level, -10000 silence. Both sound services turn them into linear gains.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

constexpr int32_t SilentHundredthsDb = -10000;

// 10^(v / 2000), limited to 0..1; exactly 0 at -10000 and below.
inline double GainFromHundredthsDb(int32_t v) {
    if (v <= SilentHundredthsDb) return 0.0;
    if (v >= 0) return 1.0;
    return std::pow(10.0, static_cast<double>(v) / 2000.0);
}

} // namespace platform
