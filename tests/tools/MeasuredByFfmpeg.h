// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Measures of the shipped sound files taken by ffmpeg, not by the
// generator's own meter: its decoder and its EBU R128 filter (K-weighting,
// gating, true peak by oversampling) check the files as another program
// reads them.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace assettest {

inline std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a shell command and returns what it wrote on stdout, and on stderr
// too with `withErrors`.
inline std::string Output(const std::string& command, bool withErrors = true) {
    FILE* pipe = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed:\n" + out.substr(0, 2000));
    return out;
}

inline std::string Ffmpeg(const std::string& file, const std::string& filters,
                          const std::string& output = "-f null -") {
    return Output("ffmpeg -hide_banner -nostats -nostdin -i " + Quoted(file) + " -af " +
                  Quoted(filters) + " " + output);
}

struct Loudness {
    double integrated = 0, range = 0, truePeak = 0;
};

// The summary of ffmpeg's ebur128 filter for the whole file.
inline Loudness LoudnessOf(const std::string& file) {
    const std::string out = Ffmpeg(file, "ebur128=peak=true");
    const size_t summary = out.rfind("Summary:");
    if (summary == std::string::npos) throw std::runtime_error("no loudness summary for " + file);
    const std::string tail = out.substr(summary);
    auto number = [&](const char* label) {
        std::smatch m;
        if (!std::regex_search(tail, m, std::regex(std::string(label) + R"(\s*(-?[0-9.]+|-inf))")))
            throw std::runtime_error(std::string("no ") + label + " for " + file);
        return m[1] == "-inf" ? -200.0 : std::stod(m[1]);
    };
    return {number("I:"), number("LRA:"), number("Peak:")};
}

// The loudest momentary (400 ms) loudness, ffmpeg's M, of a sound padded
// with silence so a short one is measured whole; `before` adds filters.
inline double LoudestMomentary(const std::string& file, const std::string& before = "") {
    const std::string out = Ffmpeg(file, before + "apad=pad_dur=0.5,ebur128");
    static const std::regex momentary(R"(M:\s*(-?[0-9]+\.[0-9]+)\s)");
    double best = -200;
    for (std::sregex_iterator it(out.begin(), out.end(), momentary), end; it != end; ++it)
        best = std::max(best, std::stod((*it)[1]));
    return best;
}

// Every sample, decoded as 32-bit floats, the channels interleaved.
struct Decoded {
    int rate = 0, channels = 0;
    std::vector<float> samples;
    double Seconds() const {
        return rate && channels ? static_cast<double>(samples.size()) / channels / rate : 0;
    }
};

inline Decoded Decode(const std::string& file) {
    Decoded d;
    const std::string info = Output("ffprobe -v error -select_streams a:0 -show_entries "
                                    "stream=sample_rate,channels -of csv=p=0 " +
                                    Quoted(file));
    if (std::sscanf(info.c_str(), "%d,%d", &d.rate, &d.channels) != 2)
        throw std::runtime_error("ffprobe: " + info);
    const std::string raw = Output(
        "ffmpeg -v error -nostdin -i " + Quoted(file) + " -f f32le -acodec pcm_f32le -", false);
    d.samples.resize(raw.size() / sizeof(float));
    std::memcpy(d.samples.data(), raw.data(), d.samples.size() * sizeof(float));
    return d;
}

} // namespace assettest
