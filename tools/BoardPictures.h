// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pictures the drawing layer loads: the board, the gem sheet, the
// selection target and the keyboard cursor. Each is drawn at a density:
// `scale` device pixels to the board's pixel (1 or 2), so a picture made at
// 2 is twice as wide and high, drawn afresh at that size.

#include <QImage>

namespace assets {

constexpr int FrameSize = 64;
constexpr int SpinFrames = 16;

// The colour gem edges are blended with: close to the board's dark tiles,
// never the key.
constexpr QRgb GemEdgeColour = 0xFF181A26;

QImage MakeBoard(int scale = 1);    // 512 x 576
QImage MakeGemSheet(int scale = 1); // 1024 x 512, 8 kinds x 16 spin frames, black key
QImage MakeCursor(int scale = 1);   // 64 x 64, the keyboard cursor, black key
QImage MakeTarget(int scale = 1);   // 384 x 64, six frames, black key

} // namespace assets
