// Playback of media files (WAV, MP3, MIDI or WMA) through the desktop's
// media service. A player is like one playback graph: open a file, run,
// pause, stop, set the volume, ask without waiting whether it has finished.
// Its chain is built at the first Open and reused for every later file, so
// a change of track costs no new pipeline. Destroying the player ends its
// playback.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Where players send their sound, for players opened from now on. Empty (the
// default) is the desktop's normal audio output; tests and measurements pass
// a sink description such as "fakesink sync=true".
void SetMediaAudioSink(const std::string& description);

// True when the media service could be started.
bool MediaServiceAvailable();

class MediaPlayer {
  public:
    enum class Completion { Playing, Ended, Failed };

    MediaPlayer();
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Ends the file playing, if any, and prepares `path`, paused. False
    // when there is no media service, the file does not exist or the chain
    // fails at once; a file whose contents turn out unplayable is reported
    // later by Poll as Failed.
    bool Open(const std::string& path);
    // Ends the playback and unloads the file; the chain is kept.
    void Close();
    bool IsOpen() const;
    const std::string& File() const;
    // After a failed Open or a Poll that returned Failed: whether the
    // failure was the output's (no sound server, or it went away) rather
    // than the file's.
    bool OutputFailed() const;

    void Run();
    void Pause();
    void Stop();
    // True once Run was asked for and neither Pause nor Stop since.
    bool IsRunning() const;

    // Attenuation in hundredths of a decibel, 0 full, -10000 silent.
    void SetVolume(int32_t hundredthsDb);
    int32_t Volume() const;
    // The linear gain the output stage really applies.
    double OutputGain() const;

    // Returns at once: Ended after the end of the media, Failed after a
    // playback error, Playing otherwise (also while paused or before Run).
    Completion Poll();

    // How many chains all players have built so far (measurements, tests).
    static int ChainsBuilt();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
