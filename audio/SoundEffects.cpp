// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "audio/SoundEffects.h"

#include "audio/MusicPlayer.h"
#include "platform/ProgramFolder.h"

#include <exception>
#include <string>

namespace {

SoundEffectPlayer EffectPlayer;

int SlotOf(const std::string& file) {
    for (int i = 0; i < EffectCount; ++i)
        if (file == EffectFiles[i]) return i;
    return -1;
}

// The warning beep and the pause sound are effects too: they play on the
// effect mixer's foreground channel, at the effects' level, and only while
// effects are switched on.
class ForegroundEffectPlayer : public ForegroundEffects {
  public:
    bool Has(const std::string& file) const override { return SlotOf(file) >= 0; }
    void Play(const std::string& file) override {
        if (G.SoundOn && EffectDevice().Count() == EffectCount)
            EffectDevice().PlayForeground(SlotOf(file), EffectVolume);
    }
    bool Playing() const override { return EffectDevice().ForegroundPlaying(); }
    void Stop() override {
        if (EffectDevice().IsOpen()) EffectDevice().StopForeground();
    }
    double Level() const override { return EffectVolume; }
};
ForegroundEffectPlayer ForegroundPlayer;

void LoadEffects() {
    platform::EffectMixer& device = EffectDevice();
    const std::string folder = platform::JoinPath(G.AppPath, "sounds");
    for (const char* file : EffectFiles) device.Load(platform::JoinPath(folder, file));
}

} // namespace

platform::EffectMixer& EffectDevice() {
    static platform::EffectMixer device;
    return device;
}

void ReleaseSoundEffects() {
    if (Svc.Effects == &EffectPlayer) Svc.Effects = nullptr;
    if (Music) {
        Music->SetForegroundEffects(nullptr);
        Music->SetMixerMusic(nullptr);
    }
    EffectDevice().Close();
}

void SoundEffectPlayer::Play(int16_t effect) {
    if (!G.SoundOn) return;
    EffectDevice().Play(effect, EffectVolume);
}

// ---- InitSound ----------------------------------------------------------

namespace {

// Opens the device and loads the sixteen effects into it.
SoundProblem OpenDeviceAndEffects() {
    try {
        EffectDevice().Open();
    } catch (const std::exception& e) {
        return {SoundProblem::Kind::NoDevice, e.what()};
    }
    try {
        LoadEffects();
    } catch (const std::exception& e) {
        return {SoundProblem::Kind::EffectFile, e.what()};
    }
    Svc.Effects = &EffectPlayer;
    return {};
}

// Whether anything the game plays could be heard now: the music, or an
// effect while effects are on and the player looks at the game.
bool SomethingCanSound() {
    if (G.SoundOn && !G.LookingAway) return true;
    if (!Music) return false;
    const auto track = Music->Background();
    const auto foreground = Music->Foreground();
    return (track && track->Running && track->OutputGain > 0) ||
           (foreground && foreground->Running);
}

} // namespace

SoundProblem InitSound() {
    // The music player ignores its own errors.
    Music = std::make_unique<MusicPlayer>();
    Music->InitMusicPlayer();
    Music->AddDirectory(platform::JoinPath(G.AppPath, "music") + "/");
    Music->SetForegroundEffects(&ForegroundPlayer);

    SoundProblem problem = OpenDeviceAndEffects();
    if (problem.kind == SoundProblem::Kind::EffectFile) return problem;
    // The music's channel on the device; without a device its tracks wait
    // for one, as for a device that went away.
    Music->SetMixerMusic(std::make_unique<platform::MixerMusic>(EffectDevice()));
    Music->StartBackground();
    return problem;
}

SoundProblem TrySoundAgain() {
    if (!Music || EffectDevice().IsOpen()) return {};
    SoundProblem problem = OpenDeviceAndEffects();
    if (!problem) SetSoundOn(true);
    return problem;
}

bool PlayingWithoutSoundDevice() {
    return Music && !EffectDevice().IsOpen();
}

void MusicPoll() {
    if (!Music) return;
    Music->Poll();
    if (EffectDevice().IsOpen()) EffectDevice().KeepOpen(SomethingCanSound());
}
