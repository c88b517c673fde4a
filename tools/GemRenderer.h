// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Ray-casts a gem model, turned about the vertical axis, into a square
// picture. A lamp at the upper left in front of the board lights each
// facet unevenly and puts a glint where a facet mirrors it; the ray bends
// into the stone and the facet behind returns the lamp's light through it,
// deeper in colour where the stone is thick. All of it follows the turned
// model, so highlight and shade move as the gem spins. Each pixel is
// supersampled; the result keeps the colour of the covered part and the
// covered fraction separately, so callers can put the gem on the colour
// key (sprite sheet) or on a transparent ground (windows).

#include "tools/GemModels.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace assets {

struct GemPixel {
    float r = 0, g = 0, b = 0; // colour of the covered part, 0..1
    float coverage = 0;        // 0..1
};

struct GemPicture {
    int size = 0;
    std::vector<GemPixel> pixels; // row-major, top row first
};

// angle in radians; size in pixels (the model's 64 units fill the square).
GemPicture RenderGem(const GemModel& model, double angle, int size);

// Opaque picture: uncovered pixels are the key (0,0,0); edge pixels are
// blended with `edge`; no covered pixel is darker than (1,1,1).
QImage KeyedPicture(const GemPicture& gem, QRgb edge);
// Premultiplied ARGB picture with the coverage as alpha.
QImage AlphaPicture(const GemPicture& gem);

} // namespace assets
