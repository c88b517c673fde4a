// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Writers for the files the game reads: 24-bit BMP pictures, PNG pictures
// and 16-bit PCM WAV sounds. Every writer produces the same bytes for the
// same input (no timestamps, no metadata that varies between runs).

#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace assets {

// Creates the folder and its parents; throws std::runtime_error on failure.
void MakeFolder(const std::string& path);

// Bottom-up 24-bit BMP with a 40-byte info header, rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(const QImage& image);
// PNG through Qt's writer, with the resolution fixed so no run differs;
// effort 0..100 trades time for size.
std::vector<uint8_t> EncodePng(const QImage& image, int effort = 90);
// Canonical 44-byte-header RIFF/WAVE, 16-bit PCM.
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, int sampleRate, int channels);

// Writes bytes to path; throws std::runtime_error on failure.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace assets
