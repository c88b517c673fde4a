// A loaded picture kept in the form it is drawn from, smaller than its 32-bit
// pixels: each row as runs of pixels that are not black, and each pixel of a
// run as an index into the picture's own table of colours (one byte for up to
// 256 colours, two bytes for up to 65536, otherwise the colour itself). Black
// is whatever lies between the runs. The gem sheet, mostly black around its
// gems, takes about a quarter of its 32-bit size this way; the board, with
// few colours, a quarter too.
//
// Pixels are read as 0xffRRGGBB; black is written as opaque black
// (0xff000000) where a copy fills it, or left as it was where a copy skips it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class PackedPicture {
  public:
    static constexpr uint32_t OpaqueBlack = 0xff000000u;

    // Packs width x height pixels of 0x??RRGGBB (the top byte is ignored),
    // rows `stride` pixels apart.
    static PackedPicture Pack(const uint32_t* pixels, ptrdiff_t stride, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes of the index or colour of one run pixel: 1, 2 or 4.
    int IndexBytes() const { return indexBytes_; }
    // Memory held by the pixels, the runs and the colour table.
    size_t Bytes() const;

    // Same-size copy of the part (x, y, w, h), which must lie inside the
    // picture, to dst (rows dstStride pixels apart). Black is written as
    // opaque black with fillBlack, else the destination keeps its pixel.
    void CopyTo(uint32_t* dst, ptrdiff_t dstStride, int x, int y, int w, int h,
                bool fillBlack) const;
    // One row of a stretched copy: dst[i] takes the pixel at (columns[i], y).
    // The columns must not decrease and must lie inside the picture.
    void SampleRow(uint32_t* dst, int y, const int32_t* columns, int n, bool fillBlack) const;
    // The pixel at (x, y) as 0xffRRGGBB, or 0 where it is black.
    uint32_t Pixel(int x, int y) const;

  private:
    struct Run {
        int32_t x0, x1; // columns [x0, x1)
        uint32_t at;    // place of its first pixel among all run pixels
    };
    template <typename Read>
    void CopyWith(Read read, uint32_t*, ptrdiff_t, int, int, int, int, bool) const;
    template <typename Read>
    void SampleWith(Read read, uint32_t*, int, const int32_t*, int, bool) const;
    template <typename F> void Dispatch(F&& f) const;
    const Run* FirstRunEndingAfter(int y, int x) const;
    const Run* RowEnd(int y) const { return runs_.data() + rowRuns_[static_cast<size_t>(y) + 1]; }

    int width_ = 0, height_ = 0, indexBytes_ = 4;
    std::vector<uint32_t> colours_; // the table, for one- and two-byte indices
    std::vector<uint8_t> index8_;
    std::vector<uint16_t> index16_;
    std::vector<uint32_t> direct_;  // the colours themselves, past 65536 colours
    std::vector<Run> runs_;         // row after row, left to right
    std::vector<uint32_t> rowRuns_; // runs of row y: [rowRuns_[y], rowRuns_[y + 1])
};

} // namespace platform
