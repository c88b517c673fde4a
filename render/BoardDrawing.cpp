// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "render/BoardDrawing.h"

#include "core/GameState.h"
#include "render/BackBuffer.h"
#include "render/Density.h"

#include <stdexcept>
#include <string>

namespace {

const Gem& GemInCell(int x, int y) {
    const Gem* gem = G.Board[x][y].Record;
    if (!gem)
        throw std::runtime_error("No gem in board cell (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ")");
    return *gem;
}

// The gem's frame in the sheet, in the sheet's device pixels.
platform::Rect GemFrame(const Gem& g) {
    const int32_t left = CellSize * g.RotFrame;
    return ToDevice(platform::Rect{left, g.SourceTop, left + CellSize, g.SourceTop + CellSize});
}

// One gem at full size. The same-size copy does not clip, so the part of the
// gem outside the back buffer is cut off first; a gem wholly outside it gets
// no cut and its copy draws nothing. The cut is made in device pixels, where
// the gem's square is placed.
void DrawGemCut(ListedPicture& back, const platform::Surface& sheet, const Gem& g) {
    const int32_t size = ToDevice(CellSize);
    const int32_t gx = ToDevice(g.XPos), gy = ToDevice(g.YPos);
    int32_t x = gx, y = gy;
    int32_t cutTop = 0, cutBottom = 0, cutLeft = 0, cutRight = 0;
    const int32_t w = back.Width(), h = back.Height();
    if (y + size > 0 && y < 0) {
        cutTop = -y;
        y = 0;
    }
    if (gy + size > h && gy < h) cutBottom = gy + size - h;
    if (x + size > 0 && x < 0) {
        cutLeft = -x;
        x = 0;
    }
    if (gx + size > w && gx < w) cutRight = gx + size - w;
    const platform::Rect frame = GemFrame(g);
    const platform::Rect source{frame.Left + cutLeft, frame.Top + cutTop, frame.Right - cutRight,
                                frame.Bottom - cutBottom};
    back.CopyAt(x, y, sheet, source, true);
}

// The keyboard cursor over the gems, where it is shown.
void DrawCursorOver(ListedPicture& back) {
    if (!G.CursorShown) return;
    platform::Rect source;
    const platform::Surface& picture = RequireCursorPicture(source);
    const platform::Rect dst{CellSize * G.CursorX, CellSize * G.CursorY,
                             CellSize * G.CursorX + CellSize, CellSize * G.CursorY + CellSize};
    back.StretchCopy(ToDevice(dst), picture, source, true);
}

} // namespace

void DrawBoard() {
    ListedPicture& back = RequireBackBuffer();
    const platform::Surface& sheet = RequireGemSheet();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) DrawGemCut(back, sheet, GemInCell(x, y));
    DrawCursorOver(back);
}

void DrawBoardShrinking() {
    ListedPicture& back = RequireBackBuffer();
    const platform::Surface& sheet = RequireGemSheet();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const Gem& g = GemInCell(x, y);
            const int32_t s = g.ShrinkStep;
            const platform::Rect dst{g.XPos + s, g.YPos + s, g.XPos + CellSize - s,
                                     g.YPos + CellSize - s};
            back.StretchCopy(ToDevice(dst), sheet, GemFrame(g), true);
        }
    DrawCursorOver(back);
}

void DrawTarget(int16_t gem) {
    if (gem < 0 || gem > 63)
        throw std::runtime_error("Gem number " + std::to_string(gem) + " is out of range");
    const Gem& g = G.Gems[gem];
    const platform::Rect dst{g.XPos, g.YPos, g.XPos + CellSize, g.YPos + CellSize};
    const int32_t frame = G.GameState == PlayState::Selected ? G.TargetFrame : 0;
    const platform::Rect source{CellSize * frame, 0, CellSize * frame + CellSize, CellSize};
    RequireBackBuffer().StretchCopy(ToDevice(dst), RequireTarget(), ToDevice(source), true);
}
