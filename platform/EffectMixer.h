// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game's one sound device, owned by SDL_mixer, which mixes the effects
// and the music on it. Effects are short WAV files held whole in memory;
// each loaded sound has a channel of its own, so playing a sound that is
// still playing restarts it, while different sounds play together; one
// more channel plays one foreground sound at a time. The music is one track
// of SDL_mixer's own music player (MixerMusic).
//
// The device is stereo at 48 kHz: a mono effect is heard from the centre,
// and the music in stereo. It stays open while anything can sound; the game
// lets it rest (closed, no stream in the sound server) while nothing can,
// and it opens again as soon as something can. When the sound server goes
// away (a crash, a switch of output, the end of an audio session), KeepOpen
// notices, closes the lost device and tries to open it again a few times a
// second, so the sound comes back on its own; meanwhile every play is
// silent. Every call, and so every call into SDL, comes from the game's
// thread; SDL's audio thread only marks what it saw (a block asked for, a
// device removed).
#pragma once

#include "platform/MusicChannel.h"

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

    // Opens the default output device at 48 kHz, 16-bit stereo, trying the
    // desktop's sound servers first (PipeWire, PulseAudio, then ALSA).
    // Throws std::runtime_error describing why no device could be opened.
    void Open();
    // True from Open to Close, also while resting or while a lost device
    // is being reopened.
    bool IsOpen() const;
    // True while the device really plays (neither resting nor lost).
    bool IsConnected() const;
    // Name of the audio driver in use, empty while closed or lost.
    std::string DriverName() const;
    // How many times a lost device has been opened again.
    int Reconnections() const;
    // The open device's rate and channels as SDL_mixer has them; 0 while
    // closed, resting or lost.
    int Rate() const;
    int Channels() const;

    // Whether anything can sound. While nothing can and no sound plays any
    // more, the device rests; the next call with true, or the next sound,
    // opens it again at once. Also looks after the device: one gone is
    // closed and tried again a few times a second. Cheap enough for every
    // frame; called at least every clock tick.
    void KeepOpen(bool somethingCanSound);
    // True while the device rests.
    bool IsResting() const;

    // Loads a WAV file whole into the next slot and returns the slot number
    // (0, 1, ...). Throws std::runtime_error naming the file.
    int Load(const std::string& path);
    int Count() const;

    // Plays the sound in `slot` once from its beginning at an attenuation in
    // decibels. Throws std::runtime_error if the slot holds no
    // sound or the device refuses; silent while the device is lost.
    void Play(int slot, double decibels);
    bool IsPlaying(int slot) const;

    // Plays the sound in `slot` on the foreground channel, cutting the
    // foreground sound that still plays; silent while the device is lost.
    void PlayForeground(int slot, double decibels);
    bool ForegroundPlaying() const;
    void StopForeground();

    // Frees every sound in slot order, then closes the device. Safe to call
    // when nothing is open.
    void Close();

    // Receives every block of mixed output on the audio thread: `frames`
    // stereo frames of 16-bit samples, left then right; for measurements
    // and tests. Pass an empty function to remove it.
    using OutputMonitor = std::function<void(const int16_t* samples, int frames)>;
    void SetOutputMonitor(OutputMonitor monitor);

  private:
    friend class MixerMusic;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The music track of the mixer: SDL_mixer's music player, which reads the
// kinds of file the play list takes but WMA (WAV, MP3, MIDI with the
// system's sound font) from the file as it plays. A paused or silenced track holds its
// place, also while the device rests. While the device is lost, Open fails
// as an output failure; a track that was playing when the device went away
// ends as an output failure. Every call comes from the game's thread.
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
    void SetVolume(double decibels) override;
    double Volume() const override { return level_; }
    double OutputGain() const override;

    Completion Poll() override;

    // Whether the track can be heard now: running and not silenced.
    bool Audible() const;

  private:
    friend class EffectMixer;
    bool Silenced() const;
    // The device is the one the track was opened on and plays.
    bool DeviceKept() const;
    // Starts the track or goes on with it.
    void Sound();
    // The device rests: the track lets SDL_mixer go and keeps its place.
    void Park();
    bool Unpark();
    void Free();

    EffectMixer* mixer_;    // null once the mixer is gone
    void* music_ = nullptr; // the SDL_mixer track, null while parked
    std::string file_;
    bool opened_ = false;
    bool started_ = false; // handed to SDL_mixer since Open
    bool running_ = false;
    bool parked_ = false;  // let go while the device rests
    double parkedAt_ = -1; // the place it held then, in seconds; -1 unknown
    bool parkedPaused_ = false;
    bool outputFailed_ = false;
    double level_ = 0;   // decibels
    int generation_ = 0; // of the device the track was opened on
    Completion completion_ = Completion::Playing;
};

// The size of the mixer's blocks in frames for devices opened from now on;
// 0 restores the default. For measurements. 512 frames (10.7 ms at 48 kHz)
// are a size every sound server serves (some cannot serve less) and still
// let an effect reach the speakers within a frame or two of the game.
constexpr int DefaultEffectChunkFrames = 512;
void SetEffectChunkFrames(int frames);

// Mixer volume (0..128) for an attenuation in decibels.
int MixerVolumeFromDb(double decibels);

// Whether the bytes begin as a WAV file does ("RIFF", the size, "WAVE"): the
// only kind of file a sound is read from. SDL_mixer would decode any music
// format from a sound file, through decoders the effects have no need of.
bool IsWavFile(const std::string& bytes);

// Names the game's sound stream for the desktop's volume mixer through the
// sound servers' client variables (a value the user has set wins). Sets
// environment variables, so main calls it before any thread starts.
void NameSoundStreams();

} // namespace platform
