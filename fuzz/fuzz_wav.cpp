// Fuzzes the WAV loading path: bytes given to SDL_mixer's Mix_LoadWAV_RW
// with the sound device opened by the game's own EffectMixer (44.1 kHz,
// 16-bit stereo, so every loaded sound is converted to that format), as the
// sound set-up loads the sixteen effects. A rejected file must come back as
// a null chunk with an error text; a loaded one is played once and freed.
#include "EffectMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

namespace {

platform::EffectMixer& Device() {
    static platform::EffectMixer* device = [] {
        // The dummy driver mixes in memory; no sound card is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto* d = new platform::EffectMixer;
        d->Open();
        return d;
    }();
    return *device;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Device();
    SDL_RWops* memory = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!memory) std::abort();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(memory, 1);
    if (!chunk) {
        const char* error = SDL_GetError();
        if (!error || !*error) {
            std::fprintf(stderr, "rejected without an error text\n");
            std::abort();
        }
        return 0;
    }
    // The converted sound is whole frames of the device format.
    if (chunk->alen % 4 != 0) {
        std::fprintf(stderr, "converted sound of %u bytes is not whole frames\n", chunk->alen);
        std::abort();
    }
    Mix_AllocateChannels(1);
    Mix_PlayChannel(0, chunk, 0);
    Mix_HaltChannel(0);
    Mix_FreeChunk(chunk);
    return 0;
}
