// The music player: background music from a play list in random order, and
// one foreground sound at a time (the clock's warning beep, the pause sound)
// at full volume. Every operation swallows its own errors, so a missing
// folder, an unplayable file or a missing media service leaves the game
// silent but running.
#pragma once

#include "GameState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class MediaPlayer;
}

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
    void BackgroundVolume(int32_t vol);
    void StopBackground();
    void StopForeground();
    void PlayBackground(const std::string& File);
    void Poll();
    int32_t InitDXAudio();
    void PlayForeground2(const std::string& AudioFile);
    bool ForegroundIsStopped();
    bool BackgroundIsStopped();

    // Read-only views for the options window, measurements and tests.
    struct TrackView {
        std::string File;
        bool Running = false;
        int32_t Volume = 0;    // hundredths of a decibel
        double OutputGain = 0; // linear gain really applied
    };
    std::optional<TrackView> Background() const;
    std::optional<TrackView> Foreground() const;
    const std::vector<std::string>& Tracks() const { return PlayList; } // [0] is a placeholder
    int32_t Level() const { return BackgroundLevel; }
    bool ForegroundPending() const { return ForegroundStartPending != false; }

  private:
    void MarkUnplayable(size_t index);
    bool PickAndStart();

    std::unique_ptr<platform::MediaPlayer> BackgroundGraph;
    std::unique_ptr<platform::MediaPlayer> ForegroundGraph;
    int32_t BackgroundEventCode = 0;
    int32_t ForegroundEventCode = 0;
    bool BackgroundIsPaused = false;
    int32_t BackgroundLevel = 0;
    std::vector<std::string> PlayList{std::string()};
    bool ForegroundStartPending = false;
    // Play-list entries that failed to play; later choices skip them.
    std::vector<bool> Unplayable{false};
    size_t BackgroundIndex = 0; // entry of the current track, 0 for none
};

// The game's one music player, created by InitSound.
extern std::unique_ptr<MusicPlayer> Music;

// Once per frame (Hooks.MusicPoll).
void MusicPoll();
