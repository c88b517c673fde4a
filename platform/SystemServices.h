// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The real clock and random source.
#pragma once

#include "platform/interfaces/PlatformServices.h"

#include <cstdint>
#include <random>

namespace platform {

class SystemClock : public IClock {
  public:
    double Seconds() override;
    double TimeOfDay() override;
};

// A 64-bit Mersenne twister behind the random-stream interface.
class SystemRandom : public IRandom {
  public:
    void Seed(uint64_t seed) override;
    float Rnd() override;
    StreamPosition Position() const override;
    // Seeds the stream again and skips the numbers drawn.
    void MoveTo(const StreamPosition& at) override;

  private:
    std::mt19937_64 engine_{0x5eed5eedULL};
    StreamPosition position_{};
};

// A seed from the time of day, for a stream that no one asked to repeat.
uint64_t SeedFromTimeOfDay(IClock& clock);

} // namespace platform
