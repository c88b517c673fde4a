#include "SoundLibrary.h"

#include "ProgramFolder.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";
constexpr const char* SynthStandInFile = "sparkfall-synth.so";

std::mutex LoadLock;
std::string LibraryName = MixerLibrary;
SoundLibrary Calls;
bool Loaded = false;
std::string SynthFolder; // empty: the program's folder

// Debian's SDL_mixer is linked with FluidSynth for MIDI, and FluidSynth
// brings two dozen libraries (about 1.4 MB). The game plays nothing but WAV
// through SDL_mixer, so FluidSynth's stand-in (synth/SynthStandIn.cmake) is
// opened first under FluidSynth's name: SDL_mixer binds to it, and FluidSynth
// itself is loaded only if one of its functions is ever called. None when
// the stand-in is not there or was made for another FluidSynth than the one
// installed, or SDL_mixer is already loaded.
void* OpenSynthStandIn() {
    if (void* mixer = dlopen(LibraryName.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(mixer);
        return nullptr;
    }
    const std::string path =
        JoinPath(SynthFolder.empty() ? ProgramFolder() : SynthFolder, SynthStandInFile);
    void* standIn = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!standIn) {
        dlerror(); // not built for this system: FluidSynth comes with SDL_mixer
        return nullptr;
    }
    const auto matches = reinterpret_cast<int (*)()>(dlsym(standIn, "sparkfall_synth_matches"));
    if (matches && matches()) return standIn;
    dlclose(standIn);
    return nullptr;
}

} // namespace

bool LoadSoundLibrary(std::string& why) {
    std::lock_guard<std::mutex> lock(LoadLock);
    if (Loaded) return true;
    // SDL_mixer brings SDL with it; a program that links them (the tests)
    // gets the copy it already has.
    void* standIn = OpenSynthStandIn();
    void* library = dlopen(LibraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library && standIn) {
        // An SDL_mixer that needs more of FluidSynth than its stand-in has
        // gets FluidSynth itself.
        dlclose(standIn);
        library = dlopen(LibraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!library) {
        const char* e = dlerror();
        why = "the sound library could not be loaded (" + std::string(e ? e : LibraryName) + ")";
        return false;
    }
    SoundLibrary calls;
    bool complete = true;
#define SPARKFALL_SOUND_FIND(name)                                                                 \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name));                    \
    if (!calls.name) {                                                                             \
        why = "the sound library " + LibraryName + " has no " #name;                               \
        complete = false;                                                                          \
    }
    SPARKFALL_SOUND_CALLS(SPARKFALL_SOUND_FIND)
#undef SPARKFALL_SOUND_FIND
    if (!complete) {
        dlclose(library);
        return false;
    }
    Calls = calls;
    Loaded = true;
    return true;
}

const SoundLibrary& Sdl() {
    return Calls;
}

void SetSynthStandInFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(LoadLock);
    SynthFolder = folder;
}

void SetSoundLibraryName(const std::string& name) {
    std::lock_guard<std::mutex> lock(LoadLock);
    LibraryName = name.empty() ? MixerLibrary : name;
    Loaded = false; // the next load opens this name
}

} // namespace platform
