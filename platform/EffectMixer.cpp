#include "EffectMixer.h"

#include "SoundLevels.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int ChunkFrames = 512;
// Used unless the environment names a driver (SDL reads SDL_AUDIODRIVER).
constexpr const char* PreferredDrivers = "pipewire,pulseaudio,alsa";

// SDL_mixer has one output device per process.
EffectMixer* OpenMixer = nullptr;

std::string SdlError() {
    const char* e = SDL_GetError();
    return (e && *e) ? e : "unknown error";
}

} // namespace

int MixerVolumeFromHundredthsDb(int32_t hundredthsDb) {
    return static_cast<int>(std::lround(GainFromHundredthsDb(hundredthsDb) * MIX_MAX_VOLUME));
}

struct EffectMixer::Impl {
    bool open = false;
    std::vector<Mix_Chunk*> chunks;
    std::mutex monitorLock;
    OutputMonitor monitor;

    static void PostMix(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        std::lock_guard<std::mutex> lock(impl->monitorLock);
        if (impl->monitor)
            impl->monitor(reinterpret_cast<const int16_t*>(stream),
                          len / static_cast<int>(sizeof(int16_t)));
    }
};

EffectMixer::EffectMixer() : impl_(std::make_unique<Impl>()) {}

EffectMixer::~EffectMixer() {
    Close();
}

void EffectMixer::Open() {
    if (impl_->open) return;
    if (OpenMixer) throw std::runtime_error("The sound device is already in use by this program.");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, PreferredDrivers, SDL_HINT_DEFAULT);
    // A WAV file whose data chunk is cut short is refused like any other
    // unreadable file, instead of loading whatever part of it is there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // The program handles its own quit signals; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error("No sound device is available: " + SdlError());
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) != 0) {
        const std::string why = SdlError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("The sound device could not be opened: " + why);
    }
    Mix_AllocateChannels(0);
    Mix_SetPostMix(&Impl::PostMix, impl_.get());
    impl_->open = true;
    OpenMixer = this;
}

bool EffectMixer::IsOpen() const {
    return impl_->open;
}

std::string EffectMixer::DriverName() const {
    if (!impl_->open) return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int EffectMixer::Load(const std::string& path) {
    if (!impl_->open) throw std::runtime_error("The sound device is not open.");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        throw std::runtime_error("Could not open the sound file \"" + path + "\": " + SdlError());
    // The file is closed here rather than by SDL_mixer, which forgets to
    // close it (and leaks it) when the file is shorter than 12 bytes.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk)
        throw std::runtime_error("Could not read the sound file \"" + path + "\": " + SdlError());
    impl_->chunks.push_back(chunk);
    const int slot = static_cast<int>(impl_->chunks.size()) - 1;
    Mix_AllocateChannels(static_cast<int>(impl_->chunks.size()));
    return slot;
}

int EffectMixer::Count() const {
    return static_cast<int>(impl_->chunks.size());
}

void EffectMixer::Play(int slot, int32_t hundredthsDb) {
    if (!impl_->open || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    Mix_Chunk* chunk = impl_->chunks[static_cast<size_t>(slot)];
    // A sound file without a single whole sample frame (a WAV with an empty
    // data chunk) is silence: there is nothing to start, and SDL_mixer would
    // refuse the chunk, which would stop the game at its first play.
    if (chunk->alen < static_cast<Uint32>(Channels * sizeof(int16_t))) return;
    Mix_VolumeChunk(chunk, MixerVolumeFromHundredthsDb(hundredthsDb));
    // Playing on the sound's own channel cuts the sound if it still plays
    // and starts it again from its beginning.
    if (Mix_PlayChannel(slot, chunk, 0) < 0)
        throw std::runtime_error("Sound " + std::to_string(slot) +
                                 " could not be played: " + SdlError());
}

bool EffectMixer::IsPlaying(int slot) const {
    if (!impl_->open || slot < 0 || slot >= Count()) return false;
    return Mix_Playing(slot) != 0;
}

void EffectMixer::Close() {
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (Mix_Chunk* chunk : impl_->chunks) Mix_FreeChunk(chunk);
    impl_->chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->open = false;
    OpenMixer = nullptr;
}

void EffectMixer::SetOutputMonitor(OutputMonitor monitor) {
    std::lock_guard<std::mutex> lock(impl_->monitorLock);
    impl_->monitor = std::move(monitor);
}

} // namespace platform
