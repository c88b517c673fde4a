// The sound effects: short WAV files held whole in memory and mixed on the
// default sound device. Each loaded sound has a channel of its own, so
// playing a sound that is still playing restarts it, while different sounds
// play together.
#pragma once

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

    // Opens the default output device at 44.1 kHz, 16-bit stereo, trying the
    // desktop's sound servers first (PipeWire, PulseAudio, then ALSA). Throws
    // std::runtime_error describing why no device could be opened.
    void Open();
    bool IsOpen() const;
    // Name of the audio driver in use, empty while closed.
    std::string DriverName() const;

    // Loads a WAV file whole into the next slot and returns the slot number
    // (0, 1, ...). Throws std::runtime_error naming the file.
    int Load(const std::string& path);
    int Count() const;

    // Plays the sound in `slot` once from its beginning at an attenuation in
    // hundredths of a decibel. Throws std::runtime_error if the slot holds no
    // sound or the device refuses.
    void Play(int slot, int32_t hundredthsDb);
    bool IsPlaying(int slot) const;

    // Frees every sound in slot order, then closes the device. Safe to call
    // when nothing is open.
    void Close();

    // Receives every block of mixed output (interleaved 16-bit stereo
    // samples) on the audio thread; for measurements and tests. Pass an empty
    // function to remove it.
    using OutputMonitor = std::function<void(const int16_t* samples, int count)>;
    void SetOutputMonitor(OutputMonitor monitor);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Mixer volume (0..128) for an attenuation in hundredths of a decibel.
int MixerVolumeFromHundredthsDb(int32_t hundredthsDb);

} // namespace platform
