// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Small interfaces through which the game core and mechanics reach the
// outside world. Header-only and free of any GUI or media library, so that
// core/ and mechanics/ can be compiled and tested without them.
#pragma once

#include <cstdint>

namespace platform {

// Time sources. Seconds is a monotonic clock with fractions (never jumps,
// not reset at midnight) used by the frame pacing, the game clock, the pause
// and the level-end waits; TimeOfDay is only used to seed the random streams.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual double Seconds() = 0;
    virtual double TimeOfDay() = 0;
};

// Where a random stream stands, in two numbers of the stream's own: for the
// system's stream the seed it was last given and the count of numbers drawn
// since. A kept game carries it, so that going on draws what the game would
// have drawn had it never stopped.
struct StreamPosition {
    uint64_t seed = 0;
    uint64_t drawn = 0;
};

// A stream of uniform random numbers in [0, 1). The same seed gives the
// same numbers.
class IRandom {
  public:
    virtual ~IRandom() = default;
    virtual void Seed(uint64_t seed) = 0;
    virtual float Rnd() = 0;
    virtual StreamPosition Position() const = 0;
    // Puts the stream where Position() once said it stood.
    virtual void MoveTo(const StreamPosition& at) = 0;
};

// Plays one of the sixteen sound effects by identifier.
class IEffectPlayer {
  public:
    virtual ~IEffectPlayer() = default;
    virtual void Play(int16_t effect) = 0;
};

} // namespace platform
