// SDL and SDL_mixer, opened when the sound comes up rather than with the
// program: SDL_mixer is linked with every decoder it supports and SDL with
// its video libraries, and loading them all takes several milliseconds that
// the first frame need not wait for. Only the effect mixer calls them.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

#define SPARKFALL_SOUND_CALLS(CALL)                                                                \
    CALL(SDL_SetHint)                                                                              \
    CALL(SDL_SetHintWithPriority)                                                                  \
    CALL(SDL_InitSubSystem)                                                                        \
    CALL(SDL_QuitSubSystem)                                                                        \
    CALL(SDL_GetError)                                                                             \
    CALL(SDL_GetCurrentAudioDriver)                                                                \
    CALL(SDL_GetAudioDeviceStatus)                                                                 \
    CALL(SDL_OpenAudioDevice)                                                                      \
    CALL(SDL_CloseAudioDevice)                                                                     \
    CALL(SDL_PauseAudioDevice)                                                                     \
    CALL(SDL_LockAudioDevice)                                                                      \
    CALL(SDL_UnlockAudioDevice)                                                                    \
    CALL(SDL_MixAudioFormat)                                                                       \
    CALL(SDL_NewAudioStream)                                                                       \
    CALL(SDL_AudioStreamPut)                                                                       \
    CALL(SDL_AudioStreamGet)                                                                       \
    CALL(SDL_AudioStreamAvailable)                                                                 \
    CALL(SDL_AudioStreamFlush)                                                                     \
    CALL(SDL_AudioStreamClear)                                                                     \
    CALL(SDL_FreeAudioStream)                                                                      \
    CALL(SDL_TLSCleanup)                                                                           \
    CALL(SDL_RWFromFile)                                                                           \
    CALL(SDL_RWFromConstMem)                                                                       \
    CALL(SDL_RWseek)                                                                               \
    CALL(SDL_RWclose)                                                                              \
    CALL(SDL_LoadWAV_RW)                                                                           \
    CALL(SDL_FreeWAV)                                                                              \
    CALL(Mix_OpenAudioDevice)                                                                      \
    CALL(Mix_CloseAudio)                                                                           \
    CALL(Mix_AllocateChannels)                                                                     \
    CALL(Mix_SetPostMix)                                                                           \
    CALL(Mix_LoadWAV_RW)                                                                           \
    CALL(Mix_FreeChunk)                                                                            \
    CALL(Mix_PlayChannelTimed)                                                                     \
    CALL(Mix_HaltChannel)                                                                          \
    CALL(Mix_Playing)                                                                              \
    CALL(Mix_Volume)                                                                               \
    CALL(Mix_LoadMUS)                                                                              \
    CALL(Mix_FreeMusic)                                                                            \
    CALL(Mix_PlayMusic)                                                                            \
    CALL(Mix_HaltMusic)                                                                            \
    CALL(Mix_PauseMusic)                                                                           \
    CALL(Mix_ResumeMusic)                                                                          \
    CALL(Mix_PausedMusic)                                                                          \
    CALL(Mix_PlayingMusic)                                                                         \
    CALL(Mix_VolumeMusic)

// The functions, named as in SDL's headers.
struct SoundLibrary {
#define SPARKFALL_SOUND_MEMBER(name) decltype(&::name) name = nullptr;
    SPARKFALL_SOUND_CALLS(SPARKFALL_SOUND_MEMBER)
#undef SPARKFALL_SOUND_MEMBER
};

// Opens the libraries once; false with the reason when they cannot be.
bool LoadSoundLibrary(std::string& why);
// The functions; only after LoadSoundLibrary succeeded.
const SoundLibrary& Sdl();

// Where FluidSynth's stand-in is looked for (sparkfall-synth.so), for tests
// whose program is not in the program folder; empty: the program's folder.
void SetSynthStandInFolder(const std::string& folder);

// The library to open, for tests of a system without it; empty restores
// SDL_mixer's own name.
void SetSoundLibraryName(const std::string& name);

} // namespace platform
