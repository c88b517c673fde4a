// The sound effects: short WAV files held whole in memory and mixed on the
// default sound device. Each loaded sound has a channel of its own, so
// playing a sound that is still playing restarts it, while different sounds
// play together; one more channel plays one foreground sound at a time.
//
// The device is mono: the effects are mono, and the sound server spreads
// them over the speakers. When the sound server goes away (a crash, a
// switch of output, the end of an audio session) a watcher thread notices,
// closes the lost device and tries to open it again a few times a second,
// so the effects come back on their own; meanwhile every play is silent.
// A device with nothing to play for a while is closed and opened again at
// the next sound, so a quiet game costs the sound server nothing.
//
// The mixer also plays one music track (MixerMusic), so a play list of WAV
// files needs no media service at all.
#pragma once

#include "MusicChannel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class EffectMixer {
  public:
    EffectMixer();
    ~EffectMixer();
    EffectMixer(const EffectMixer&) = delete;
    EffectMixer& operator=(const EffectMixer&) = delete;

    // Opens the default output device at 48 kHz, 16-bit mono, trying the
    // desktop's sound servers first (PipeWire, PulseAudio, then ALSA), and
    // names its stream for the game. Throws std::runtime_error describing
    // why no device could be opened.
    void Open();
    // True from Open to Close, also while a lost device is being reopened.
    bool IsOpen() const;
    // True while the device really plays (not lost).
    bool IsConnected() const;
    // Name of the audio driver in use, empty while closed or lost.
    std::string DriverName() const;
    // How many times a lost device has been opened again.
    int Reconnections() const;

    // Loads a WAV file whole into the next slot and returns the slot number
    // (0, 1, ...). Throws std::runtime_error naming the file.
    int Load(const std::string& path);
    int Count() const;

    // Plays the sound in `slot` once from its beginning at an attenuation in
    // hundredths of a decibel. Throws std::runtime_error if the slot holds no
    // sound or the device refuses; silent while the device is lost.
    void Play(int slot, int32_t hundredthsDb);
    bool IsPlaying(int slot) const;

    // A sound may be asked for soon (the player is at the mouse or the
    // keyboard): keeps the device open a while longer, and has a closed
    // quiet device opened again in the background, so that the next sound
    // does not wait for the opening. Cheap enough for every input event.
    void ExpectSound();
    // True while the device is closed because nothing played for a while.
    bool IsSuspended() const;

    // Plays the sound in `slot` on the foreground channel, cutting the
    // foreground sound that still plays; silent while the device is lost.
    void PlayForeground(int slot, int32_t hundredthsDb);
    bool ForegroundPlaying() const;
    void StopForeground();

    // Frees every sound in slot order, then closes the device. Safe to call
    // when nothing is open.
    void Close();

    // Receives every block of mixed output (16-bit mono samples) on the
    // audio thread; for measurements and tests. Pass an empty function to
    // remove it.
    using OutputMonitor = std::function<void(const int16_t* samples, int count)>;
    void SetOutputMonitor(OutputMonitor monitor);

  private:
    friend class MixerMusic;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A music track of the effect mixer. A plain WAV (WavStream) plays from its
// file on a sound device of its own, at the effects' rate, with the track's
// samples and channels and with long blocks: music needs no quick start,
// and the device then wakes the process about a dozen times a second
// instead of two hundred, while the effects' device closes when no effect
// plays. Sound drivers that have a single device (SDL's silent driver, a
// sound card without a mixer of its own) cannot open it; the track then
// plays on the effects' device as below. A paused or silenced track
// holds its place and its device plays silence; the device closes after
// the same quiet spell as the effects' and opens again when the track goes
// on. Any other WAV is streamed from its file by SDL_mixer on the effects'
// device (SDL_mixer decides what it can read); a stereo one is heard mixed
// down to mono there. The mixer has one such track at a time. While the
// mixer's device is lost, Open fails as an output failure; a track that was
// playing when the device went away ends as an output failure.
class MixerMusic : public MusicChannel {
  public:
    explicit MixerMusic(EffectMixer& mixer);
    ~MixerMusic() override;
    MixerMusic(const MixerMusic&) = delete;
    MixerMusic& operator=(const MixerMusic&) = delete;

    bool Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override { return opened_; }
    const std::string& File() const override { return file_; }
    bool OutputFailed() const override { return outputFailed_; }

    void Run() override;
    void Pause() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }

    // The music volume has 128 steps; OutputGain is the step used.
    void SetVolume(int32_t hundredthsDb) override;
    int32_t Volume() const override { return level_; }
    double OutputGain() const override;

    Completion Poll() override;

    // Whether the track plays on a device of its own, and whether that
    // device is open now (tests, measurements).
    bool HasOwnDevice() const;
    bool OwnDeviceOpen() const;

  private:
    friend class EffectMixer;
    struct Stream;
    // Whether the device the track was opened on still plays. The caller
    // holds the device lock.
    bool DeviceKept() const;
    bool Silenced() const;
    void Sound();
    // The track's own device: opened for playing, closed when quiet or
    // lost. The caller holds the device lock.
    bool SoundOwnDevice();
    void CloseOwnDevice();
    void CloseOwnDeviceWhenQuiet();
    bool OwnDeviceLost() const;
    uint32_t OwnDevice() const; // SDL's number for it, 0 while closed
    bool Streamed() const;
    // The mixer closes its quiet device.
    bool LetsDeviceClose() const;
    void Suspend();

    EffectMixer* mixer_;             // null once the mixer is gone
    void* music_ = nullptr;          // the SDL_mixer track
    std::unique_ptr<Stream> stream_; // the track on its own device
    std::string file_;
    bool opened_ = false;
    bool started_ = false; // handed to the device since Open
    bool running_ = false;
    bool outputFailed_ = false;
    int32_t level_ = 0;
    bool ownDeviceRefused_ = false; // a device of its own could not be opened
    int generation_ = 0;            // of the device the track was opened on
    Completion completion_ = Completion::Playing;
};

// The size of the mixer's blocks in frames for devices opened from now on;
// 0 restores the default. For measurements. 256 frames (5.3 ms at 48 kHz)
// let an effect reach the speakers within one frame of the game.
constexpr int DefaultEffectChunkFrames = 256;
void SetEffectChunkFrames(int frames);

// How long a device with nothing to play stays open; 0 restores the
// default. For tests.
constexpr std::chrono::milliseconds DefaultQuietLimit{2000};
void SetQuietLimit(std::chrono::milliseconds limit);

// Mixer volume (0..128) for an attenuation in hundredths of a decibel.
int MixerVolumeFromHundredthsDb(int32_t hundredthsDb);

} // namespace platform
