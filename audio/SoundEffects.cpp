#include "SoundEffects.h"

#include "BackBuffer.h"
#include "MessageBox.h"
#include "MusicPlayer.h"
#include "ProgramFolder.h"

#include <cstdlib>
#include <exception>

const char* const EffectFiles[EffectCount] = {
    "select.wav",  "badswap.wav",  "gotset.wav",    "gotsetbig.wav",
    "combo2.wav",  "combo3.wav",   "combo4.wav",    "combo5.wav",
    "combo6.wav",  "combo7.wav",   "excellent.wav", "gemdrop.wav",
    "explode.wav", "gameover.wav", "timerbeep.wav", "gameoverlevel.wav"};

namespace {

SoundEffectPlayer EffectPlayer;

void OpenEffects() {
    platform::EffectMixer& device = EffectDevice();
    device.Open();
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
    EffectDevice().Close();
}

void SoundEffectPlayer::Play(int16_t effect) {
    if (!G.SoundOn) return;
    EffectDevice().Play(effect, EffectVolume);
}

// ---- InitSound ----------------------------------------------------------

void InitSound() {
    // The music starts first; the player ignores its own errors.
    Music = std::make_unique<MusicPlayer>();
    Music->InitDXAudio();
    Music->AddDirectory(platform::JoinPath(G.AppPath, "music") + "/");
    Music->StartBackground();

    ReleaseSoundObjects = &ReleaseSoundEffects;
    try {
        OpenEffects();
    } catch (const std::exception& e) {
        ReleaseAll();
        platform::ShowMessage(ApplicationTitle, e.what(), platform::MsgIcon::None,
                              platform::MsgButtons::Ok);
        std::exit(EXIT_FAILURE);
    }
    Svc.Effects = &EffectPlayer;
}
