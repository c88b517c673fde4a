// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Playback of media files (WAV, MP3, MIDI or WMA) through the desktop's
// media service. A player is like one playback graph: open a file, run,
// pause, stop, set the volume, ask without waiting whether it has finished.
// Its chain is built at the first Open and reused for every later file, so
// a change of track costs no new pipeline. Destroying the player ends its
// playback.
#pragma once

#include "platform/MusicChannel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Where players send their sound, for players opened from now on. Empty (the
// default) is the desktop's normal audio output; tests and measurements pass
// a sink description such as "fakesink sync=true".
void SetMediaAudioSink(const std::string& description);

// True when the media service could be started; starts it.
bool MediaServiceAvailable();
// Whether the media service has been started in this process (it is
// started by the first player opened, or by MediaServiceAvailable).
bool MediaServiceStarted();

class MediaPlayer : public MusicChannel {
  public:
    MediaPlayer();
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // False also when there is no media service, the file does not exist
    // or the chain fails at once. The chain is kept by Close.
    bool Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override;
    const std::string& File() const override;
    bool OutputFailed() const override;

    void Run() override;
    void Pause() override;
    void Stop() override;
    bool IsRunning() const override;

    void SetVolume(double decibels) override;
    double Volume() const override;
    double OutputGain() const override;

    Completion Poll() override;

    // How many chains all players have built so far (measurements, tests).
    static int ChainsBuilt();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
