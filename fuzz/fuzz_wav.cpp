// Fuzzes the sound loading path: bytes as a sound file, loaded on the sound
// device the game's own EffectMixer opens (48 kHz mono, so most sounds are
// converted to that format) and played once.
//
// Every 32nd input goes through EffectMixer::Load and Play themselves, as the
// sound set-up loads the sixteen effects; a rejected file must end in a
// std::runtime_error naming the file. The mixer keeps every sound it loads,
// and libFuzzer runs a slow leak scan after each input that keeps memory, so
// the other inputs make the same checks and SDL_mixer calls as
// EffectMixer::Load (only a WAV file, read from memory by SDL_mixer) and
// free the sound.
#include "EffectMixer.h"
#include "FuzzSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr unsigned RealLoadEvery = 32;
constexpr int RealLoadsPerOpening = 64;

platform::EffectMixer& Device() {
    static platform::EffectMixer* device = [] {
        // The dummy driver mixes in memory; no sound card is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The harness also calls SDL_mixer itself, outside the mixer's lock;
        // the mixer's device rests only when the game asks it to (KeepOpen),
        // which this harness never does.
        return new platform::EffectMixer;
    }();
    if (device->Count() >= RealLoadsPerOpening) device->Close();
    device->Open();
    return *device;
}

void LoadThroughTheMixer(const std::string& path) {
    platform::EffectMixer& device = Device();
    int slot = -1;
    try {
        slot = device.Load(path);
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).find(path) == std::string::npos) {
            std::fprintf(stderr, "load error does not name the file: %s\n", e.what());
            std::abort();
        }
        return;
    }
    device.Play(slot, -1000);
}

void LoadWithTheSameCalls(const uint8_t* data, size_t size) {
    Device();
    if (!platform::IsWavFile(std::string(reinterpret_cast<const char*>(data), size))) return;
    SDL_RWops* file = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!file) std::abort();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) return;
    Mix_PlayChannel(0, chunk, 0);
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "/sound.wav";
    static unsigned inputs = 0;
    fuzz::WriteWholeFile(path, data, size);
    if (inputs++ % RealLoadEvery == 0)
        LoadThroughTheMixer(path);
    else
        LoadWithTheSameCalls(data, size);
    return 0;
}
