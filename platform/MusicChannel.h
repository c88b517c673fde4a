// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// One channel of music: a track at a time, opened, run, paused, stopped,
// set to a volume and asked without waiting whether it has finished. Two
// services provide it: the effect mixer plays WAV tracks on the sound device
// it already holds (MixerMusic), the media service plays every kind
// (MediaPlayer).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class MusicChannel {
  public:
    enum class Completion { Playing, Ended, Failed };

    virtual ~MusicChannel() = default;

    // Ends the track playing, if any, and prepares `path`, paused. False
    // when the file cannot be played or the output is not there; a file
    // whose contents turn out unplayable may be reported later by Poll.
    virtual bool Open(const std::string& path) = 0;
    // Ends the playback and unloads the track.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual const std::string& File() const = 0;
    // After a failed Open or a Poll that returned Failed: whether the
    // failure was the output's (no sound server, or it went away) rather
    // than the file's.
    virtual bool OutputFailed() const = 0;

    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // True once Run was asked for and neither Pause nor Stop since.
    virtual bool IsRunning() const = 0;

    // Attenuation in decibels, 0 full, SilentDb (platform/SoundLevels.h)
    // and below silent.
    virtual void SetVolume(double decibels) = 0;
    virtual double Volume() const = 0;
    // The linear gain the output really applies.
    virtual double OutputGain() const = 0;

    // Returns at once: Ended after the end of the track, Failed after a
    // playback error, Playing otherwise (also while paused or before Run).
    virtual Completion Poll() = 0;
};

} // namespace platform
