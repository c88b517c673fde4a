// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Scripted stand-ins for the clock, the random source and the effect player,
// so tests can drive the game frame by frame.
#pragma once

#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/interfaces/PlatformServices.h"

#include <cstdint>
#include <vector>

class FakeClock : public platform::IClock {
  public:
    double seconds = 0;
    double timeOfDay = 0;
    double Seconds() override { return seconds; }
    double TimeOfDay() override { return timeOfDay; }
    void Advance(double s) {
        seconds += s;
        timeOfDay += s;
    }
};

// Returns the scripted values in order, then repeats the fallback pattern
// (a simple deterministic sequence) once the script is used up.
class ScriptedRandom : public platform::IRandom {
  public:
    std::vector<float> script;
    size_t next = 0;
    int seeds = 0;
    uint64_t lastSeed = 0;
    int calls = 0;
    uint32_t state = 12345;
    // Seeding is counted; the scripted sequence goes on unchanged.
    void Seed(uint64_t seed) override {
        ++seeds;
        lastSeed = seed;
    }
    float Rnd() override {
        ++calls;
        if (next < script.size()) return script[next++];
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
    // The place in the script and the fallback pattern's state.
    platform::StreamPosition Position() const override { return {state, next}; }
    void MoveTo(const platform::StreamPosition& at) override {
        state = static_cast<uint32_t>(at.seed);
        next = static_cast<size_t>(at.drawn);
    }
};

class RecordingEffects : public platform::IEffectPlayer {
  public:
    std::vector<int16_t> played;
    void Play(int16_t effect) override { played.push_back(effect); }
};

// Installs fresh scripted services and resets all game variables.
struct ScriptedWorld {
    FakeClock clock;
    ScriptedRandom random;   // the game stream
    ScriptedRandom cosmetic; // the cosmetic stream
    RecordingEffects effects;
    ScriptedWorld() {
        ResetAllVariables();
        Svc = Services{};
        Svc.Clock = &clock;
        Svc.Random = &random;
        Svc.Cosmetic = &cosmetic;
        Svc.Effects = &effects;
    }
    ~ScriptedWorld() { Svc = Services{}; }
};

// Builds a board from rows of digits, e.g. {"01230123", ...} (8 rows of 8
// types); gem i stands in cell (i % 8, i / 8), at rest.
inline void BuildBoard(const std::vector<const char*>& rows) {
    for (int16_t y = 0; y < 8; ++y)
        for (int16_t x = 0; x < 8; ++x) {
            const int16_t i = static_cast<int16_t>(8 * y + x);
            Gem& g = TG.Gems[i];
            g = Gem{};
            g.GemID = i;
            g.GemType = static_cast<int16_t>(rows[static_cast<size_t>(y)][x] - '0');
            g.SourceTop = static_cast<int16_t>(64 * g.GemType);
            g.XCoord = x;
            g.YCoord = y;
            g.XPos = static_cast<int16_t>(64 * x);
            g.YPos = static_cast<int16_t>(64 * y);
            TG.Board[x][y] = BoardCell{&g, i, g.GemType};
        }
}
