// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/Surface.h"

#include "platform/BmpFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Copies pictures and draws text, boxes and lines straight into the 32-bit pixels of a QImage.
// Copies go through StretchCopy, which cuts the destination to the clip and then picks a loop by
// size and colour key; text and shapes go through a PixelView, which clips for itself. Both take
// their limits from Clip(), which never reaches past the picture. Pixels are written with full
// alpha, because a keyed copy reads the value 0 as a hole.
constexpr uint32_t OpaqueAlpha = 0xff000000u;

// Opaque pixels are stored as 0xffRRGGBB; a keyed-out black pixel as 0.
inline uint32_t ArgbFromRgb(uint32_t rgb) {
    return OpaqueAlpha | (rgb & 0xffffffu);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                 std::min(a.Bottom, b.Bottom)};
    // Rectangles that do not overlap would give an inverted result; callers get the zero rectangle
    // instead.
    return r.Empty() ? Rect{} : r;
}

QImage NewPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::runtime_error("Cannot create a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    image.fill(OpaqueAlpha);
    return image;
}

// Same-size copies of a rectangle of pixels, strides in pixels.
void KeyedCopy(uint32_t* __restrict dst, ptrdiff_t dstStride, const uint32_t* __restrict src,
               ptrdiff_t srcStride, int w, int h) {
    // A source pixel of 0 writes the destination's own value back rather than branching around the
    // store, which suits vectorising. The two blocks must not overlap, as __restrict promises.
    for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
        for (int i = 0; i < w; ++i) dst[i] = src[i] ? src[i] : dst[i];
}

void OpaqueCopy(uint32_t* __restrict dst, ptrdiff_t dstStride, const uint32_t* __restrict src,
                ptrdiff_t srcStride, int w, int h) {
    for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
        for (int i = 0; i < w; ++i) dst[i] = src[i] | OpaqueAlpha;
}

void PlainCopy(uint32_t* dst, ptrdiff_t dstStride, const uint32_t* src, ptrdiff_t srcStride, int w,
               int h) {
    for (int y = 0; y < h; ++y, dst += dstStride, src += srcStride)
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
}

// The source row under the centre of destination row y of a stretched copy.
int SourceRow(const Rect& srcRect, const Rect& dst, int y) {
    // Shrinking 4 rows to 2 takes rows 1*4/4 = 1 and 3*4/4 = 3. For y inside dst the quotient
    // stays below the source height, so no row past srcRect is read.
    return srcRect.Top +
           static_cast<int>((int64_t{2} * y + 1) * srcRect.Height() / (int64_t{2} * dst.Height()));
}

} // namespace

// Direct access to a picture's pixels for the shape and text drawing, with
// clipping to a rectangle of the picture: the rows are found once per
// drawing, not once per span.
struct PixelView {
    uint32_t* bits;
    ptrdiff_t stride; // in pixels
    Rect clip;

    // x1..x2 inclusive.
    void FillSpan(int64_t x1, int64_t x2, int64_t y, uint32_t rgb) const {
        if (y < clip.Top || y >= clip.Bottom) return;
        // Cut before any pointer is formed, so a span may start or end far outside the picture.
        x1 = std::max<int64_t>(x1, clip.Left);
        x2 = std::min<int64_t>(x2, clip.Right - 1);
        if (x1 > x2) return;
        uint32_t* row = bits + y * stride;
        std::fill(row + x1, row + x2 + 1, ArgbFromRgb(rgb));
    }
    void Plot(int64_t x, int64_t y, uint32_t rgb) const {
        if (x < clip.Left || y < clip.Top || x >= clip.Right || y >= clip.Bottom) return;
        bits[y * stride + x] = ArgbFromRgb(rgb);
    }
    // The pixels x1.. of row y covered by `cover` (0..255 each) mixed with
    // rgb in proportion, rounded as Qt mixes a smoothed glyph into a 32-bit
    // picture.
    void BlendSpan(int64_t x1, int64_t y, const uint8_t* cover, int64_t n, uint32_t rgb) const {
        if (y < clip.Top || y >= clip.Bottom) return;
        uint32_t* row = bits + y * stride;
        // Starts at the first pixel inside the clip: with x1 = -3 and the clip at 0, i starts at
        // 3, which keeps cover in step with the row.
        for (int64_t i = std::max<int64_t>(0, clip.Left - x1); i < n && x1 + i < clip.Right; ++i) {
            const uint32_t a = cover[i];
            uint32_t& d = row[x1 + i];
            if (a == 255) {
                d = ArgbFromRgb(rgb);
                continue;
            }
            uint32_t mixed = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t t =
                    ((rgb >> shift) & 0xffu) * a + ((d >> shift) & 0xffu) * (255 - a);
                // Divides t by 255 with rounding, using shifts: cover 128 of a channel at 255 over
                // 0 gives t = 32640, and (32640 + 127 + 128) >> 8 = 128.
                mixed |= (((t + (t >> 8) + 0x80) >> 8) & 0xffu) << shift;
            }
            d = ArgbFromRgb(mixed);
        }
    }
};

bool Inside(const Rect& r, int width, int height) {
    return !r.Empty() && r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height;
}

Rect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int width, int height) {
    const auto clamp = [](int64_t v, int limit) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit));
    };
    // Bounds beyond one side both clamp to it: 700..800 in a picture 640 wide becomes 640..640,
    // which is empty.
    const Rect r{clamp(left, width), clamp(top, height), clamp(right, width),
                 clamp(bottom, height)};
    return r.Empty() ? Rect{} : r;
}

Surface::Surface(int width, int height) : image_(NewPicture(width, height)) {}

Surface::Surface(QImage image) : image_(std::move(image)) {}

std::unique_ptr<Surface> Surface::FromBmp(const std::string& path) {
    QImage image = ReadBmpFile(path);
    // Converted in place where the reader already gave 32-bit pixels.
    image.convertTo(QImage::Format_RGB32);
    if (image.isNull())
        throw std::runtime_error("Cannot hold the picture \"" + path + "\" in memory");
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Surface>(new Surface(std::move(image)));
}

std::unique_ptr<Surface> Surface::FromImage(QImage image) {
    image.convertTo(QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("Cannot hold a picture in memory");
    return std::unique_ptr<Surface>(new Surface(std::move(image)));
}

// The non-const bits() detaches a shared image, so a QImage copied earlier from Image() keeps its
// old pixels. y is not checked here.
uint32_t* Surface::Row(int y) {
    return reinterpret_cast<uint32_t*>(image_.bits() +
                                       static_cast<qsizetype>(y) * image_.bytesPerLine());
}

const uint32_t* Surface::Row(int y) const {
    return reinterpret_cast<const uint32_t*>(image_.constBits() +
                                             static_cast<qsizetype>(y) * image_.bytesPerLine());
}

Rect Surface::Clip() const {
    return Intersect(clip_, Whole());
}

PixelView Surface::View() {
    return {Row(0), Stride(), Clip()};
}

void Surface::SetColorKeyBlack() {
    if (keyed_) return;
    ++version_;
    // Every pixel is rewritten below: black ones become transparent, all
    // others opaque. Opaque pixels mean the same in both 32-bit formats, so
    // the format is only renamed, without a conversion pass of its own.
    if (!image_.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied))
        image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        for (int x = 0; x < Width(); ++x)
            row[x] = (row[x] & 0xffffffu) ? (row[x] | OpaqueAlpha) : 0u;
    }
    keyed_ = true;
}

void Surface::StretchCopy(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed) {
    // Counted even when a check below ends the copy: whoever compares versions may refresh for
    // nothing but does not miss a change.
    ++version_;
    if (!Inside(dst, Width(), Height()) || !Inside(srcRect, src.Width(), src.Height())) return;
    if (&src == this) return; // the game never copies a picture onto itself
    const Rect part = Intersect(dst, Clip());
    if (part.Empty()) return;
    // Offset of the visible part within dst. Source positions are worked out from it, so the clip
    // cuts the copy without shifting it: with dst at 10 and the clip at 14, the copy starts four
    // columns in.
    const int firstX = part.Left - dst.Left, firstY = part.Top - dst.Top;
    const int w = part.Width(), h = part.Height();
    uint32_t* d = Row(part.Top) + part.Left;
    const ptrdiff_t dStride = Stride();
    if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height()) {
        const uint32_t* s = src.Row(srcRect.Top + firstY) + srcRect.Left + firstX;
        // An unkeyed source is opaque throughout, so its rows can be copied as they are. A keyed
        // one holds 0 for black, which is either skipped or turned back into opaque black.
        if (!src.keyed_) {
            PlainCopy(d, dStride, s, src.Stride(), w, h);
        } else if (keyed) {
            KeyedCopy(d, dStride, s, src.Stride(), w, h);
        } else {
            OpaqueCopy(d, dStride, s, src.Stride(), w, h);
        }
        return;
    }
    const std::vector<int32_t>& map = ColumnMap(srcRect, dst, part);
    for (int y = firstY; y < firstY + h; ++y, d += dStride) {
        const uint32_t* s = src.Row(SourceRow(srcRect, dst, y));
        if (keyed && src.keyed_) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = s[map[static_cast<size_t>(x)]];
                d[x] = p ? p : d[x];
            }
        } else {
            for (int x = 0; x < w; ++x) d[x] = s[map[static_cast<size_t>(x)]] | OpaqueAlpha;
        }
    }
}

// Entries are indexed from the left edge of part but hold columns of the whole source picture. The
// result is the member columnMap_, reused to save allocations, so it holds only until the next
// call.
const std::vector<int32_t>& Surface::ColumnMap(const Rect& srcRect, const Rect& dst,
                                               const Rect& part) {
    // Nearest neighbour: each destination pixel takes the source pixel under
    // its centre, wherever the clip cuts the copy.
    std::vector<int32_t>& map = columnMap_;
    const int w = part.Width(), firstX = part.Left - dst.Left;
    // Stretching source columns 5 and 6 over 4 pixels gives 5 + (1, 3, 5, 7) * 2 / 8 = 5, 5, 6, 6.
    // The products are formed in 64 bits to avoid overflow.
    const int64_t sw = srcRect.Width(), dw = dst.Width();
    map.resize(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i)
        map[static_cast<size_t>(i)] =
            srcRect.Left + static_cast<int32_t>((int64_t{2} * (firstX + i) + 1) * sw / (2 * dw));
    return map;
}

void Surface::CopyAt(int32_t x, int32_t y, const Surface& src, const Rect& srcRect, bool keyed) {
    const Rect dst{x, y, x + srcRect.Width(), y + srcRect.Height()};
    StretchCopy(dst, src, srcRect, keyed);
}

void Surface::SetFont(const std::string& family, double pointSize) {
    pen_.fontFamily = family;
    pen_.fontSize = pointSize;
}

void Surface::DrawText(int32_t x, int32_t y, const std::string& text) {
    ++version_;
    // The mask holds coverage but neither colour nor position, so the same text in another colour
    // or place can reuse it. It is a slot of MaskFor's cache, which a later call may overwrite.
    const TextMask& m = MaskFor(pen_.fontFamily, pen_.fontSize, text);
    const PixelView view = View();
    // The background must come before the glyphs, whose edge pixels mix with what is already
    // there.
    if (!pen_.transparentText) {
        // An opaque background is the text's cell in the fill colour.
        for (int row = 0; row < m.height; ++row)
            view.FillSpan(x, int64_t{x} + m.advance - 1, int64_t{y} + row, pen_.fill);
    }
    // Spans count from the text's top-left corner; x0 is negative where a glyph reaches left of
    // it.
    for (const TextMask::Span& span : m.spans)
        view.BlendSpan(int64_t{x} + span.x0, int64_t{y} + span.y, m.coverage.data() + span.cover,
                       span.x1 - span.x0, pen_.fore);
}

void Surface::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ++version_;
    if (x2 <= x1 || y2 <= y1) return;
    const PixelView view = View();
    const Rect& clip = view.clip;
    // The last column and row, as x2 and y2 are exclusive: a box (10, 10, 14, 13) has right 13 and
    // bottom 12, leaving columns 11 and 12 of row 11 for the fill.
    const int64_t right = int64_t{x2} - 1, bottom = int64_t{y2} - 1;
    const int64_t firstRow = std::max<int64_t>(int64_t{y1}, clip.Top);
    const int64_t lastRow = std::min<int64_t>(bottom, clip.Bottom - 1);
    for (int64_t y = std::max<int64_t>(firstRow, int64_t{y1} + 1); y <= lastRow && y < bottom; ++y)
        view.FillSpan(int64_t{x1} + 1, right - 1, y, pen_.fill);
    view.FillSpan(x1, right, y1, pen_.fore);
    view.FillSpan(x1, right, bottom, pen_.fore);
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        view.Plot(x1, y, pen_.fore);
        view.Plot(right, y, pen_.fore);
    }
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ++version_;
    const PixelView view = View();
    if (y1 == y2) {
        view.FillSpan(std::min(x1, x2), std::max(x1, x2), y1, pen_.fore);
        return;
    }
    // Bresenham, end points included.
    const int64_t dx = std::abs(int64_t{x2} - x1), dy = -std::abs(int64_t{y2} - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the loop plots (0, 0), (1, 0),
    // (2, 1) and (3, 1).
    int64_t err = dx + dy;
    int64_t x = x1, y = y1;
    // Walks the whole line and lets Plot drop what lies outside, so the clip does not change which
    // pixels the line passes through.
    for (;;) {
        view.Plot(x, y, pen_.fore);
        if (x == x2 && y == y2) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

uint32_t Surface::PixelRgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range("Pixel outside the picture");
    return Row(y)[x] & 0xffffffu;
}

} // namespace platform
