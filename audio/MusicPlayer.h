// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The music player: background music from a play list in random order, and
// one foreground sound at a time (the clock's warning beep, the pause sound),
// whatever the music's volume. Every operation swallows its own errors, so a
// missing folder, an unplayable file or a missing media service leaves the
// game silent but running.
//
// Tracks play on the effect mixer's device through SDL_mixer's own music
// player once it is installed (SetMixerMusic), which reads every kind it
// knows. A file it cannot read (WMA) goes through the media service, which
// is started with the music when the play list holds such a file (its
// module is loaded then; without it those files are skipped as
// unplayable); each media channel has one playback chain, reused for every
// track. A track that fails because the sound output went away is not held
// against the file: the player tries it again every half second until the
// output is back. Foreground sounds that are loaded as effects play through
// the effect mixer (ForegroundEffects).
#pragma once

#include "core/GameState.h"
#include "platform/MusicChannel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Plays foreground sounds that the effect mixer already holds.
class ForegroundEffects {
  public:
    virtual ~ForegroundEffects() = default;
    // Whether `file` (a name in the "sounds" folder) is one of them.
    virtual bool Has(const std::string& file) const = 0;
    virtual void Play(const std::string& file) = 0;
    virtual bool Playing() const = 0;
    virtual void Stop() = 0;
    // The attenuation they play at, in decibels.
    virtual double Level() const = 0;
};

class MusicPlayer {
  public:
    MusicPlayer();
    // Stops the foreground sound, then the background track.
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool BackgroundPaused() const;
    void AddDirectory(const std::string& path);
    void AddFile(const std::string& path);
    void StartBackground();
    void PlayForeground(const std::string& AudioFile);
    void PauseBackground();
    void ResumeBackground();
    void BackgroundVolume(double decibels);
    void StopBackground();
    void StopForeground();
    void PlayBackground(const std::string& File);
    void Poll();
    void InitMusicPlayer();
    bool ForegroundIsStopped();
    bool BackgroundIsStopped();

    // Read-only views for the options window, measurements and tests.
    struct TrackView {
        std::string File;
        bool Running = false;
        double Volume = 0;     // decibels
        double OutputGain = 0; // linear gain really applied
    };
    std::optional<TrackView> Background() const;
    std::optional<TrackView> Foreground() const;
    const std::vector<std::string>& Tracks() const { return PlayList; } // [0] is a placeholder
    double Level() const { return BackgroundLevel; }
    bool ForegroundPending() const { return ForegroundStartPending; }
    // Waiting for the output to come back before the track is tried again.
    bool WaitingForOutput() const { return RetryIndex != 0; }

    // Installed once the effects are loaded; nullptr takes it out.
    void SetForegroundEffects(ForegroundEffects* effects) { Effects = effects; }
    // Installed with the sound set-up; nullptr takes it out (and ends a
    // track playing on it).
    void SetMixerMusic(std::unique_ptr<platform::MusicChannel> channel);

  private:
    void MarkUnplayable(size_t index);
    bool PickAndStart();
    bool StartTrack(size_t index);
    void WaitForOutput(size_t index);
    void RetryTrack();
    void ReplaceFinishedTrack();
    bool HasBackground() const;
    bool OpenTrack(const std::string& path);
    void StartMediaServiceIfNeeded() const;
    // The media service's channels, made on first use; nullptr without
    // the media module.
    platform::MusicChannel* BackgroundChannel();
    platform::MusicChannel* ForegroundChannel();

    std::unique_ptr<platform::MusicChannel> BackgroundMedia;
    std::unique_ptr<platform::MusicChannel> MixerTrack;
    platform::MusicChannel* Current = nullptr; // the channel of the background track
    std::unique_ptr<platform::MusicChannel> ForegroundMedia;
    // What the end-of-track test last found on each channel.
    platform::MusicChannel::Completion BackgroundCompletion =
        platform::MusicChannel::Completion::Playing;
    platform::MusicChannel::Completion ForegroundCompletion =
        platform::MusicChannel::Completion::Playing;
    bool BackgroundIsPaused = false;
    double BackgroundLevel = 0; // decibels
    std::vector<std::string> PlayList{std::string()};
    bool ForegroundStartPending = false;
    // Play-list entries that failed to play; later choices skip them.
    std::vector<bool> Unplayable{false};
    size_t BackgroundIndex = 0; // entry of the current track, 0 for none
    size_t RetryIndex = 0;      // entry waiting for the output, 0 for none
    int RetryCountdown = 0;     // polls until it is tried again
    ForegroundEffects* Effects = nullptr;
    std::string ForegroundEffect; // the foreground sound played as an effect
    bool ForegroundEffectStarted = false;
};

// The game's one music player, created by InitSound.
extern std::unique_ptr<MusicPlayer> Music;

// Once per frame (CoreUp.MusicPoll), also while the frame is held: polls the
// music player, then lets the sound device rest or opens it again as what
// can sound changes (SoundEffects.cpp).
void MusicPoll();
