// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A loudness meter after ITU-R BS.1770 and EBU R128: K-weighted power,
// gated integrated loudness, momentary loudness (400 ms), short-term
// loudness (3 s) and its loudness range after EBU Tech 3342, and the true
// peak found by 4x oversampling. Channels are weighted alike (left and
// right, or one mono channel). The generator levels the music and the
// effects with it.

#include <vector>

namespace assets::loudness {

using Channel = std::vector<double>;
using Channels = std::vector<const Channel*>;

// Integrated loudness in LUFS (absolute gate -70 LUFS, relative gate
// -10 LU); -70 or below for silence.
double Integrated(const Channels& channels, int rate);
// The loudest 400 ms, in LUFS (windows 10 ms apart, the sound padded with
// silence so that a short one fits a window whole).
double MomentaryMax(const Channels& channels, int rate);
// Loudness range in LU: the spread from the 10th to the 95th percentile of
// the short-term loudness, gated at -70 LUFS and 20 LU below its mean.
double LoudnessRange(const Channels& channels, int rate);
// The highest peak between the samples as well as on them, in dBFS (dBTP).
double TruePeakDb(const Channels& channels);

// A second-order Butterworth high-pass: what a small speaker leaves of a
// sound, roughly.
Channel HighPass(const Channel& x, double hz, int rate);

} // namespace assets::loudness
