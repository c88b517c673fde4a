#include "EffectMixer.h"

#include "RegularFile.h"
#include "SoundLevels.h"
#include "SoundStreamNames.h"

#include "SoundLibrary.h"
#include "WavStream.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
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
int ChunkFrames = DefaultEffectChunkFrames;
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
// A device with nothing to play (no effect, and no music on it that can be
// heard) for this long is closed until the next sound: an open device,
// even a paused one, keeps its stream running, and the sound server wakes
// the process for every block. The music's own device closes the same way.
SteadyClock::duration QuietLimit = DefaultQuietLimit;

// SDL_mixer has one output device per process.
EffectMixer* OpenMixer = nullptr;

std::string SdlError() {
    const char* e = Sdl().SDL_GetError();
    return (e && *e) ? e : "unknown error";
}

int64_t NowTicks() {
    return SteadyClock::now().time_since_epoch().count();
}

// Names the stream in the desktop's volume mixer. SDL has hints for the
// name, and for the role on PipeWire; the icon (and the role on PulseAudio)
// reach the client libraries through their own variables, where a value
// the user has set wins.
void NameTheStream() {
    Sdl().SDL_SetHint(SDL_HINT_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, StreamMediaRole);
    setenv("PULSE_PROP_application.icon_name", StreamIconName, 0);
    setenv("PULSE_PROP_media.role", StreamMediaRole, 0);
    const std::string props = std::string("{ application.icon_name = \"") + StreamIconName +
                              "\" media.role = \"" + StreamMediaRole + "\" }";
    setenv("PIPEWIRE_PROPS", props.c_str(), 0);
}

// SDL_mixer's device: the one SDL counts as working (playing or paused)
// other than the music's own, 0 when there is none. A device whose server
// went away is reported as stopped.
SDL_AudioDeviceID EnabledDevice(SDL_AudioDeviceID other) {
    // SDL numbers opened devices from 1, the lowest free number first.
    for (SDL_AudioDeviceID id = 1; id <= 8; ++id)
        if (id != other && Sdl().SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

bool DeviceStopped(SDL_AudioDeviceID id) {
    return Sdl().SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED;
}

void NameNextStream(const char* name) {
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name);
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

void SetQuietLimit(std::chrono::milliseconds limit) {
    QuietLimit = limit.count() > 0 ? SteadyClock::duration(limit) : DefaultQuietLimit;
}

void SetEffectChunkFrames(int frames) {
    ChunkFrames = frames > 0 ? frames : DefaultEffectChunkFrames;
}

int MixerVolumeFromHundredthsDb(int32_t hundredthsDb) {
    return static_cast<int>(std::lround(GainFromHundredthsDb(hundredthsDb) * MIX_MAX_VOLUME));
}

struct EffectMixer::Impl {
    bool open = false; // from Open to Close, as the game sees it
    std::vector<Sound> sounds;

    // Held by whoever opens, closes or plays on the device. The watcher
    // holds it only briefly while the device works; it opens a lost device
    // again while `connected` is false, when plays do not wait for it.
    mutable std::mutex deviceLock;
    std::atomic<bool> connected{false};
    std::string driver;
    std::atomic<int> reconnections{0};
    std::atomic<int64_t> lastBlock{0};
    SDL_AudioDeviceID device = 0;
    int generation = 0;                 // counts the devices opened
    MixerMusic* track = nullptr;        // the music channel made on this mixer
    std::atomic<bool> suspended{false}; // closed while quiet; opened at the next sound
    std::atomic<int64_t> lastSound{0};  // when a sound was last started, heard or expected

    std::mutex monitorLock;
    OutputMonitor monitor;

    std::thread watcher;
    std::mutex watchLock;
    std::condition_variable wake;
    bool stopping = false;
    bool expected = false; // a sound is expected soon: open a quiet device now

    static void PostMix(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        impl->lastBlock.store(NowTicks(), std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(impl->monitorLock);
        if (impl->monitor)
            impl->monitor(reinterpret_cast<const int16_t*>(stream),
                          len / static_cast<int>(sizeof(int16_t)));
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
        ++generation;
        connected = true;
        return true;
    }

    // Opens SDL_mixer's device on SDL's audio, which is up. The caller
    // holds deviceLock.
    bool OpenMixerDevice(std::string& why) {
        NameNextStream(StreamApplicationName);
        if (Sdl().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr,
                                      0) != 0) {
            why = "The sound device could not be opened: " + SdlError();
            return false;
        }
        Sdl().Mix_AllocateChannels(static_cast<int>(sounds.size()) + 1);
        lastBlock.store(NowTicks());
        Sdl().Mix_SetPostMix(&Impl::PostMix, this);
        const char* name = Sdl().SDL_GetCurrentAudioDriver();
        driver = name ? name : "";
        device = EnabledDevice(track ? track->OwnDevice() : 0);
        lastSound = NowTicks();
        return true;
    }

    // Closes SDL_mixer's device. The caller holds deviceLock.
    void CloseMixerDevice() {
        Sdl().Mix_HaltChannel(-1);
        Sdl().Mix_SetPostMix(nullptr, nullptr);
        Sdl().Mix_CloseAudio();
        device = 0;
    }

    // The caller holds deviceLock.
    void CloseDevice() {
        if (!connected) return;
        connected = false; // plays stop waiting for the lock from here on
        if (track) track->CloseOwnDevice();
        if (!suspended) CloseMixerDevice();
        suspended = false;
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver.clear();
    }

    // A closed quiet device has nothing to lose. The music's own device
    // going away counts too: it shares the sound server, and SDL's audio
    // must start over to reach the server again.
    bool DeviceLost() const {
        if (track && track->OwnDeviceLost()) return true;
        if (suspended) return false;
        const auto silentFor = SteadyClock::duration(NowTicks() - lastBlock.load());
        return DeviceStopped(device) || silentFor > StallLimit;
    }

    // Closes the device once nothing has played for a while; the sounds
    // and the music track are kept for the next sound. The caller holds
    // deviceLock.
    void SuspendWhenQuiet() {
        if (track) track->CloseOwnDeviceWhenQuiet();
        if (suspended) return;
        const bool musicPlays = Sdl().Mix_PlayingMusic() != 0 && Sdl().Mix_PausedMusic() == 0;
        if (Sdl().Mix_Playing(-1) != 0 || musicPlays || (track && !track->LetsDeviceClose())) {
            lastSound = NowTicks();
            return;
        }
        if (SteadyClock::duration(NowTicks() - lastSound.load()) < QuietLimit) return;
        if (track) track->Suspend();
        CloseMixerDevice();
        suspended = true;
    }

    // Opens a quiet device again for a sound about to start; false when it
    // cannot be (the server went away meanwhile: the watcher takes over,
    // as for any lost device). The caller holds deviceLock.
    bool Wake() {
        lastSound = NowTicks();
        if (!suspended) return true;
        suspended = false;
        std::string why;
        if (!OpenMixerDevice(why)) {
            connected = false;
            Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
            driver.clear();
            return false;
        }
        return true;
    }

    // One look of the watcher: closes a lost device, or tries to open it
    // again.
    void Check(bool soundExpected) {
        std::lock_guard<std::mutex> lock(deviceLock);
        if (connected && soundExpected) Wake();
        if (connected) {
            if (DeviceLost())
                CloseDevice();
            else
                SuspendWhenQuiet();
            return;
        }
        std::string why;
        if (OpenDevice(why)) ++reconnections;
    }

    void Watch() {
        std::unique_lock<std::mutex> lock(watchLock);
        while (!stopping) {
            wake.wait_for(lock, WatchInterval, [this] { return stopping || expected; });
            if (stopping) break;
            const bool soundExpected = std::exchange(expected, false);
            lock.unlock();
            Check(soundExpected);
            lock.lock();
        }
        // SDL keeps its error text per thread; this thread's goes with it.
        Sdl().SDL_TLSCleanup();
    }

    // Has the watcher open a quiet device without making the caller wait.
    void Expect() {
        lastSound.store(NowTicks());
        if (!suspended) return;
        {
            std::lock_guard<std::mutex> lock(watchLock);
            expected = true;
        }
        wake.notify_all();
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
        if (!connected) return; // lost: silent until the watcher has it back
        std::lock_guard<std::mutex> lock(deviceLock);
        if (!connected) return;
        // A sound file without a single whole sample frame (a WAV with an
        // empty data chunk) is silence: there is nothing to start, and
        // SDL_mixer would refuse the chunk, which would stop the game at
        // its first play.
        if (sound.chunk->alen < static_cast<Uint32>(BytesPerFrame)) return;
        if (!Wake()) return;
        Sdl().Mix_Volume(channel, MixerVolumeFromHundredthsDb(hundredthsDb));
        // Playing on a sound's own channel cuts the sound if it still
        // plays and starts it again from its beginning.
        if (Sdl().Mix_PlayChannelTimed(channel, sound.chunk, 0, -1) < 0)
            throw std::runtime_error("Sound " + std::to_string(channel - 1) +
                                     " could not be played: " + SdlError());
    }

    bool Playing(int channel) const {
        if (!connected) return false;
        std::lock_guard<std::mutex> lock(deviceLock);
        return connected && !suspended && Sdl().Mix_Playing(channel) != 0;
    }
};

EffectMixer::EffectMixer() : impl_(std::make_unique<Impl>()) {}

EffectMixer::~EffectMixer() {
    // A music channel may outlive the mixer (both live until the program
    // ends); it lets its track go now and plays nothing after.
    if (MixerMusic* track = impl_->track) {
        track->Close();
        track->mixer_ = nullptr;
    }
    Close();
}

void EffectMixer::Open() {
    if (impl_->open) return;
    if (OpenMixer) throw std::runtime_error("The sound device is already in use by this program.");
    if (std::string why; !LoadSoundLibrary(why))
        throw std::runtime_error("No sound device is available: " + why);
    NameTheStream();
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
    impl_->open = true;
    OpenMixer = this;
    impl_->watcher = std::thread([impl = impl_.get()] { impl->Watch(); });
}

bool EffectMixer::IsOpen() const {
    return impl_->open;
}

bool EffectMixer::IsConnected() const {
    return impl_->open && impl_->connected;
}

std::string EffectMixer::DriverName() const {
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    return impl_->driver;
}

int EffectMixer::Reconnections() const {
    return impl_->reconnections;
}

int EffectMixer::Load(const std::string& path) {
    if (!impl_->open) throw std::runtime_error("The sound device is not open.");
    // Read whole first, and only from a regular file within the cap: a FIFO
    // or device in its place would hold up the start for good.
    const FileRead bytes = ReadRegularFile(path, SoundFileCap);
    if (!bytes.Ok())
        throw std::runtime_error("Could not open the sound file \"" + path + "\": it " +
                                 ProblemText(bytes.problem, bytes.error, SoundFileCap));
    SDL_RWops* file =
        Sdl().SDL_RWFromConstMem(bytes.bytes.data(), static_cast<int>(bytes.bytes.size()));
    if (!file)
        throw std::runtime_error("Could not open the sound file \"" + path + "\": " + SdlError());
    // The file is closed here rather than by SDL_mixer, which forgets to
    // close it (and leaks it) when the file is shorter than 12 bytes.
    Sound sound = ReadInDeviceFormat(file);
    if (!sound.chunk) {
        std::lock_guard<std::mutex> lock(impl_->deviceLock);
        if (impl_->connected) impl_->Wake(); // SDL_mixer converts for its open device
        Sdl().SDL_RWseek(file, 0, RW_SEEK_SET);
        sound.chunk = Sdl().Mix_LoadWAV_RW(file, 0);
    }
    Sdl().SDL_RWclose(file);
    if (!sound.chunk)
        throw std::runtime_error("Could not read the sound file \"" + path + "\": " + SdlError());
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    impl_->sounds.push_back(sound);
    if (impl_->connected && !impl_->suspended)
        Sdl().Mix_AllocateChannels(static_cast<int>(impl_->sounds.size()) + 1);
    return static_cast<int>(impl_->sounds.size()) - 1;
}

int EffectMixer::Count() const {
    return static_cast<int>(impl_->sounds.size());
}

void EffectMixer::Play(int slot, int32_t hundredthsDb) {
    if (!impl_->open || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(slot + 1, impl_->sounds[static_cast<size_t>(slot)], hundredthsDb);
}

void EffectMixer::ExpectSound() {
    if (impl_->open) impl_->Expect();
}

bool EffectMixer::IsSuspended() const {
    return impl_->open && impl_->suspended;
}

bool EffectMixer::IsPlaying(int slot) const {
    if (!impl_->open || slot < 0 || slot >= Count()) return false;
    return impl_->Playing(slot + 1);
}

void EffectMixer::PlayForeground(int slot, int32_t hundredthsDb) {
    if (!impl_->open || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(ForegroundChannel, impl_->sounds[static_cast<size_t>(slot)], hundredthsDb);
}

bool EffectMixer::ForegroundPlaying() const {
    return impl_->open && impl_->Playing(ForegroundChannel);
}

void EffectMixer::StopForeground() {
    if (!impl_->open) return;
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    if (impl_->connected && !impl_->suspended) Sdl().Mix_HaltChannel(ForegroundChannel);
}

void EffectMixer::Close() {
    if (!impl_->open) return;
    impl_->StopWatching();
    std::lock_guard<std::mutex> lock(impl_->deviceLock);
    if (impl_->connected && !impl_->suspended) Sdl().Mix_HaltChannel(-1);
    for (Sound& sound : impl_->sounds) sound.Free();
    impl_->sounds.clear();
    impl_->CloseDevice();
    impl_->open = false;
    OpenMixer = nullptr;
}

// ---- Music ---------------------------------------------------------------

namespace {

SDL_AudioFormat SdlFormat(WavFormat::Sample sample) {
    switch (sample) {
    case WavFormat::Sample::Unsigned8:
        return AUDIO_U8;
    case WavFormat::Sample::Signed32:
        return AUDIO_S32LSB;
    case WavFormat::Sample::Float32:
        return AUDIO_F32LSB;
    case WavFormat::Sample::Signed16:
        break;
    }
    return AUDIO_S16LSB;
}

// Blocks of about a twelfth of a second (a power of two of frames): the
// music's device wakes the process about a dozen times a second, and a
// change of volume is heard within a block.
Uint16 MusicBlockFrames(int rate) {
    Uint16 frames = 256;
    while (frames < rate / 12 && frames < 8192) frames = static_cast<Uint16>(frames * 2);
    return frames;
}

} // namespace

// The track on its own device, which runs at the effects' rate: a track at
// another rate is resampled here, on the device's thread, in blocks, rather
// than by the sound server's client library in the process. The device's
// thread reads the file in Fill; the game's thread changes the file only
// with SDL's lock of the device held, or while the device is closed.
struct MixerMusic::Stream {
    WavStream wav;
    SDL_AudioDeviceID device = 0;
    WavFormat deviceFormat;               // the track's format when the device opened
    SDL_AudioStream* resampler = nullptr; // while the track's rate is not the device's
    bool drained = false;                 // the resampler has had the whole file
    Uint8 silence = 0;
    std::vector<Uint8> block;  // samples for one block
    std::vector<Uint8> read;   // the file's samples for one block, when resampled
    std::vector<int16_t> mono; // a stereo block for the output monitor
    std::atomic<bool> playing{false};
    std::atomic<bool> ended{false};
    std::atomic<int> volume{0}; // 0..128
    std::atomic<int64_t> lastBlock{0};
    int64_t quietSince = 0; // since when the open device plays nothing
    std::mutex* monitorLock = nullptr;
    const EffectMixer::OutputMonitor* monitor = nullptr;

    static void Fill(void* self, Uint8* out, int len) {
        auto* s = static_cast<Stream*>(self);
        s->lastBlock.store(NowTicks(), std::memory_order_relaxed);
        const size_t bytes = static_cast<size_t>(len);
        size_t got = 0;
        if (s->playing && !s->ended && s->block.size() >= bytes) {
            got = s->Produce(bytes);
            if (got < bytes) s->ended = true;
        }
        const int volume = s->volume;
        if (got && volume == MIX_MAX_VOLUME) {
            std::memcpy(out, s->block.data(), got);
        } else {
            std::memset(out, s->silence, got);
            if (got && volume > 0)
                Sdl().SDL_MixAudioFormat(out, s->block.data(), SdlFormat(s->deviceFormat.sample),
                                         static_cast<Uint32>(got), volume);
        }
        std::memset(out + got, s->silence, bytes - got);
        s->Monitor(out, bytes);
    }

    // Hands the block to the mixer's output monitor, as 16-bit mono
    // samples like the effects' (a stereo track's two channels averaged);
    // blocks of other sample kinds are not handed on.
    void Monitor(const Uint8* out, size_t bytes) {
        if (deviceFormat.sample != WavFormat::Sample::Signed16) return;
        std::lock_guard<std::mutex> lock(*monitorLock);
        if (!*monitor) return;
        const auto* samples = reinterpret_cast<const int16_t*>(out);
        const int count = static_cast<int>(bytes / sizeof(int16_t));
        if (deviceFormat.channels == 1) {
            (*monitor)(samples, count);
            return;
        }
        mono.resize(static_cast<size_t>(count / 2));
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] = static_cast<int16_t>((samples[2 * i] + samples[2 * i + 1]) / 2);
        (*monitor)(mono.data(), static_cast<int>(mono.size()));
    }

    // The next `bytes` of the track at the device's rate into `block`;
    // fewer only at its end.
    size_t Produce(size_t bytes) {
        if (!resampler) return wav.Read(block.data(), bytes);
        while (!drained && Sdl().SDL_AudioStreamAvailable(resampler) < static_cast<int>(bytes)) {
            const size_t got = wav.Read(read.data(), read.size());
            if (got) Sdl().SDL_AudioStreamPut(resampler, read.data(), static_cast<int>(got));
            if (got < read.size()) {
                Sdl().SDL_AudioStreamFlush(resampler);
                drained = true;
            }
        }
        const int got = Sdl().SDL_AudioStreamGet(resampler, block.data(), static_cast<int>(bytes));
        return got > 0 ? static_cast<size_t>(got) : 0;
    }

    // Back to the start of the track, the resampler emptied.
    void Restart() {
        drained = false;
        ended = false;
        if (resampler) Sdl().SDL_AudioStreamClear(resampler);
    }

    // Hands the next track to the device's thread.
    void Take(WavStream next) {
        WhileFillWaits([&] {
            wav = std::move(next);
            playing = false;
        });
    }

    void Rewind() {
        WhileFillWaits([&] { wav.Rewind(); });
    }

    // Changes the file with the device's thread held out of Fill, then
    // starts the track over.
    template <typename Change> void WhileFillWaits(Change change) {
        if (device) Sdl().SDL_LockAudioDevice(device);
        change();
        Restart();
        if (device) Sdl().SDL_UnlockAudioDevice(device);
    }
};

MixerMusic::MixerMusic(EffectMixer& mixer) : mixer_(&mixer) {
    mixer.impl_->track = this;
}

MixerMusic::~MixerMusic() {
    Close();
    if (!mixer_) return; // the mixer closed the device as it went
    {
        std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
        CloseOwnDevice();
    }
    mixer_->impl_->track = nullptr;
}

bool MixerMusic::DeviceKept() const {
    const EffectMixer::Impl& impl = *mixer_->impl_;
    return impl.open && impl.connected && impl.generation == generation_;
}

bool MixerMusic::Streamed() const {
    return stream_ && stream_->wav.IsOpen();
}

bool MixerMusic::Open(const std::string& path) {
    Close();
    file_ = path;
    completion_ = Completion::Playing;
    outputFailed_ = true;
    if (!mixer_) return false;
    EffectMixer::Impl& impl = *mixer_->impl_;
    WavStream wav;
    const bool plain = !ownDeviceRefused_ && wav.Open(path);
    std::lock_guard<std::mutex> lock(impl.deviceLock);
    if (plain) {
        outputFailed_ = !impl.open || !impl.connected;
        if (outputFailed_) return false;
        if (!stream_) {
            stream_ = std::make_unique<Stream>();
            stream_->monitorLock = &impl.monitorLock;
            stream_->monitor = &impl.monitor;
        }
        // The open device goes on with the next track of the same format.
        if (stream_->device && !(stream_->deviceFormat == wav.Format())) CloseOwnDevice();
        stream_->Take(std::move(wav));
        stream_->volume = MixerVolumeFromHundredthsDb(level_);
    } else {
        // SDL_mixer reads a track for the device that is open.
        outputFailed_ = !impl.open || !impl.connected || !impl.Wake();
        if (outputFailed_) return false;
        // SDL_mixer opens the path itself: only a regular file is given to it.
        if (!RegularFile(path).Open()) return false;
        Mix_Music* music = Sdl().Mix_LoadMUS(path.c_str());
        if (!music) return false;
        music_ = music;
        Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
    }
    generation_ = impl.generation;
    opened_ = true;
    return true;
}

void MixerMusic::Close() {
    running_ = false;
    started_ = false;
    opened_ = false;
    if (!mixer_ || (!music_ && !Streamed())) return;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    // The track's own device stays open for the next track; it closes
    // when it has played nothing for a while.
    if (Streamed()) stream_->Take(WavStream());
    if (!music_) return;
    if (DeviceKept()) Sdl().Mix_HaltMusic();
    Sdl().Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
}

bool MixerMusic::Silenced() const {
    return MixerVolumeFromHundredthsDb(level_) == 0;
}

// Opens the track's own device if it is closed and lets the track play on
// it; false when no device of its own can be had.
bool MixerMusic::SoundOwnDevice() {
    Stream& s = *stream_;
    s.quietSince = 0;
    if (!s.device) {
        const WavFormat& format = s.wav.Format();
        const SDL_AudioFormat sample = SdlFormat(format.sample);
        const Uint8 channels = static_cast<Uint8>(format.channels);
        if (format.rate != SampleRate) {
            s.resampler = Sdl().SDL_NewAudioStream(sample, channels, format.rate, sample, channels,
                                                   SampleRate);
            if (!s.resampler) return false;
        }
        SDL_AudioSpec want{};
        want.freq = SampleRate;
        want.format = sample;
        want.channels = channels;
        want.samples = MusicBlockFrames(SampleRate);
        want.callback = &Stream::Fill;
        want.userdata = &s;
        SDL_AudioSpec have{};
        // SDL converts to whatever the output really takes.
        NameNextStream(StreamMusicName);
        s.device = Sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!s.device) {
            CloseOwnDevice();
            return false;
        }
        s.deviceFormat = format;
        s.silence = have.silence;
        s.block.assign(have.size, 0);
        // The file's samples for one block at the device's rate, and a frame
        // more for the rounding.
        const size_t frames = static_cast<size_t>(want.samples) * static_cast<size_t>(format.rate) /
                                  static_cast<size_t>(SampleRate) +
                              1;
        s.read.assign(frames * static_cast<size_t>(format.frameBytes), 0);
        s.Restart();
        s.lastBlock = NowTicks();
        Sdl().SDL_PauseAudioDevice(s.device, 0);
    }
    s.playing = true;
    return true;
}

void MixerMusic::CloseOwnDevice() {
    if (!stream_) return;
    if (stream_->device) Sdl().SDL_CloseAudioDevice(stream_->device);
    stream_->device = 0;
    if (stream_->resampler) Sdl().SDL_FreeAudioStream(stream_->resampler);
    stream_->resampler = nullptr;
}

// The watcher's look at the track's own device: closed once it has played
// nothing (the track paused, silenced, ended or closed) for the quiet spell.
void MixerMusic::CloseOwnDeviceWhenQuiet() {
    if (!stream_ || !stream_->device) return;
    Stream& s = *stream_;
    if (s.playing && !s.ended && s.wav.IsOpen()) {
        s.quietSince = 0;
        return;
    }
    const int64_t now = NowTicks();
    if (!s.quietSince) s.quietSince = now;
    if (SteadyClock::duration(now - s.quietSince) >= QuietLimit) CloseOwnDevice();
}

bool MixerMusic::OwnDeviceLost() const {
    if (!stream_ || !stream_->device) return false;
    const auto silentFor = SteadyClock::duration(NowTicks() - stream_->lastBlock.load());
    return DeviceStopped(stream_->device) || silentFor > StallLimit;
}

uint32_t MixerMusic::OwnDevice() const {
    return stream_ ? stream_->device : 0;
}

// Starts the track, or goes on with it. The caller holds the device lock,
// so the effects' device, once awake, stays open until this returns.
void MixerMusic::Sound() {
    if (!Streamed()) {
        if (!mixer_->impl_->Wake()) return; // Poll reports the lost output
    } else {
        if (SoundOwnDevice()) return;
        // No second device here (a sound card without a mixer of its own):
        // this track and the following ones play on the effects' device,
        // which must be awake for SDL_mixer to read the track for it.
        ownDeviceRefused_ = true;
        stream_->Take(WavStream());
        if (!mixer_->impl_->Wake()) return; // Poll reports the lost output
        music_ = RegularFile(file_).Open() ? Sdl().Mix_LoadMUS(file_.c_str()) : nullptr;
        if (!music_) {
            completion_ = Completion::Failed;
            running_ = false;
            return;
        }
        Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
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
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    if (!DeviceKept()) return; // Poll reports the lost output
    running_ = true;
    // A silenced track is not played at all: it waits, where it stands,
    // until it can be heard.
    if (!Silenced()) Sound();
}

void MixerMusic::Pause() {
    if (!opened_) return;
    running_ = false;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    if (Streamed())
        stream_->playing = false;
    else if (started_ && DeviceKept())
        Sdl().Mix_PauseMusic();
}

// Back to the beginning: the next Run plays the track from its start.
void MixerMusic::Stop() {
    if (!opened_) return;
    running_ = false;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    if (Streamed()) {
        stream_->playing = false;
        stream_->Rewind();
    } else if (started_ && DeviceKept()) {
        Sdl().Mix_HaltMusic();
    }
    started_ = false;
}

void MixerMusic::SetVolume(int32_t hundredthsDb) {
    level_ = hundredthsDb;
    if (!opened_) return; // Open applies it
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    if (!DeviceKept()) return;
    if (Streamed())
        stream_->volume = MixerVolumeFromHundredthsDb(level_);
    else
        Sdl().Mix_VolumeMusic(MixerVolumeFromHundredthsDb(level_));
    if (!running_) return;
    if (!Silenced())
        Sound();
    else if (Streamed())
        stream_->playing = false;
    else if (started_)
        Sdl().Mix_PauseMusic();
}

double MixerMusic::OutputGain() const {
    return static_cast<double>(MixerVolumeFromHundredthsDb(level_)) / MIX_MAX_VOLUME;
}

MusicChannel::Completion MixerMusic::Poll() {
    if (!opened_ || completion_ != Completion::Playing) return completion_;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    if (!DeviceKept()) {
        outputFailed_ = true;
        completion_ = Completion::Failed;
    } else if (Streamed()) {
        if (stream_->ended) completion_ = Completion::Ended;
    } else if (started_ && (mixer_->impl_->suspended || Sdl().Mix_PlayingMusic() == 0)) {
        completion_ = Completion::Ended;
    }
    return completion_;
}

bool MixerMusic::HasOwnDevice() const {
    return Streamed();
}

bool MixerMusic::OwnDeviceOpen() const {
    if (!mixer_) return false;
    std::lock_guard<std::mutex> lock(mixer_->impl_->deviceLock);
    return OwnDevice() != 0;
}

// Whether the quiet device may close under the track: not while a paused
// track of SDL_mixer's waits to go on (SDL_mixer cannot put a track back
// where it stood on a device opened again). A track on its own device
// never holds the effects' device. The caller holds the device lock.
bool MixerMusic::LetsDeviceClose() const {
    return !music_ || !started_ || Silenced() || Sdl().Mix_PlayingMusic() == 0;
}

// The quiet device closes: a silenced track of SDL_mixer's is started over
// when it is turned up. The caller holds the device lock.
void MixerMusic::Suspend() {
    if (music_ && started_ && Silenced() && Sdl().Mix_PlayingMusic() != 0) started_ = false;
}

void EffectMixer::SetOutputMonitor(OutputMonitor monitor) {
    std::lock_guard<std::mutex> lock(impl_->monitorLock);
    impl_->monitor = std::move(monitor);
}

} // namespace platform
