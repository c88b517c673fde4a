// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Fixtures of the bad-file tests: a temporary program folder with good
// pictures and sounds, the tools that spoil or convert them (ImageMagick's
// convert, sox), and a message handler that records what the game shows.
#pragma once

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include "platform/MessageBox.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace badfiles {

namespace fs = std::filesystem;

using ::ReadBytes;
using ::TempFolder;

void WriteBytes(const fs::path& file, const std::string& bytes);

// Runs a shell command; true when it exits with status 0.
bool Run(const std::string& command);
bool HaveTool(const char* name);
std::string Quote(const fs::path& path);

// One way of spoiling a good file, named for the test's name.
struct Spoil {
    const char* name;
    void (*apply)(const fs::path& file);
};
void PrintTo(const Spoil& s, std::ostream* os);
// Spoils any kind of file can meet.
void Remove(const fs::path& f);
void Empty(const fs::path& f);
void CutInHalf(const fs::path& f);

// The colours of the test pictures: pure primaries and their mixes, which
// every BMP kind (palettes, 16-bit 5-6-5, ...) stores exactly.
constexpr uint32_t BoardTopColour = 0x00FFFF;
constexpr uint32_t BoardBottomColour = 0xFFFFFF;
constexpr uint32_t TargetColour = 0xFF00FF;
uint32_t GemColour(int type); // 0..7

// images/Board.bmp (two halves), images/gemsheet1024x512.bmp (each kind's
// row: a solid square in the middle of every frame, black around it) and
// images/Target.bmp (a ring in every frame, black inside), all 24-bit.
void MakePictures(const fs::path& programFolder);

// sounds/ with the sixteen effect files (16-bit stereo 44.1 kHz PCM, a
// tenth of a second of a quiet tone) and music/track.wav (two seconds).
void MakeSounds(const fs::path& programFolder);
// A WAV of that format with the given samples per channel.
void WriteWav(const fs::path& file, int channels, int rate, int frames);

// Every message the game shows while it lives, answered with OK (or Yes).
class MessageLog {
  public:
    explicit MessageLog(platform::MsgAnswer yesNoAnswer = platform::MsgAnswer::No);
    ~MessageLog();
    std::vector<platform::MessageRequest> shown;
};

} // namespace badfiles
