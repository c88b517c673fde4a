// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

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
#include "fuzz/FuzzSupport.h"
#include "platform/EffectMixer.h"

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

void LoadWithTheSameCalls(const std::string& bytes) {
    Device();
    if (!platform::IsWavFile(bytes)) return;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file) std::abort();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) return;
    Mix_PlayChannel(0, chunk, 0);
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
}

// Three inputs in four are given a WAV file's first bytes ("RIFF", the size
// from the input, "WAVE"; a shorter input is padded to them): only WAV files are read as sounds,
// and libFuzzer cannot see into SDL's WAV reader to learn them, so without this most inputs would
// end at that first check.
std::string AsSoundFile(const uint8_t* data, size_t size, unsigned input) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (input % 4 == 3) return bytes;
    if (bytes.size() < 12) bytes.insert(0, 12 - bytes.size(), '\0');
    bytes.replace(0, 4, "RIFF");
    bytes.replace(8, 4, "WAVE");
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "/sound.wav";
    static unsigned inputs = 0;
    const unsigned input = inputs++;
    const std::string bytes = AsSoundFile(data, size, input);
    fuzz::WriteWholeFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (input % RealLoadEvery == 0)
        LoadThroughTheMixer(path);
    else
        LoadWithTheSameCalls(bytes);
    return 0;
}
