// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Off-screen pictures and the copies, texts and shapes the game draws on
// them. A surface is a 32-bit picture in memory, a QImage in the format it
// is drawn in.
//
// Rectangles are (left, top, right, bottom), right and bottom exclusive. A
// copy whose destination or source rectangle is empty, inverted or not wholly
// inside its surface draws nothing; that is not an error.
//
// Colour key: a surface given the black source key stores pure black (0,0,0)
// as a fully transparent pixel and every other colour as an opaque one, so a
// keyed copy skips exactly the black pixels, at any scale.
#pragma once

#include "platform/TextMasks.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const Rect&) const = default;
};

// Whether r lies wholly inside a picture of the given size, and is not empty.
bool Inside(const Rect& r, int width, int height);
// The part of the picture (0, 0, width, height) inside the given bounds,
// which may lie anywhere; empty when they miss it.
Rect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int width, int height);

// The text and shape state of a surface: it stays set until changed.
struct PenState {
    bool transparentText = true;
    uint32_t fore = 0;
    uint32_t fill = 0;
    std::string fontFamily = "Arial";
    double fontSize = 8;
    bool operator==(const PenState&) const = default;
};

struct PixelView; // the pixels as the shapes and texts draw them (Surface.cpp)

class Surface {
  public:
    // An empty (black) picture of the given size.
    Surface(int width, int height);
    // A picture loaded from a BMP file (platform/BmpFile.h), at the file's
    // own size. Throws std::runtime_error naming the file when it is missing,
    // unreadable or not a BMP picture.
    static std::unique_ptr<Surface> FromBmp(const std::string& path);
    // A picture made from pixels in memory (a loaded one drawn at another size).
    static std::unique_ptr<Surface> FromImage(QImage image);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    Rect Whole() const { return {0, 0, Width(), Height()}; }
    const QImage& Image() const { return image_; }
    // Counts every drawing on this picture, so that a copy of it can tell
    // whether it changed since.
    uint64_t Version() const { return version_; }

    // Gives the surface the black source colour key (converts its pixels once).
    void SetColorKeyBlack();
    bool HasColorKey() const { return keyed_; }

    // Drawing changes only the pixels inside the clip, the whole picture
    // unless set otherwise.
    void SetClip(const Rect& clip) { clip_ = clip; }

    // Stretching copy, nearest neighbour, no smoothing. With keyed set and a
    // keyed source, black source pixels are skipped.
    void StretchCopy(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed);
    // Same-size copy with its top-left corner at (x, y).
    void CopyAt(int32_t x, int32_t y, const Surface& src, const Rect& srcRect, bool keyed);

    void SetFontTransparency(bool transparent) { pen_.transparentText = transparent; }
    void SetForeColor(uint32_t rgb) { pen_.fore = rgb & 0xffffffu; }
    void SetFillColor(uint32_t rgb) { pen_.fill = rgb & 0xffffffu; }
    void SetFont(const std::string& family, double pointSize);
    const PenState& Pen() const { return pen_; }
    void SetPen(const PenState& pen) { pen_ = pen; }
    // One line of text with its top-left corner at (x, y), in the fore
    // colour, smoothed; with an opaque font, its cell filled with the fill
    // colour first.
    void DrawText(int32_t x, int32_t y, const std::string& text);
    // Box covering x1..x2-1 by y1..y2-1: outline in the fore colour, inside
    // filled with the fill colour. Clipped to the surface.
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Line from (x1, y1) to (x2, y2), both end points drawn, in the fore
    // colour. Clipped to the surface.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Colour of one pixel as 0xRRGGBB (black for a keyed-out pixel).
    uint32_t PixelRgb(int x, int y) const;

  private:
    explicit Surface(QImage image);
    uint32_t* Row(int y);
    const uint32_t* Row(int y) const;
    ptrdiff_t Stride() const { return image_.bytesPerLine() / 4; }
    Rect Clip() const;
    PixelView View();
    const std::vector<int32_t>& ColumnMap(const Rect& srcRect, const Rect& dst, const Rect& part);

    QImage image_;
    bool keyed_ = false;
    uint64_t version_ = 0;
    Rect clip_{0, 0, INT32_MAX, INT32_MAX};
    PenState pen_;
    std::vector<int32_t> columnMap_; // source column of each destination column
};

} // namespace platform
