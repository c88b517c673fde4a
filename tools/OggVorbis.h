// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Ogg Vorbis encoding of a stereo track, with libvorbisenc. The same
// samples give the same bytes: the stream's serial number is fixed by the
// caller and nothing of the run (time, host) goes into the file.

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// quality: libvorbisenc's VBR quality, -0.1..1.0 (0.4 is about 128 kbit/s).
// Throws std::runtime_error when the encoder refuses the settings.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<double>& left,
                                     const std::vector<double>& right, int rate, double quality,
                                     uint32_t serial, const std::string& title);

} // namespace assets
