// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/SoundLibrary.h"

#include "platform/Translate.h"

#include <dlfcn.h>

#include <cassert>
#include <mutex>
#include <thread>

namespace platform {

namespace {

constexpr const char* SdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";
std::mutex LoadLock;
std::string MixerName = MixerLibrary;
SoundLibrary Calls;
bool SdlLoaded = false;
bool MixerLoaded = false;
// The thread that loaded SDL, the window's: the only one that calls it.
std::thread::id SdlThread;

// Opens a library; null with the reason.
void* Open(const std::string& name, const std::string& what, std::string& why) {
    // A program that links the library (the tests) or has loaded it already
    // gets the copy it has.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* e = dlerror();
        //: %1 is the library ("SDL", "the sound library"), %2 the system's reason.
        why = Fill(Translate("Sound", "%1 could not be loaded (%2)"),
                   {what, std::string(e ? e : name)});
    }
    return library;
}

// The caller holds LoadLock.
bool LoadSdl(std::string& why) {
    if (SdlLoaded) return true;
    void* library = Open(SdlLibrary, "SDL", why);
    if (!library) return false;
    SoundLibrary calls = Calls;
#define SPARKFALL_SDL_FIND(name)                                                                   \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name));                    \
    if (!calls.name) {                                                                             \
        why = std::string("SDL has no ") + #name;                                                  \
        dlclose(library);                                                                          \
        return false;                                                                              \
    }
    SPARKFALL_SDL_CALLS(SPARKFALL_SDL_FIND)
#undef SPARKFALL_SDL_FIND
    Calls = calls;
    SdlLoaded = true;
    SdlThread = std::this_thread::get_id();
    return true;
}

// The caller holds LoadLock; SDL is loaded.
bool LoadMixer(std::string& why) {
    if (MixerLoaded) return true;
    void* library = Open(MixerName, Translate("Sound", "the sound library"), why);
    if (!library) return false;
    SoundLibrary calls = Calls;
#define SPARKFALL_MIXER_FIND(name)                                                                 \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name));                    \
    if (!calls.name) {                                                                             \
        why = "the sound library " + MixerName + " has no " #name;                                 \
        dlclose(library);                                                                          \
        return false;                                                                              \
    }
    SPARKFALL_MIXER_CALLS(SPARKFALL_MIXER_FIND)
#undef SPARKFALL_MIXER_FIND
    Calls = calls;
    MixerLoaded = true;
    return true;
}

} // namespace

bool LoadSdlLibrary(std::string& why) {
    std::lock_guard<std::mutex> lock(LoadLock);
    return LoadSdl(why);
}

bool LoadSoundLibrary(std::string& why) {
    std::lock_guard<std::mutex> lock(LoadLock);
    return LoadSdl(why) && LoadMixer(why);
}

const SoundLibrary& Sdl() {
    // SDL keeps the counts of its subsystems' users, and much else, without
    // a lock: a second thread calling it would race with the first.
    assert(!SdlLoaded || std::this_thread::get_id() == SdlThread);
    return Calls;
}

void SetSoundLibraryName(const std::string& name) {
    std::lock_guard<std::mutex> lock(LoadLock);
    MixerName = name.empty() ? MixerLibrary : name;
    MixerLoaded = false; // the next load opens this name
}

} // namespace platform
