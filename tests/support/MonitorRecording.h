// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Listening to a private sound server's null sink: its monitor recorded to a
// file by parec, read back in 50 ms blocks, and the amplitude of one tone in
// each block measured (Goertzel), so that sounds made of tones of their own
// frequencies can be told apart while they play together.
#pragma once

#include "tests/support/PrivateSoundServer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace monitor {

constexpr int Rate = 44100;
constexpr int Block = Rate / 20; // 50 ms: a whole number of cycles of each tone

// Amplitude (0..1 of full scale) of one frequency in the block at `from`.
inline double ToneAmplitude(const std::vector<float>& s, size_t from, double hz) {
    const double w = 2 * M_PI * hz / Rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + Block; ++i) {
        const double s0 = s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / Block;
}

inline std::vector<float> ReadLeftChannel(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> left;
    int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0] / 32768.f);
    return left;
}

// The amplitude of each of `tones` in every block of a recording.
inline std::vector<std::vector<double>> ToneLevels(const std::vector<float>& s,
                                                   const std::vector<double>& tones) {
    std::vector<std::vector<double>> blocks;
    for (size_t at = 0; at + Block <= s.size(); at += Block) {
        std::vector<double> levels;
        for (double hz : tones) levels.push_back(ToneAmplitude(s, at, hz));
        blocks.push_back(levels);
    }
    return blocks;
}

// Records the null sink's monitor into a file while it lives.
class Recorder {
  public:
    Recorder(PrivateSoundServer& server, const std::string& name)
        : file_(server.Folder() + "/" + name) {
        pid_ = server.Spawn({"parec", "-d", PrivateSoundServer::Monitor, "--raw", "--format=s16le",
                             "--rate=44100", "--channels=2", "--latency-msec=20"},
                            "/dev/null", file_.c_str());
    }
    ~Recorder() { Stop(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    bool Running() const { return pid_ > 0; }
    void Stop() { PrivateSoundServer::StopChild(pid_, SIGINT); }
    std::vector<float> Samples() const { return ReadLeftChannel(file_); }

  private:
    std::string file_;
    pid_t pid_ = -1;
};

// A mono 16-bit WAV of a sine tone at `amplitude` (0..1 of full scale).
inline void WriteToneWav(const std::string& file, double hz, double amplitude, double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * Rate);
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out.write("RIFF", 4);
    put(36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(Rate, 4);
    put(Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(
                std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / Rate)))),
            2);
}

} // namespace monitor
