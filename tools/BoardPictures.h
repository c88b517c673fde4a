#pragma once
// The three pictures the drawing layer loads: the board, the gem sheet and
// the selection target.

#include <QImage>

namespace assets {

constexpr int FrameSize = 64;
constexpr int SpinFrames = 16;

// The colour gem edges are blended with: close to the board's dark tiles,
// never the key.
constexpr QRgb GemEdgeColour = 0xFF181A26;

QImage MakeBoard();    // 512 x 576
QImage MakeGemSheet(); // 1024 x 512, 8 kinds x 16 spin frames, black key
QImage MakeCursor();   // 64 x 64, the keyboard cursor, black key
QImage MakeTarget();   // 384 x 64, six frames, black key

} // namespace assets
