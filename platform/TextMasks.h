// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Fonts and the pixels a line of text covers. Texts are drawn smoothed: a
// text in one font covers one set of pixels, each by a part of 0..255,
// wherever it is placed; that set is found once and kept for the texts
// drawn lately.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TextSize {
    int Width = 0;
    int Height = 0;
};

// The face and pixel size a font request resolves to on this system.
struct FontMatch {
    std::string Family;
    int PixelSize = 0;
};

// Point sizes are taken at 96 dots per inch, whatever the screen reports.
int PointsToPixels(double pointSize);
FontMatch ResolveFont(const std::string& family, double pointSize);
// Width and height in pixels of one line of text in the given font.
TextSize MeasureText(const std::string& family, double pointSize, const std::string& text);

// One line of text as drawn in one font: its advance and height, and the
// pixels its glyphs cover as spans relative to its top-left corner, with how
// much of each pixel they cover (0..255).
struct TextMask {
    struct Span {
        int y, x0, x1; // x1 exclusive
        size_t cover;  // index of the span's first pixel in `coverage`
    };
    std::vector<uint8_t> coverage;
    std::string family;
    double pointSize = 0;
    std::string text;
    int advance = 0;
    int height = 0;
    std::vector<Span> spans;
    // The box around every span, relative to the top-left corner.
    int left = 0, top = 0, right = 0, bottom = 0;
    uint64_t lastUse = 0;
};

// The mask of a text, from the few kept (the status band draws the same two
// texts every frame until the score or the level changes). The reference
// holds until the next call.
const TextMask& MaskFor(const std::string& family, double pointSize, const std::string& text);

} // namespace platform
