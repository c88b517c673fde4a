// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/SystemServices.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace platform {

namespace {
// Supplies the program's clock and a random stream that can be repeated. SystemRandom keeps the
// seed and the count of numbers drawn beside its engine; MoveTo returns to such a position by
// seeding again and discarding one engine output for each number drawn.
const auto ProcessStart = std::chrono::steady_clock::now();
}

double SystemClock::Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - ProcessStart).count();
}

double SystemClock::TimeOfDay() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

void SystemRandom::Seed(uint64_t seed) {
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    engine_.seed(seq);
    position_ = {seed, 0};
}

StreamPosition SystemRandom::Position() const {
    return position_;
}

void SystemRandom::MoveTo(const StreamPosition& at) {
    Seed(at.seed);
    engine_.discard(at.drawn);
    // Seed has just set the count to 0.
    position_.drawn = at.drawn;
}

uint64_t SeedFromTimeOfDay(IClock& clock) {
    const double now = clock.TimeOfDay() + clock.Seconds();
    uint64_t bits = 0;
    // Takes the double's bit pattern, so fractions of a second change the seed too.
    std::memcpy(&bits, &now, sizeof bits);
    return bits;
}

float SystemRandom::Rnd() {
    // 24 random bits give a float in [0, 1) that can never round up to 1.
    ++position_.drawn;
    // The largest result is 16777215 / 16777216, which a float holds exactly.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
