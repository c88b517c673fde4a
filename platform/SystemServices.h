// The real clock and random source.
#pragma once

#include "PlatformServices.h"

#include <cstdint>
#include <random>

namespace platform {

class SystemClock : public IClock {
  public:
    uint32_t TickCount() override;
    double Seconds() override;
    double TimeOfDay() override;
};

// Re-seeding mixes the time of day with the generator's own state and a
// counter, so re-seeds within one clock tick do not repeat the same numbers.
class SystemRandom : public IRandom {
  public:
    explicit SystemRandom(IClock& clock) : clock_(clock) {}
    void Randomize() override;
    float Rnd() override;

  private:
    IClock& clock_;
    std::mt19937_64 engine_{0x5eed5eedULL};
    uint64_t reseeds_ = 0;
};

} // namespace platform
