// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The sixteen sound effects: loaded whole at start, played on demand at a
// fixed 10 dB below their recorded level while SoundOn is true. InitSound
// also creates the music player and starts the background music; the
// music player's two foreground sounds (the warning beep, the pause sound)
// are effects as well and play like them.
#pragma once

#include "core/GameState.h"
#include "platform/EffectMixer.h"
#include "platform/interfaces/ApplicationTitle.h"
#include "platform/interfaces/AssetTable.h"
#include "platform/interfaces/PlatformServices.h"

#include <cstdint>
#include <iterator>
#include <string>

// File names inside the "sounds" folder, in effect identifier order.
inline constexpr const auto& EffectFiles = asset_table::SoundEffectFiles;
static_assert(std::size(EffectFiles) == EffectCount);

// The attenuation every effect plays at, in decibels.
constexpr double EffectVolume = -10.0;

// What went wrong in setting the sound up, and the text the player is told.
// The sound shows nothing and never ends the program: the application does
// (an effect that cannot be read ends it; without a device the player may
// go on without sound).
struct SoundProblem {
    enum class Kind {
        None,
        NoDevice,  // no sound device could be opened
        EffectFile // an effect file is missing or cannot be read
    };
    Kind kind = Kind::None;
    std::string message; // the reason, as the player reads it
    explicit operator bool() const { return kind != Kind::None; }
};

// Creates Music, opens the sound device and loads the sixteen effects, then
// starts the background music. An effect file that fails stops it there,
// with the device still open for the caller's release. Without a sound
// device the music waits for one, and the game can go on without sound.
SoundProblem InitSound();

// After the game went on without a sound device, Play Sound turned on:
// tries the device again. With a device and the effects loaded, turns
// Play Sound on; otherwise says what went wrong, as InitSound does.
SoundProblem TrySoundAgain();
// True while the game goes on without a sound device.
bool PlayingWithoutSoundDevice();

// The effect player installed into Svc.Effects. Does nothing while SoundOn
// is false; a failing play raises std::runtime_error to the caller.
class SoundEffectPlayer : public platform::IEffectPlayer {
  public:
    void Play(int16_t effect) override;
};

// The device holding the sixteen effects (measurements and tests).
platform::EffectMixer& EffectDevice();

// Releases the sixteen effects in identifier order, then the device, and
// takes the effect player out of Svc. The program's shut-down calls it after
// releasing the drawing objects.
void ReleaseSoundEffects();
