#include "SoundEffects.h"

#include "AudioHooks.h"
#include "MessageBox.h"
#include "MusicPlayer.h"
#include "ProgramFolder.h"

#include <cstdlib>
#include <exception>
#include <string>

const char* const EffectFiles[EffectCount] = {
    "select.wav",  "badswap.wav",  "gotset.wav",    "gotsetbig.wav",
    "combo2.wav",  "combo3.wav",   "combo4.wav",    "combo5.wav",
    "combo6.wav",  "combo7.wav",   "excellent.wav", "gemdrop.wav",
    "explode.wav", "gameover.wav", "timerbeep.wav", "gameoverlevel.wav"};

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
        if (G.SoundOn) EffectDevice().PlayForeground(SlotOf(file), EffectVolume);
    }
    bool Playing() const override { return EffectDevice().ForegroundPlaying(); }
    void Stop() override { EffectDevice().StopForeground(); }
    int32_t Level() const override { return EffectVolume; }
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

// Releases everything, shows why the sound could not be set up and ends the
// program. Music that plays on the effect device ends with its release.
[[noreturn]] void FailSoundSetUp(const std::string& why) {
    if (AudioUp.ReleaseAll) AudioUp.ReleaseAll();
    platform::ShowMessage(ApplicationTitle, why, platform::MsgIcon::None, platform::MsgButtons::Ok);
    std::exit(EXIT_FAILURE);
}

} // namespace

void InitSound() {
    // The music player ignores its own errors.
    Music = std::make_unique<MusicPlayer>();
    Music->InitDXAudio();
    Music->AddDirectory(platform::JoinPath(G.AppPath, "music") + "/");

    try {
        EffectDevice().Open();
    } catch (const std::exception& e) {
        FailSoundSetUp(e.what());
    }
    // The music starts on the effect device before any effect is loaded.
    Music->SetMixerMusic(std::make_unique<platform::MixerMusic>(EffectDevice()));
    Music->StartBackground();
    try {
        LoadEffects();
    } catch (const std::exception& e) {
        FailSoundSetUp(e.what());
    }
    Svc.Effects = &EffectPlayer;
    Music->SetForegroundEffects(&ForegroundPlayer);
}
