// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The sixteen sound effects, synthesised at 48 kHz (the rate the game's
// sound device runs at, so they are played without conversion), 16-bit, mono.

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int EffectRate = 48000;

struct NamedSound {
    std::string file; // name inside its folder, e.g. "select.wav"
    std::vector<int16_t> samples;
    int rate = EffectRate;
};

// In the order of the game's effect identifiers 0..15.
std::vector<NamedSound> MakeSoundEffects();

} // namespace assets
