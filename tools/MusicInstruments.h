// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The instruments of the background music. Each renders one mono note at
// 48 kHz, its release included; the arranger places, pans and mixes them.

#include "tools/Synth.h"

#include <cstdint>

namespace assets::music {

using synth::Signal;

constexpr int Rate = 48000;

// Voices that hold as long as they are played (seconds = the held part).
Signal Pad(double hz, double seconds, int voice); // voice 0/1: the two sides' detuning
Signal SawLead(double hz, double seconds);        // bright, with delayed vibrato
Signal SquareLead(double hz, double seconds);     // hollow, reedy
Signal Flute(double hz, double seconds);          // breathy, soft
Signal Bass(double hz, double seconds);           // round sub with a little bite
// Struck or plucked voices, which ring out on their own.
Signal Pluck(double hz, double decay, double brightness); // FM pluck for arpeggios
Signal Bell(double hz);
Signal Marimba(double hz);
Signal ElectricPiano(double hz);
// Drums.
Signal Kick();
Signal Snare(uint32_t seed);
Signal Hat(uint32_t seed, double decay);
Signal Clap(uint32_t seed);
Signal Tom(double hz);
Signal Crash(uint32_t seed);

} // namespace assets::music
