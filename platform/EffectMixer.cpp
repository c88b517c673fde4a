#include "EffectMixer.h"

#include "RegularFile.h"
#include "SoundLevels.h"
#include "SoundStreamNames.h"

#include "SoundLibrary.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The largest effect the game's own could be (a few seconds of 16-bit
// stereo at 48 kHz is well under 2 MB), with room to spare.
constexpr size_t SoundFileCap = 32 * 1024 * 1024;

// The rate desktop sound servers run at (PipeWire's graph, most cards), so
// the server has nothing to resample; the game's own effects are made at it
// and play straight from the buffer they were read into.
constexpr int SampleRate = 48000;
constexpr int Channels = 1;
constexpr int BytesPerFrame = Channels * static_cast<int>(sizeof(int16_t));
// Frames the mixer makes per block; the sound server wakes it this often.
std::atomic<int> ChunkFrames{DefaultEffectChunkFrames};
// Used unless the environment names a driver (SDL reads SDL_AUDIODRIVER).
constexpr const char* PreferredDrivers = "pipewire,pulseaudio,alsa";
// The foreground sound has channel 0; the sound in slot s has channel s + 1.
constexpr int ForegroundChannel = 0;
// How often the watcher looks at the device, and retries a lost one.
constexpr auto WatchInterval = 250ms;
// A device that has not asked for a block for this long is gone: a sound
// server that dies under its PipeWire client stops calling it back without
// any report of a lost device.
constexpr auto StallLimit = 1s;
// A device just opened may take longer for its first block on a busy
// machine; it counts as lost only after this long without one.
constexpr auto FirstBlockLimit = 2s;

// SDL_mixer has one output device per process.
std::atomic<EffectMixer*> OpenMixer{nullptr};

std::string SdlError() {
    const char* e = Sdl().SDL_GetError();
    return (e && *e) ? e : "unknown error";
}

int64_t NowTicks() {
    return SteadyClock::now().time_since_epoch().count();
}

// One loaded sound. A WAV already in the device's format is played from
// the buffer SDL read it into (no copy); any other is converted by
// SDL_mixer into a chunk of its own.
struct Sound {
    Mix_Chunk* chunk = nullptr;
    Uint8* wav = nullptr; // set when chunk borrows SDL_LoadWAV's buffer

    void Free() {
        if (wav) {
            delete chunk;
            Sdl().SDL_FreeWAV(wav);
        } else {
            Sdl().Mix_FreeChunk(chunk);
        }
        chunk = nullptr;
        wav = nullptr;
    }
};

// Reads the WAV in `file`; a null chunk when it is not in the device's
// format (or not a WAV SDL itself can read).
Sound ReadInDeviceFormat(SDL_RWops* file) {
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!Sdl().SDL_LoadWAV_RW(file, 0, &wavFormat, &data, &length)) return {};
    if (wavFormat.freq != SampleRate || wavFormat.format != AUDIO_S16SYS ||
        wavFormat.channels != Channels) {
        Sdl().SDL_FreeWAV(data);
        return {};
    }
    length -= length % BytesPerFrame;
    return {new Mix_Chunk{0, data, length, MIX_MAX_VOLUME}, data};
}

} // namespace

void SetEffectChunkFrames(int frames) {
    ChunkFrames = frames > 0 ? frames : DefaultEffectChunkFrames;
}

bool IsWavFile(const std::string& bytes) {
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WAVE") == 0;
}

int MixerVolumeFromHundredthsDb(int32_t hundredthsDb) {
    return static_cast<int>(std::lround(GainFromHundredthsDb(hundredthsDb) * MIX_MAX_VOLUME));
}

// The icon (and the role on PulseAudio) reach the client libraries through
// their own variables; SDL's hints carry the name, and the role on PipeWire.
void NameSoundStreams() {
    setenv("PULSE_PROP_application.icon_name", StreamIconName, 0);
    setenv("PULSE_PROP_media.role", StreamMediaRole, 0);
    const std::string props = std::string("{ application.icon_name = \"") + StreamIconName +
                              "\" media.role = \"" + StreamMediaRole + "\" }";
    setenv("PIPEWIRE_PROPS", props.c_str(), 0);
}

struct EffectMixer::Impl {
    // Closed before Open and after Close; Playing while the device plays;
    // Resting while it is closed because nothing can sound (SDL's audio
    // stays up); Lost while the watcher opens a device that went away.
    enum class State { Closed, Playing, Resting, Lost };
    std::atomic<State> state{State::Closed};

    // Held by whoever opens, closes or plays on the device. The game's
    // thread only tries it (GameLock): the watcher holds it only while it
    // closes or reopens a lost device, and then a sound is silent anyway.
    mutable std::mutex deviceLock;
    std::vector<Sound> sounds;
    std::string driver;
    int generation = 0;          // counts the devices lost
    MixerMusic* track = nullptr; // the music track made on this mixer
    std::atomic<int> reconnections{0};
    std::atomic<int64_t> lastBlock{0}; // 0: none since the device opened
    std::atomic<int64_t> openedAt{0};
    std::atomic<bool> removed{false}; // SDL reported the device gone

    std::mutex monitorLock;
    OutputMonitor monitor;

    std::thread watcher;
    std::mutex watchLock;
    std::condition_variable wake;
    bool stopping = false;

    std::unique_lock<std::mutex> GameLock() const {
        return std::unique_lock<std::mutex>(deviceLock, std::try_to_lock);
    }

    static void PostMix(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        impl->lastBlock.store(NowTicks(), std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(impl->monitorLock);
        if (impl->monitor)
            impl->monitor(reinterpret_cast<const int16_t*>(stream),
                          len / static_cast<int>(sizeof(int16_t)));
    }

    // SDL reports a device whose server went away (PulseAudio does; a
    // PipeWire client just stops being called, see StallLimit).
    static int WatchEvents(void* self, SDL_Event* event) {
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
            static_cast<Impl*>(self)->removed = true;
        return 0;
    }

    // Opens SDL's audio and the mixer's device; false with the reason.
    // The caller holds deviceLock.
    bool OpenDevice(std::string& why) {
        Sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, PreferredDrivers, SDL_HINT_DEFAULT);
        if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = "No sound device is available: " + SdlError();
            return false;
        }
        if (!OpenMixerDevice(why)) {
            Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    // Opens SDL_mixer's device on SDL's audio, which is up. The caller
    // holds deviceLock.
    bool OpenMixerDevice(std::string& why) {
        Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, StreamApplicationName);
        removed = false;
        if (Sdl().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr,
                                      0) != 0) {
            why = "The sound device could not be opened: " + SdlError();
            return false;
        }
        Sdl().Mix_AllocateChannels(static_cast<int>(sounds.size()) + 1);
        openedAt = NowTicks();
        lastBlock = 0;
        Sdl().Mix_SetPostMix(&Impl::PostMix, this);
        const char* name = Sdl().SDL_GetCurrentAudioDriver();
        driver = name ? name : "";
        state = State::Playing;
        return true;
    }

    // The caller holds deviceLock.
    void CloseMixerDevice() {
        Sdl().Mix_HaltChannel(-1);
        Sdl().Mix_SetPostMix(nullptr, nullptr);
        Sdl().Mix_CloseAudio();
    }

    // SDL's audio goes down with the device; the next device starts it
    // over, which reaches a sound server that came back. The caller holds
    // deviceLock.
    void LoseDevice() {
        state = State::Lost;
        ++generation;
        CloseMixerDevice();
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver.clear();
    }

    // Nothing can sound: the device closes, the track keeping its place.
    // The caller holds deviceLock.
    void Rest() {
        if (track) track->Park();
        CloseMixerDevice();
        state = State::Resting;
    }

    // Opens a resting device again; false when it cannot be (the server
    // went away meanwhile: the watcher takes over, as for any lost device).
    // The caller holds deviceLock.
    bool Wake() {
        if (state != State::Resting) return state == State::Playing;
        std::string why;
        if (OpenMixerDevice(why)) return true;
        state = State::Lost;
        ++generation;
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver.clear();
        return false;
    }

    bool Stalled() const {
        const int64_t last = lastBlock.load();
        if (last == 0) return SteadyClock::duration(NowTicks() - openedAt.load()) > FirstBlockLimit;
        return SteadyClock::duration(NowTicks() - last) > StallLimit;
    }

    // One look of the watcher, without the lock while the device plays.
    void Check() {
        const State seen = state;
        if (seen == State::Playing && !removed && !Stalled()) return;
        if (seen != State::Playing && seen != State::Lost) return;
        std::lock_guard<std::mutex> lock(deviceLock);
        if (state == State::Playing && (removed || Stalled())) {
            LoseDevice();
        } else if (state == State::Lost) {
            std::string why;
            if (OpenDevice(why)) ++reconnections;
        }
    }

    void Watch() {
        std::unique_lock<std::mutex> lock(watchLock);
        while (!stopping) {
            wake.wait_for(lock, WatchInterval, [this] { return stopping; });
            if (stopping) break;
            lock.unlock();
            Check();
            lock.lock();
        }
        // SDL keeps its error text per thread; this thread's goes with it.
        Sdl().SDL_TLSCleanup();
    }

    void StopWatching() {
        if (!watcher.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(watchLock);
            stopping = true;
        }
        wake.notify_all();
        watcher.join();
        stopping = false;
    }

    // Plays `sound` on `channel`; silent while the device is away.
    void PlayOn(int channel, const Sound& sound, int32_t hundredthsDb) {
        if (state == State::Lost) return; // silent until the watcher has it back
        auto lock = GameLock();
        if (!lock || !Wake()) return;
        // A sound file without a single whole sample frame (a WAV with an
        // empty data chunk) is silence: there is nothing to start, and
        // SDL_mixer would refuse the chunk, which would stop the game at
        // its first play.
        if (sound.chunk->alen < static_cast<Uint32>(BytesPerFrame)) return;
        Sdl().Mix_Volume(channel, MixerVolumeFromHundredthsDb(hundredthsDb));
        // Playing on a sound's own channel cuts the sound if it still
        // plays and starts it again from its beginning.
        if (Sdl().Mix_PlayChannelTimed(channel, sound.chunk, 0, -1) < 0)
            throw std::runtime_error("Sound " + std::to_string(channel - 1) +
                                     " could not be played: " + SdlError());
    }

    bool Playing(int channel) const {
        if (state != State::Playing) return false;
        auto lock = GameLock();
        return lock && state == State::Playing && Sdl().Mix_Playing(channel) != 0;
    }
};

EffectMixer::EffectMixer() : impl_(std::make_unique<Impl>()) {}

EffectMixer::~EffectMixer() {
    // A music track may outlive the mixer (both live until the program
    // ends); it lets its track go now and plays nothing after.
    if (MixerMusic* track = impl_->track) {
        track->Close();
        track->mixer_ = nullptr;
    }
    Close();
}

void EffectMixer::Open() {
    if (IsOpen()) return;
    if (OpenMixer) throw std::runtime_error("The sound device is already in use by this program.");
    if (std::string why; !LoadSoundLibrary(why))
        throw std::runtime_error("No sound device is available: " + why);
    Sdl().SDL_SetHint(SDL_HINT_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, StreamMediaRole);
    // A WAV file whose data chunk is cut short is refused like any other
    // unreadable file, instead of loading whatever part of it is there.
    Sdl().SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // The program handles its own quit signals; SDL must not take them.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    {
        std::lock_guard<std::mutex> lock(impl_->deviceLock);
        std::string why;
        if (!impl_->OpenDevice(why)) throw std::runtime_error(why);
    }
    Sdl().SDL_AddEventWatch(&Impl::WatchEvents, impl_.get());
    OpenMixer = this;
    impl_->watcher = std::thread([impl = impl_.get()] { impl->Watch(); });
}

bool EffectMixer::IsOpen() const {
    return impl_->state != Impl::State::Closed;
}

bool EffectMixer::IsConnected() const {
    return impl_->state == Impl::State::Playing;
}

std::string EffectMixer::DriverName() const {
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    return impl_->driver;
}

int EffectMixer::Reconnections() const {
    return impl_->reconnections;
}

void EffectMixer::KeepOpen(bool somethingCanSound) {
    const Impl::State state = impl_->state;
    if (somethingCanSound) {
        if (state != Impl::State::Resting) return;
        if (auto lock = impl_->GameLock()) impl_->Wake();
        return;
    }
    if (state != Impl::State::Playing) return;
    auto lock = impl_->GameLock();
    // A sound that still plays is heard to its end.
    if (!lock || impl_->state != Impl::State::Playing || Sdl().Mix_Playing(-1) != 0) return;
    impl_->Rest();
}

bool EffectMixer::IsResting() const {
    return impl_->state == Impl::State::Resting;
}

int EffectMixer::Load(const std::string& path) {
    if (!IsOpen()) throw std::runtime_error("The sound device is not open.");
    // Read whole first, and only from a regular file within the cap: a FIFO
    // or device in its place would hold up the start for good.
    const FileRead bytes = ReadRegularFile(path, SoundFileCap);
    if (!bytes.Ok())
        throw std::runtime_error("Could not open the sound file \"" + path + "\": it " +
                                 ProblemText(bytes.problem, bytes.error, SoundFileCap));
    if (!IsWavFile(bytes.bytes))
        throw std::runtime_error("Could not read the sound file \"" + path +
                                 "\": it is not a WAV file.");
    SDL_RWops* file =
        Sdl().SDL_RWFromConstMem(bytes.bytes.data(), static_cast<int>(bytes.bytes.size()));
    if (!file)
        throw std::runtime_error("Could not open the sound file \"" + path + "\": " + SdlError());
    // The file is closed here rather than by SDL_mixer, which forgets to
    // close it (and leaks it) when the file is shorter than 12 bytes.
    Sound sound = ReadInDeviceFormat(file);
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    if (!sound.chunk) {
        impl_->Wake(); // SDL_mixer converts for its open device
        Sdl().SDL_RWseek(file, 0, RW_SEEK_SET);
        sound.chunk = Sdl().Mix_LoadWAV_RW(file, 0);
    }
    Sdl().SDL_RWclose(file);
    if (!sound.chunk)
        throw std::runtime_error("Could not read the sound file \"" + path + "\": " + SdlError());
    impl_->sounds.push_back(sound);
    if (impl_->state == Impl::State::Playing)
        Sdl().Mix_AllocateChannels(static_cast<int>(impl_->sounds.size()) + 1);
    return static_cast<int>(impl_->sounds.size()) - 1;
}

int EffectMixer::Count() const {
    return static_cast<int>(impl_->sounds.size());
}

void EffectMixer::Play(int slot, int32_t hundredthsDb) {
    if (!IsOpen() || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(slot + 1, impl_->sounds[static_cast<size_t>(slot)], hundredthsDb);
}

bool EffectMixer::IsPlaying(int slot) const {
    if (slot < 0 || slot >= Count()) return false;
    return impl_->Playing(slot + 1);
}

void EffectMixer::PlayForeground(int slot, int32_t hundredthsDb) {
    if (!IsOpen() || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(ForegroundChannel, impl_->sounds[static_cast<size_t>(slot)], hundredthsDb);
}

bool EffectMixer::ForegroundPlaying() const {
    return impl_->Playing(ForegroundChannel);
}

void EffectMixer::StopForeground() {
    if (impl_->state != Impl::State::Playing) return;
    auto lock = impl_->GameLock();
    if (lock && impl_->state == Impl::State::Playing) Sdl().Mix_HaltChannel(ForegroundChannel);
}

void EffectMixer::Close() {
    if (!IsOpen()) return;
    impl_->StopWatching();
    Sdl().SDL_DelEventWatch(&Impl::WatchEvents, impl_.get());
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    const Impl::State state = impl_->state;
    if (state == Impl::State::Playing) impl_->CloseMixerDevice();
    for (Sound& sound : impl_->sounds) sound.Free();
    impl_->sounds.clear();
    if (state != Impl::State::Lost) Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->driver.clear();
    ++impl_->generation;
    impl_->state = Impl::State::Closed;
    OpenMixer = nullptr;
}

void EffectMixer::SetOutputMonitor(OutputMonitor monitor) {
    std::lock_guard<std::mutex> lock(impl_->monitorLock);
    impl_->monitor = std::move(monitor);
}

// ---- Music ---------------------------------------------------------------

MixerMusic::MixerMusic(EffectMixer& mixer) : mixer_(&mixer) {
    mixer.impl_->track = this;
}

MixerMusic::~MixerMusic() {
    Close();
    if (mixer_) mixer_->impl_->track = nullptr;
}

bool MixerMusic::DeviceKept() const {
    const EffectMixer::Impl& impl = *mixer_->impl_;
    const auto state = impl.state.load();
    return (state == EffectMixer::Impl::State::Playing ||
            state == EffectMixer::Impl::State::Resting) &&
           impl.generation == generation_;
}

bool MixerMusic::Silenced() const {
    return MixerVolumeFromHundredthsDb(level_) == 0;
}

bool MixerMusic::Audible() const {
    return opened_ && running_ && !Silenced() && completion_ == Completion::Playing;
}

bool MixerMusic::Open(const std::string& path) {
    Close();
    file_ = path;
    completion_ = Completion::Playing;
    outputFailed_ = true;
    parked_ = false;
    parkedAt_ = -1;
    if (!mixer_) return false;
    EffectMixer::Impl& impl = *mixer_->impl_;
    auto lock = impl.GameLock();
    // SDL_mixer reads a track for the device that is open.
    if (!lock || !impl.Wake()) return false;
    outputFailed_ = false;
    // SDL_mixer opens the path itself: only a regular file is given to it.
    if (!RegularFile(path).Open()) return false;
    Mix_Music* music = Sdl().Mix_LoadMUS(path.c_str());
    if (!music) return false;
    music_ = music;
    Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
    generation_ = impl.generation;
    opened_ = true;
    return true;
}

// The caller holds the device lock.
void MixerMusic::Free() {
    if (!music_) return;
    if (DeviceKept() && mixer_->impl_->state == EffectMixer::Impl::State::Playing)
        Sdl().Mix_HaltMusic();
    Sdl().Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
}

void MixerMusic::Close() {
    running_ = false;
    started_ = false;
    opened_ = false;
    parked_ = false;
    if (!mixer_ || !music_) return;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    Free();
}

void MixerMusic::Park() {
    if (!music_) return;
    parkedAt_ = started_ ? Sdl().Mix_GetMusicPosition(static_cast<Mix_Music*>(music_)) : -1;
    Free();
    parked_ = true;
}

// Reads the track again for the device that opened, and plays it from the
// place it held (from its start where the kind of file cannot seek).
bool MixerMusic::Unpark() {
    parked_ = false;
    auto* music = RegularFile(file_).Open() ? Sdl().Mix_LoadMUS(file_.c_str()) : nullptr;
    music_ = music;
    if (!music) {
        completion_ = Completion::Failed;
        running_ = false;
        return false;
    }
    Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
    const bool resumed =
        started_ && parkedAt_ > 0 && Sdl().Mix_FadeInMusicPos(music, 0, 0, parkedAt_) == 0;
    if (!resumed && Sdl().Mix_PlayMusic(music, 0) != 0) {
        completion_ = Completion::Failed;
        running_ = false;
        return false;
    }
    started_ = true;
    return true;
}

void MixerMusic::Sound() {
    if (!mixer_->impl_->Wake()) return; // Poll reports the lost output
    if (parked_) {
        Unpark();
        return;
    }
    if (started_) {
        Sdl().Mix_ResumeMusic();
    } else if (Sdl().Mix_PlayMusic(static_cast<Mix_Music*>(music_), 0) != 0) {
        completion_ = Completion::Failed;
        running_ = false;
        return;
    }
    started_ = true;
}

void MixerMusic::Run() {
    if (!opened_ || completion_ != Completion::Playing) return;
    auto lock = mixer_->impl_->GameLock();
    if (!lock || !DeviceKept()) return; // Poll reports the lost output
    running_ = true;
    // A silenced track is not played at all: it waits, where it stands,
    // until it can be heard.
    if (!Silenced()) Sound();
}

void MixerMusic::Pause() {
    if (!opened_) return;
    running_ = false;
    auto lock = mixer_->impl_->GameLock();
    if (lock && music_ && started_ && DeviceKept()) Sdl().Mix_PauseMusic();
}

// Back to the beginning: the next Run plays the track from its start.
void MixerMusic::Stop() {
    if (!opened_) return;
    running_ = false;
    auto lock = mixer_->impl_->GameLock();
    if (lock && music_ && started_ && DeviceKept()) Sdl().Mix_HaltMusic();
    started_ = false;
    parkedAt_ = -1;
}

void MixerMusic::SetVolume(int32_t hundredthsDb) {
    level_ = hundredthsDb;
    if (!opened_) return; // Open applies it
    auto lock = mixer_->impl_->GameLock();
    if (!lock || !DeviceKept()) return;
    if (music_) Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
    if (!running_) return;
    if (!Silenced())
        Sound();
    else if (music_ && started_)
        Sdl().Mix_PauseMusic();
}

double MixerMusic::OutputGain() const {
    return static_cast<double>(MixerVolumeFromHundredthsDb(level_)) / MIX_MAX_VOLUME;
}

MusicChannel::Completion MixerMusic::Poll() {
    if (!opened_ || completion_ != Completion::Playing) return completion_;
    auto lock = mixer_->impl_->GameLock();
    if (!lock) return completion_;
    if (!DeviceKept()) {
        outputFailed_ = true;
        completion_ = Completion::Failed;
    } else if (music_ && started_ && mixer_->impl_->state == EffectMixer::Impl::State::Playing &&
               Sdl().Mix_PlayingMusic() == 0) {
        completion_ = Completion::Ended;
    }
    return completion_;
}

} // namespace platform
