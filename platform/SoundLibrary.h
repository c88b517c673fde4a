// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// SDL and SDL_mixer, opened when they are first needed rather than with the
// program: SDL_mixer is linked with every decoder it supports and SDL with
// its video libraries, about seventy libraries that take some 20 ms to load,
// which the first frame need not wait for. This is the program's one table
// of SDL's functions: the effect mixer and the gamepads both call through
// it, and both call only from the window's thread. SDL is loaded once per
// process; SDL counts each subsystem's users, so the effect mixer starts and
// ends only its own use of SDL's audio and the gamepads only theirs.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

#define SPARKFALL_SDL_CALLS(CALL)                                                                  \
    CALL(SDL_SetHint)                                                                              \
    CALL(SDL_SetHintWithPriority)                                                                  \
    CALL(SDL_InitSubSystem)                                                                        \
    CALL(SDL_QuitSubSystem)                                                                        \
    CALL(SDL_GetError)                                                                             \
    CALL(SDL_GetCurrentAudioDriver)                                                                \
    CALL(SDL_AddEventWatch)                                                                        \
    CALL(SDL_DelEventWatch)                                                                        \
    CALL(SDL_RWFromConstMem)                                                                       \
    CALL(SDL_RWseek)                                                                               \
    CALL(SDL_RWclose)                                                                              \
    CALL(SDL_LoadWAV_RW)                                                                           \
    CALL(SDL_FreeWAV)                                                                              \
    CALL(SDL_NumJoysticks)                                                                         \
    CALL(SDL_IsGameController)                                                                     \
    CALL(SDL_JoystickGetDeviceInstanceID)                                                          \
    CALL(SDL_GameControllerOpen)                                                                   \
    CALL(SDL_GameControllerClose)                                                                  \
    CALL(SDL_PumpEvents)                                                                           \
    CALL(SDL_PeepEvents)                                                                           \
    CALL(SDL_FlushEvents)

#define SPARKFALL_MIXER_CALLS(CALL)                                                                \
    CALL(Mix_OpenAudioDevice)                                                                      \
    CALL(Mix_CloseAudio)                                                                           \
    CALL(Mix_QuerySpec)                                                                            \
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
    CALL(Mix_FadeInMusicPos)                                                                       \
    CALL(Mix_GetMusicPosition)                                                                     \
    CALL(Mix_HaltMusic)                                                                            \
    CALL(Mix_PauseMusic)                                                                           \
    CALL(Mix_ResumeMusic)                                                                          \
    CALL(Mix_PlayingMusic)                                                                         \
    CALL(Mix_VolumeMusic)

// The functions, named as in SDL's headers. The mixer's are set only once
// LoadSoundLibrary succeeded.
struct SoundLibrary {
#define SPARKFALL_SOUND_MEMBER(name) decltype(&::name) name = nullptr;
    SPARKFALL_SDL_CALLS(SPARKFALL_SOUND_MEMBER)
    SPARKFALL_MIXER_CALLS(SPARKFALL_SOUND_MEMBER)
#undef SPARKFALL_SOUND_MEMBER
};

// Opens SDL alone (the gamepads need no mixer); false with the reason.
bool LoadSdlLibrary(std::string& why);
// Opens SDL and SDL_mixer; false with the reason when either cannot be.
bool LoadSoundLibrary(std::string& why);
// The functions; SDL's after LoadSdlLibrary or LoadSoundLibrary succeeded,
// the mixer's after LoadSoundLibrary did. Only the thread that loaded SDL
// may call them (a build with assertions stops at a call from another).
const SoundLibrary& Sdl();

// The mixer library to open, for tests of a system without it; empty
// restores SDL_mixer's own name.
void SetSoundLibraryName(const std::string& name);

} // namespace platform
