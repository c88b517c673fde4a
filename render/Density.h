// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The density the frame is composed at: device pixels to one pixel of the
// 512 x 576 picture. The game places everything in picture pixels; drawing
// maps each place to the device pixels of the back buffer here, so that a
// screen at 150 % or 200 % gets a picture drawn at its own sharpness.
#pragma once

#include "platform/Surface.h"

#include <cmath>
#include <cstdint>

// 1 on an ordinary screen; 1.25, 1.5, 1.75 or 2 on denser ones.
double DrawingDensity();

// A coordinate of the picture in device pixels, rounded to the nearest
// (halves up, so that a square keeps its width on either side of 0). A
// gem's square, 64 picture pixels, is a whole number of device pixels at
// every density used, so it keeps its size wherever it stands.
inline int32_t ToDevice(int64_t v) {
    return static_cast<int32_t>(std::floor(static_cast<double>(v) * DrawingDensity() + 0.5));
}
inline platform::Rect ToDevice(const platform::Rect& r) {
    return {ToDevice(r.Left), ToDevice(r.Top), ToDevice(r.Right), ToDevice(r.Bottom)};
}
