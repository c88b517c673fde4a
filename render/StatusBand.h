// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The status band below the board: level, score and the time gauge, and the
// text drawing the level-end screen uses too.
#pragma once

#include "core/Counters.h" // ScoreToText

#include <cstdint>
#include <string>
#include <vector>

// The main window's font; every text is drawn and measured in it.
void SetMainFont(const std::string& family, double pointSize);
// The font the game sets (and the one used until it is set): Arial, 26 points.
constexpr const char* GameFontFamily = "Arial";
constexpr double GameFontPoints = 26;

struct TextExtent {
    int Width, Height;
};
// Size in pixels of the text in the main window's font.
TextExtent MeasureText(const std::string& text);

// Text with its top-left corner at (x, y) in the back buffer, colour
// 0xRRGGBB, background untouched. The colour stays the back buffer's fore
// colour afterwards.
void DrawTextAt(int32_t x, int32_t y, const std::string& text, uint32_t rgb);

// A text of the band where it is drawn: its top-left corner and its size
// measured in the main window's font (its shadow lies 2 px lower).
struct PlacedText {
    int32_t X, Y;
    TextExtent Size;
    std::string Text;
};
// The band's two texts as the game stands: the score, then the level.
std::vector<PlacedText> StatusTexts();

// Level at the left, score right of the middle (each with its shadow), then
// the time gauge.
void DrawStatus();
void DrawTimeBar();

// Length in pixels of the remaining-time box for Clock and ClockMax.
int32_t TimeBarLength(float clock, float clockMax);
