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

// Creates Music and starts the background music, then opens the sound device
// and loads the sixteen effects. If the device or any effect file fails:
// releases everything (AudioUp.ReleaseAll), shows the error and ends the
// program with a non-zero status.
void InitSound();

// The effect player installed into Svc.Effects. Does nothing while SoundOn
// is false; a failing play raises std::runtime_error to the caller.
class SoundEffectPlayer : public platform::IEffectPlayer {
  public:
    void Play(int16_t effect) override;
};

// The device holding the sixteen effects (measurements and tests).
platform::EffectMixer& EffectDevice();

// Releases the sixteen effects in identifier order, then the device, and
// takes the effect player out of Svc. The drawing's ReleaseAll calls it
// after the drawing objects (RenderUp.ReleaseSound).
void ReleaseSoundEffects();
