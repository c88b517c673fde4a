// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Small sound files made by the tests themselves: WAV files of a constant
// level or a sine tone, a one-note MIDI file, and MP3/WMA files encoded with
// the media service; plus a temporary program folder holding them.
#pragma once

#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

constexpr int Rate = 48000; // the effect device's rate: the fixtures play unconverted

using ::TempFolder;

// 16-bit stereo PCM at Rate with the given left/right samples per frame.
void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& monoSamples);
// 16-bit mono PCM at Rate, as the game's own effects are.
void WriteMonoWav(const std::filesystem::path& file, const std::vector<int16_t>& samples);
// A constant level on each side for `seconds`, in stereo.
void WriteStereoLevelWav(const std::filesystem::path& file, int16_t left, int16_t right,
                         double seconds);
// A constant level for `seconds`.
void WriteLevelWav(const std::filesystem::path& file, int16_t level, double seconds);
// A sine tone of `amplitude` (0..1 of full scale).
void WriteToneWav(const std::filesystem::path& file, double hz, double amplitude, double seconds);
// One middle-C note of about half a second.
void WriteMidi(const std::filesystem::path& file);
// Encodes a tone of about `seconds` through the media service; encoder is
// e.g. "lamemp3enc" or "avenc_wmav2 ! asfmux". false if it is missing.
bool EncodeTone(const std::filesystem::path& file, const std::string& encoder,
                double seconds = 0.7);
// Any bytes that are no media at all.
void WriteGarbage(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

// Makes <folder>/sounds with the sixteen effect files, each a constant level
// (levels[i] for effect i, 3200 if not given), `seconds` long, and an empty
// <folder>/music.
void MakeEffectFiles(const std::filesystem::path& folder, const std::vector<int16_t>& levels,
                     double seconds);

} // namespace fixtures
