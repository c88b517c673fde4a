// Fuzzes the WAV loading path: bytes as a sound file, loaded by the game's
// own EffectMixer (SDL_mixer's Mix_LoadWAV_RW on the opened 44.1 kHz 16-bit
// stereo device, which converts every sound to that format) exactly as the
// sound set-up loads the sixteen effects, then played once. A file that is
// not a usable sound must end in a std::runtime_error naming the file.
#include "EffectMixer.h"
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// The mixer keeps every sound it loads, as the game does for its sixteen.
// The harness closes it after each input, so every input frees what it
// allocated and libFuzzer's leak check only looks at inputs that leak.

platform::EffectMixer& Device() {
    static platform::EffectMixer* device = [] {
        // The dummy driver mixes in memory; no sound card is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return new platform::EffectMixer;
    }();
    device->Open();
    return *device;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "/sound.wav";
    fuzz::WriteWholeFile(path, data, size);
    platform::EffectMixer& device = Device();
    int slot = -1;
    try {
        slot = device.Load(path);
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).find(path) == std::string::npos) {
            std::fprintf(stderr, "load error does not name the file: %s\n", e.what());
            std::abort();
        }
        device.Close();
        return 0;
    }
    device.Play(slot, -1000);
    device.Close();
    return 0;
}
