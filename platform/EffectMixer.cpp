// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/EffectMixer.h"
#include "platform/Translate.h"

#include "platform/RegularFile.h"
#include "platform/SoundLevels.h"
#include "platform/SoundStreamNames.h"
#include "platform/ThreadSafety.h"

#include "platform/SoundLibrary.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// The start of the message the player gets when no sound can be had.
std::string NoDevice(const std::string& why) {
    return Fill(Translate("Sound", "No sound device is available: %1"), {why});
}

} // namespace

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The largest effect the game's own could be (a few seconds of 16-bit
// stereo at 48 kHz is well under 2 MB), with room to spare.
constexpr size_t SoundFileCap = 32 * 1024 * 1024;

// The rate desktop sound servers run at (PipeWire's graph, most cards), so
// the server has nothing to resample. The device is stereo, as every
// desktop's output is: the server then has no channels to make up, and
// the music plays in stereo; a mono effect is heard from the centre.
constexpr int SampleRate = 48000;
constexpr int DeviceChannels = 2;
constexpr int BytesPerFrame = DeviceChannels * static_cast<int>(sizeof(int16_t));
// Frames the mixer makes per block; the sound server wakes it this often.
std::atomic<int> ChunkFrames{DefaultEffectChunkFrames};
// Used unless the environment names a driver (SDL reads SDL_AUDIODRIVER).
constexpr const char* PreferredDrivers = "pipewire,pulseaudio,alsa";
// The foreground sound has channel 0; the sound in slot s has channel s + 1.
constexpr int ForegroundChannel = 0;
// How often a lost device is tried again, and how often while the server it
// had does not answer.
constexpr auto RetryInterval = 250ms;
constexpr auto BlindRetryInterval = 2s;
// A device quiet for this long (no block asked for) has its server asked
// whether it is still there. A PulseAudio sink that rendered ahead before
// the stream came asks for its second block only a second or two after its
// first, so quiet alone says little this early.
constexpr auto QuietBeforeAsking = 1s;
// A device quiet for this long is lost even where the server cannot be
// asked: far longer than any pause of a server that still runs.
constexpr auto QuietLimit = 10s;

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
        wavFormat.channels != DeviceChannels) {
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

int MixerVolumeFromDb(double decibels) {
    return static_cast<int>(std::lround(GainFromDb(decibels) * MIX_MAX_VOLUME));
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

namespace {

// The path of the socket a sound server listens on, for the driver in use
// and the client variables that lead to it; empty where it cannot be told
// (a server on the network, or ALSA).
std::string ServerSocket(const std::string& driver) {
    auto variable = [](const char* name) {
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    if (driver == "pipewire") {
        std::string remote = variable("PIPEWIRE_REMOTE");
        if (remote.empty()) remote = "pipewire-0";
        if (remote.front() == '/') return remote;
        std::string folder = variable("PIPEWIRE_RUNTIME_DIR");
        if (folder.empty()) folder = variable("XDG_RUNTIME_DIR");
        return folder.empty() ? std::string() : folder + "/" + remote;
    }
    if (driver == "pulseaudio") {
        std::string server = variable("PULSE_SERVER");
        if (!server.empty()) {
            server = server.substr(0, server.find_first_of(" \t")); // the first of a list
            if (server.rfind("unix:", 0) == 0) server.erase(0, 5);
            return server.front() == '/' ? server : std::string();
        }
        if (std::string folder = variable("PULSE_RUNTIME_PATH"); !folder.empty())
            return folder + "/native";
        const std::string folder = variable("XDG_RUNTIME_DIR");
        return folder.empty() ? std::string() : folder + "/pulse/native";
    }
    return {};
}

// Whether anything listens on the server's socket: false only when the
// socket is known and refuses (nobody listens, or it is gone). Never waits.
bool ServerAnswers(const std::string& socketPath) {
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return true;
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const bool refused =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        (errno == ECONNREFUSED || errno == ENOENT);
    close(fd);
    return !refused;
}

} // namespace

struct EffectMixer::Impl {
    // Closed before Open and after Close; Playing while the device plays;
    // Resting while it is closed because nothing can sound (SDL's audio
    // stays up); Lost while a device that went away is being opened again.
    // Every field but the last few is the game's thread's alone: that thread
    // opens, closes, reopens and plays on the device, and nothing else calls
    // SDL.
    enum class State { Closed, Playing, Resting, Lost };
    std::atomic<State> state{State::Closed};

    std::vector<Sound> sounds;
    std::string driver;
    std::string serverSocket;    // where the last device's server listens; empty: unknown
    int generation = 0;          // counts the devices lost
    MixerMusic* track = nullptr; // the music track made on this mixer
    int reconnections = 0;
    SteadyClock::time_point openedAt;
    SteadyClock::time_point nextAttempt;      // of opening a lost device again
    SteadyClock::time_point nextQuestion;     // to the server of a quiet device
    SteadyClock::time_point nextBlindAttempt; // while its server refuses

    // Written by SDL's audio thread, read by the game's.
    std::atomic<int64_t> lastBlock{0}; // 0: none since the device opened
    std::atomic<bool> removed{false};  // SDL reported the device gone
    // Held by the audio thread while it hands a block to the monitor, and by
    // the game's thread while it changes the monitor.
    Mutex monitorLock;
    OutputMonitor monitor GUARDED_BY(monitorLock);

    static void PostMix(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        impl->lastBlock.store(NowTicks(), std::memory_order_relaxed);
        MutexLock lock(impl->monitorLock);
        if (impl->monitor)
            impl->monitor(reinterpret_cast<const int16_t*>(stream), len / BytesPerFrame);
    }

    // SDL reports a device whose server went away or that the server
    // removed (PulseAudio does; a PipeWire client just stops being called,
    // see Silent). Runs on the thread that found it; it only marks it.
    static int WatchEvents(void* self, SDL_Event* event) {
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
            static_cast<Impl*>(self)->removed = true;
        return 0;
    }

    // Opens SDL's audio and the mixer's device; false with the reason.
    bool OpenDevice(std::string& why) {
        Sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, PreferredDrivers, SDL_HINT_DEFAULT);
        if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = NoDevice(SdlError());
            return false;
        }
        if (!OpenMixerDevice(why)) {
            Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    // Opens SDL_mixer's device on SDL's audio, which is up.
    bool OpenMixerDevice(std::string& why) {
        Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, StreamApplicationName);
        removed = false;
        if (Sdl().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, DeviceChannels, ChunkFrames,
                                      nullptr, 0) != 0) {
            why =
                Fill(Translate("Sound", "The sound device could not be opened: %1"), {SdlError()});
            return false;
        }
        Sdl().Mix_AllocateChannels(static_cast<int>(sounds.size()) + 1);
        openedAt = SteadyClock::now();
        lastBlock = 0;
        Sdl().Mix_SetPostMix(&Impl::PostMix, this);
        const char* name = Sdl().SDL_GetCurrentAudioDriver();
        driver = name ? name : "";
        serverSocket = ServerSocket(driver);
        state = State::Playing;
        return true;
    }

    void CloseMixerDevice() {
        Sdl().Mix_HaltChannel(-1);
        Sdl().Mix_SetPostMix(nullptr, nullptr);
        Sdl().Mix_CloseAudio();
    }

    // SDL's audio goes down with the device; the next device starts it
    // again (SDL_mixer's own use of it is ended by Mix_CloseAudio).
    void LoseDevice() {
        CloseMixerDevice();
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver.clear();
        ++generation;
        state = State::Lost;
        nextAttempt = SteadyClock::now() + RetryInterval;
        nextBlindAttempt = nextAttempt + BlindRetryInterval;
    }

    // The device rests: it closes, the track keeping its place.
    void Rest() {
        if (track) track->Park();
        CloseMixerDevice();
        state = State::Resting;
    }

    // Opens a resting device again; false when it cannot be (the server
    // went away meanwhile: it is then lost, as any device that went away).
    bool Wake() {
        if (state != State::Resting) return state == State::Playing;
        std::string why;
        if (OpenMixerDevice(why)) return true;
        ++generation;
        Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        driver.clear();
        state = State::Lost;
        nextAttempt = SteadyClock::now();
        return false;
    }

    // How long the open device has asked for no block (since it opened,
    // before its first).
    SteadyClock::duration Silent() const {
        const int64_t last = lastBlock.load();
        return SteadyClock::now() -
               (last == 0 ? openedAt : SteadyClock::time_point(SteadyClock::duration(last)));
    }

    // Whether the playing device is gone: SDL says so; or its server no
    // longer answers at its socket once the device has been quiet for a
    // moment (asked a few times a second at most); or it has been quiet for
    // far longer than a sound server ever pauses. A device that is slow to
    // ask for its first blocks, or that pauses once (a busy machine, a sink
    // resumed or switched), is not.
    bool Gone() {
        if (removed) return true;
        const auto silent = Silent();
        if (silent < QuietBeforeAsking) return false;
        if (silent > QuietLimit) return true;
        const auto now = SteadyClock::now();
        if (now < nextQuestion) return false;
        nextQuestion = now + RetryInterval;
        return !ServerAnswers(serverSocket);
    }

    // Looks after the device on the game's thread: a device gone is closed,
    // and a lost one is tried again a few times a second. Opening a device
    // has SDL try one driver after another, which takes a while when no
    // server is there, and the frame waits for it; so while the server that
    // went away still refuses at its socket, SDL is asked only now and then
    // (another server may have come in its place).
    void Tend() {
        if (state == State::Playing && Gone()) return LoseDevice();
        const auto now = SteadyClock::now();
        if (state != State::Lost || now < nextAttempt) return;
        nextAttempt = now + RetryInterval;
        if (now < nextBlindAttempt && !ServerAnswers(serverSocket)) return;
        nextBlindAttempt = now + BlindRetryInterval;
        std::string why;
        if (OpenDevice(why)) ++reconnections;
    }

    // Plays `sound` on `channel`; silent while the device is away.
    void PlayOn(int channel, const Sound& sound, double decibels) {
        if (state == State::Lost || !Wake()) return; // silent until it is back
        // A sound file without a single whole sample frame (a WAV with an
        // empty data chunk) is silence: there is nothing to start, and
        // SDL_mixer would refuse the chunk, which would stop the game at
        // its first play.
        if (sound.chunk->alen < static_cast<Uint32>(BytesPerFrame)) return;
        Sdl().Mix_Volume(channel, MixerVolumeFromDb(decibels));
        // Playing on a sound's own channel cuts the sound if it still
        // plays and starts it again from its beginning.
        if (Sdl().Mix_PlayChannelTimed(channel, sound.chunk, 0, -1) < 0)
            throw std::runtime_error("Sound " + std::to_string(channel - 1) +
                                     " could not be played: " + SdlError());
    }

    bool Playing(int channel) const {
        return state == State::Playing && Sdl().Mix_Playing(channel) != 0;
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
    if (std::string why; !LoadSoundLibrary(why)) throw std::runtime_error(NoDevice(why));
    Sdl().SDL_SetHint(SDL_HINT_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, StreamApplicationName);
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, StreamMediaRole);
    // A WAV file whose data chunk is cut short is refused like any other
    // unreadable file, instead of loading whatever part of it is there.
    Sdl().SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // The program handles its own quit signals; SDL must not take them.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    if (!impl_->OpenDevice(why)) throw std::runtime_error(why);
    Sdl().SDL_AddEventWatch(&Impl::WatchEvents, impl_.get());
    OpenMixer = this;
}

bool EffectMixer::IsOpen() const {
    return impl_->state != Impl::State::Closed;
}

bool EffectMixer::IsConnected() const {
    return impl_->state == Impl::State::Playing;
}

std::string EffectMixer::DriverName() const {
    return impl_->driver;
}

int EffectMixer::Reconnections() const {
    return impl_->reconnections;
}

int EffectMixer::Rate() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return IsConnected() && Sdl().Mix_QuerySpec(&rate, &format, &channels) ? rate : 0;
}

int EffectMixer::Channels() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return IsConnected() && Sdl().Mix_QuerySpec(&rate, &format, &channels) ? channels : 0;
}

void EffectMixer::KeepOpen(bool somethingCanSound) {
    impl_->Tend();
    const Impl::State state = impl_->state;
    if (somethingCanSound) {
        if (state == Impl::State::Resting) impl_->Wake();
        return;
    }
    // A sound that still plays is heard to its end.
    if (state != Impl::State::Playing || Sdl().Mix_Playing(-1) != 0) return;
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
        throw std::runtime_error(
            Fill(Translate("Sound", "Could not open the sound file \"%1\": it %2"),
                 {path, ProblemText(bytes.problem, bytes.error, SoundFileCap)}));
    if (!IsWavFile(bytes.bytes))
        throw std::runtime_error(
            Fill(Translate("Sound", "Could not read the sound file \"%1\": it is not a WAV file."),
                 {path}));
    SDL_RWops* file =
        Sdl().SDL_RWFromConstMem(bytes.bytes.data(), static_cast<int>(bytes.bytes.size()));
    if (!file)
        throw std::runtime_error(Fill(
            Translate("Sound", "Could not open the sound file \"%1\": %2"), {path, SdlError()}));
    // The file is closed here rather than by SDL_mixer, which forgets to
    // close it (and leaks it) when the file is shorter than 12 bytes.
    Sound sound = ReadInDeviceFormat(file);
    if (!sound.chunk) {
        impl_->Wake(); // SDL_mixer converts for its open device
        Sdl().SDL_RWseek(file, 0, RW_SEEK_SET);
        sound.chunk = Sdl().Mix_LoadWAV_RW(file, 0);
    }
    Sdl().SDL_RWclose(file);
    if (!sound.chunk)
        throw std::runtime_error(Fill(
            Translate("Sound", "Could not read the sound file \"%1\": %2"), {path, SdlError()}));
    impl_->sounds.push_back(sound);
    if (impl_->state == Impl::State::Playing)
        Sdl().Mix_AllocateChannels(static_cast<int>(impl_->sounds.size()) + 1);
    return static_cast<int>(impl_->sounds.size()) - 1;
}

int EffectMixer::Count() const {
    return static_cast<int>(impl_->sounds.size());
}

void EffectMixer::Play(int slot, double decibels) {
    if (!IsOpen() || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(slot + 1, impl_->sounds[static_cast<size_t>(slot)], decibels);
}

bool EffectMixer::IsPlaying(int slot) const {
    if (slot < 0 || slot >= Count()) return false;
    return impl_->Playing(slot + 1);
}

void EffectMixer::PlayForeground(int slot, double decibels) {
    if (!IsOpen() || slot < 0 || slot >= Count())
        throw std::runtime_error("Sound " + std::to_string(slot) + " is not loaded.");
    impl_->PlayOn(ForegroundChannel, impl_->sounds[static_cast<size_t>(slot)], decibels);
}

bool EffectMixer::ForegroundPlaying() const {
    return impl_->Playing(ForegroundChannel);
}

void EffectMixer::StopForeground() {
    if (impl_->state == Impl::State::Playing) Sdl().Mix_HaltChannel(ForegroundChannel);
}

void EffectMixer::Close() {
    if (!IsOpen()) return;
    Sdl().SDL_DelEventWatch(&Impl::WatchEvents, impl_.get());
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
    MutexLock lock(impl_->monitorLock);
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
    return MixerVolumeFromDb(level_) == 0;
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
    // SDL_mixer reads a track for the device that is open.
    if (!impl.Wake()) return false;
    outputFailed_ = false;
    // SDL_mixer opens the path itself: only a regular file is given to it.
    if (!RegularFile(path).Open()) return false;
    Mix_Music* music = Sdl().Mix_LoadMUS(path.c_str());
    if (!music) return false;
    music_ = music;
    Sdl().Mix_VolumeMusic(MixerVolumeFromDb(level_));
    generation_ = impl.generation;
    opened_ = true;
    return true;
}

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
    Sdl().Mix_VolumeMusic(MixerVolumeFromDb(level_));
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
    if (!DeviceKept()) return; // Poll reports the lost output
    running_ = true;
    // A silenced track is not played at all: it waits, where it stands,
    // until it can be heard.
    if (!Silenced()) Sound();
}

void MixerMusic::Pause() {
    if (!opened_) return;
    running_ = false;
    if (music_ && started_ && DeviceKept()) Sdl().Mix_PauseMusic();
}

// Back to the beginning: the next Run plays the track from its start.
void MixerMusic::Stop() {
    if (!opened_) return;
    running_ = false;
    if (music_ && started_ && DeviceKept()) Sdl().Mix_HaltMusic();
    started_ = false;
    parkedAt_ = -1;
}

void MixerMusic::SetVolume(double decibels) {
    level_ = decibels;
    if (!opened_) return; // Open applies it
    if (!DeviceKept()) return;
    if (music_) Sdl().Mix_VolumeMusic(MixerVolumeFromDb(level_));
    if (!running_) return;
    if (!Silenced())
        Sound();
    else if (music_ && started_)
        Sdl().Mix_PauseMusic();
}

double MixerMusic::OutputGain() const {
    return static_cast<double>(MixerVolumeFromDb(level_)) / MIX_MAX_VOLUME;
}

MusicChannel::Completion MixerMusic::Poll() {
    if (!opened_ || completion_ != Completion::Playing) return completion_;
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
