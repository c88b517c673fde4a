// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The background music: five tracks of two to four minutes in stereo at
// 48 kHz, each arranged in sections (an intro, a theme, a second theme with
// the full band, a breakdown without drums, a build, the theme again in a
// higher key with another lead, an outro), levelled to -16 LUFS with its
// true peak below -1 dBTP, and shipped as Ogg Vorbis.

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int MusicRate = 48000;

struct MusicTrack {
    std::string file; // e.g. "CrystalDrift.ogg"
    std::string title;
    std::vector<double> left, right;
};

struct EncodedFile {
    std::string file;
    std::vector<uint8_t> bytes;
};

// What a track's score holds, section by section, in seconds from its first
// sample: where each section begins and ends, whether drums play in it (and
// until when), whether the lead plays a melody, which voice leads (a number
// for each instrument) and how many semitones it is moved from the home key.
struct MusicSectionPlan {
    double start = 0, end = 0;
    bool drums = false;
    double drumsEnd = 0;
    bool melody = false;
    int lead = 0;
    int transpose = 0;
};

struct MusicPlan {
    std::string file;
    double firstMelodyNote = -1; // seconds; -1 if no section has one
    std::vector<MusicSectionPlan> sections;
};

int MusicTrackCount();
// The score of a track, index 0..count-1, without rendering it.
MusicPlan PlanOfMusicTrack(int index);
// The track's samples, levelled and faded in and out; index 0..count-1.
MusicTrack RenderMusicTrack(int index);
// Its length, loudness, loudness range and true peak in words.
std::string DescribeMusicTrack(const MusicTrack& track);
// The same, encoded as the file the game plays.
EncodedFile EncodeMusicTrack(const MusicTrack& track);

} // namespace assets
