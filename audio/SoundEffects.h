// The sixteen sound effects: loaded whole at start, played on demand at a
// fixed 10 dB below their recorded level while SoundOn is true. InitSound
// also creates the music player and starts the background music; the
// music player's two foreground sounds (the warning beep, the pause sound)
// are effects as well and play like them.
#pragma once

#include "ApplicationTitle.h"
#include "EffectMixer.h"
#include "GameState.h"
#include "PlatformServices.h"

#include <cstdint>

// File names inside the "sounds" folder, in effect identifier order.
extern const char* const EffectFiles[EffectCount];

// The attenuation every effect plays at, in hundredths of a decibel.
constexpr int32_t EffectVolume = -1000;

// Creates Music, opens the sound device and loads the sixteen effects, then
// starts the background music. If an effect file fails: releases everything
// (AudioUp.ReleaseAll), shows the error and ends the program with a non-zero status.
// Without a sound device the message offers to play without sound, which
// turns Play Sound off, or to quit, which ends the program the same way.
void InitSound();

// After the game went on without a sound device, Play Sound turned on:
// tries the device again, with the same message when there is still none.
void TrySoundAgain();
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
