// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/audio/SoundFixtures.h"

#include "audio/SoundEffects.h"

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fixtures {

namespace fs = std::filesystem;

namespace {

// Writes the low byte first, as WAV files need, whatever the byte order of the machine: 48000
// (0xbb80) goes out as 80 bb.
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

// The low half goes first, so that all four bytes run from lowest to highest: 48000 becomes 80 bb
// 00 00.
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// A 16-bit PCM file at Rate of `channels` channels; `samples` interleaved.
void WriteInterleaved(const fs::path& file, uint16_t channels,
                      const std::vector<int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    // samples counts every channel's values, so two bytes each gives the whole size without
    // multiplying by channels.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the eight bytes up to and including itself: 4 for WAVE, 24 for the
    // format chunk and 8 for the data header make 36, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, channels);
    Put32(out, Rate);
    Put32(out, Rate * 2 * channels); // bytes a second
    // Bytes in one frame across the channels: 4 for stereo, 2 for mono.
    Put16(out, static_cast<uint16_t>(2 * channels));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    // The cast keeps the bit pattern of negative samples: -1 is written as ff ff.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    // A stream that failed to open or write stays failed, so one check here covers all the writes
    // above.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Pairs the sides frame by frame over the length of left, so right must be at least as long.
void WriteStereo(const fs::path& file, const std::vector<int16_t>& left,
                 const std::vector<int16_t>& right) {
    std::vector<int16_t> frames;
    frames.reserve(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    WriteInterleaved(file, 2, frames);
}

} // namespace

void WriteMonoWav(const fs::path& file, const std::vector<int16_t>& samples) {
    WriteInterleaved(file, 1, samples);
}

void WriteWav(const fs::path& file, const std::vector<int16_t>& mono) {
    WriteStereo(file, mono, mono);
}

void WriteStereoLevelWav(const fs::path& file, int16_t left, int16_t right, double seconds) {
    const auto frames = static_cast<size_t>(seconds * Rate);
    WriteStereo(file, std::vector<int16_t>(frames, left), std::vector<int16_t>(frames, right));
}

void WriteLevelWav(const fs::path& file, int16_t level, double seconds) {
    WriteWav(file, std::vector<int16_t>(static_cast<size_t>(seconds * Rate), level));
}

// An amplitude above 1 would leave the int16_t range; 0.3 peaks at about 9830.
void WriteToneWav(const fs::path& file, double hz, double amplitude, double seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(
            std::lround(amplitude * 32767.0 * std::sin(2 * M_PI * hz * double(i) / Rate)));
    WriteWav(file, s);
}

void WriteMidi(const fs::path& file) {
    // Format 0, one track, 96 ticks per quarter: note on, 96 ticks, note off.
    static const unsigned char bytes[] = {'M',  'T',  'h',  'd',  0,    0,    0,    6,    0,
                                          0,    0,    1,    0,    0x60, 'M',  'T',  'r',  'k',
                                          0,    0,    0,    12,   0x00, 0x90, 0x3c, 0x64, 0x60,
                                          0x80, 0x3c, 0x40, 0x00, 0xff, 0x2f, 0x00};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Runs a whole pipeline and blocks until it ends. The default 0.7 seconds gives 0.7 * 48000 / 1024
// = 32.8, cut to 32 buffers; a very short tone still gets one.
bool EncodeTone(const fs::path& file, const std::string& encoder, double seconds) {
    if (!gst_init_check(nullptr, nullptr, nullptr)) return false;
    // audiotestsrc makes buffers of 1024 samples at 44.1 kHz.
    const int buffers = std::max(1, static_cast<int>(seconds * Rate / 1024));
    // encoder goes in unquoted, so it can be a chain of elements, while the quotes keep a path
    // with spaces in one piece.
    const std::string description = "audiotestsrc num-buffers=" + std::to_string(buffers) +
                                    " ! audioconvert ! " + encoder + " ! filesink location=\"" +
                                    file.string() + "\"";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    // The parser can report an error and still return a partly built pipeline, so both are
    // released.
    if (error) {
        g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        return false;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // End of stream means the muxer has finished the file. After 60 seconds without either message
    // m is null, which counts as failure.
    GstMessage* m = gst_bus_timed_pop_filtered(
        bus, 60 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ok = m && GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
    if (m) gst_message_unref(m);
    gst_object_unref(bus);
    // A pipeline must be back in the NULL state before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}

void WriteGarbage(const fs::path& file) {
    std::string junk(4000, '\0');
    // The same bytes on each run, so a test that relies on them being unreadable is repeatable.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) % 251);
    WriteText(file, junk);
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

void MakeEffectFiles(const fs::path& folder, const std::vector<int16_t>& levels, double seconds) {
    // Opening an output stream does not create folders, so they must exist before the effects are
    // written.
    fs::create_directories(folder / "sounds");
    fs::create_directories(folder / "music");
    for (int i = 0; i < EffectCount; ++i) {
        const int16_t level = static_cast<size_t>(i) < levels.size() ? levels[size_t(i)] : 3200;
        WriteLevelWav(folder / "sounds" / EffectFiles[i], level, seconds);
    }
}

} // namespace fixtures
