#include "SoundLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";
std::mutex LoadLock;
std::string LibraryName = MixerLibrary;
SoundLibrary Calls;
bool Loaded = false;

} // namespace

bool LoadSoundLibrary(std::string& why) {
    std::lock_guard<std::mutex> lock(LoadLock);
    if (Loaded) return true;
    // SDL_mixer brings SDL with it; a program that links them (the tests)
    // or has loaded SDL already gets the copy it has.
    void* library = dlopen(LibraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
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

void SetSoundLibraryName(const std::string& name) {
    std::lock_guard<std::mutex> lock(LoadLock);
    LibraryName = name.empty() ? MixerLibrary : name;
    Loaded = false; // the next load opens this name
}

} // namespace platform
