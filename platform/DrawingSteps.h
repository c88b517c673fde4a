// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Drawing steps: a copy, a text, a box or a line with the state it was given
// in, kept in a list so that a picture can be drawn later, in parts, and
// compared with the list of another frame.
#pragma once

#include "platform/Surface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DrawingStep {
    enum Kind : uint8_t { Copy, Text, Box, Line };
    Kind kind = Copy;
    // A copy: its rectangles, its source and the source's version then.
    Rect dst;
    const Surface* src = nullptr;
    uint64_t srcVersion = 0;
    Rect srcRect;
    bool keyed = false;
    // A text at (x1, y1); a box or a line from (x1, y1) to (x2, y2).
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PenState pen;
    std::string text;
    bool operator==(const DrawingStep&) const = default;
};

// Carries the step out on a picture, changing only the pixels inside clip.
void CarryOut(const DrawingStep& step, Surface& on, const Rect& clip);

// The pixels of a width x height picture the step can change: a rectangle
// around them, empty when it draws nothing.
Rect Footprint(const DrawingStep& step, int width, int height);

// Compares two lists of steps drawn on pictures of one size. Lists that
// begin alike draw alike: a pixel that no differing step draws on gets the
// same steps in the same order from both. Steps alike at both ends are
// passed over; the steps in between are lined up one to one when both lists
// have as many, else by their longest run in common. Reports the pixels the
// unmatched and differing steps draw on, as rectangles that may overlap.
class StepComparison {
  public:
    void Compare(const DrawingStep* was, size_t n, const DrawingStep* now, size_t m, int width,
                 int height, std::vector<Rect>& changed);

  private:
    void ChangedPair(const DrawingStep& was, const DrawingStep& now);
    void Unmatched(const DrawingStep* was, size_t n, const DrawingStep* now, size_t m);
    void Mark(const DrawingStep& step);

    int width_ = 0, height_ = 0;
    std::vector<Rect>* changed_ = nullptr;
    std::vector<uint16_t> common_; // lengths of common runs, for lining up two lists
};

} // namespace platform
