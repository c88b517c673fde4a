#include "PackedPicture.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr uint32_t RgbMask = 0xffffffu;
constexpr size_t MaxIndexed = 65536;

// The colours of a picture in the order first met, each with its index;
// open addressing over 0xffRRGGBB keys (never 0, the empty slot).
class ColourTable {
  public:
    ColourTable() : slots_(1024) {}
    // The colour's index, added if new; past MaxIndexed colours, Full().
    uint32_t Add(uint32_t colour) {
        Slot& s = Find(colour);
        if (s.key == colour) return s.index;
        if (Full()) return 0;
        s = {colour, static_cast<uint32_t>(colours_.size())};
        colours_.push_back(colour);
        if (colours_.size() * 2 > slots_.size()) Grow();
        return static_cast<uint32_t>(colours_.size() - 1);
    }
    uint32_t IndexOf(uint32_t colour) { return Find(colour).index; }
    bool Full() const { return colours_.size() > MaxIndexed; }
    std::vector<uint32_t> Take() { return std::move(colours_); }
    size_t Size() const { return colours_.size(); }

  private:
    struct Slot {
        uint32_t key = 0, index = 0;
    };
    Slot& Find(uint32_t colour) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = (colour * 0x9e3779b1u) & mask;; i = (i + 1) & mask)
            if (slots_[i].key == colour || slots_[i].key == 0) return slots_[i];
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        std::swap(old, slots_);
        for (const Slot& s : old)
            if (s.key) Find(s.key) = s;
    }
    std::vector<Slot> slots_;
    std::vector<uint32_t> colours_;
};

template <typename Index> struct Indexed {
    const Index* index;
    const uint32_t* colours;
    uint32_t operator()(size_t at) const { return colours[index[at]]; }
};
struct Direct {
    const uint32_t* colours;
    uint32_t operator()(size_t at) const { return colours[at]; }
};

// The pixels of a stretch of a run, n of them from its pixel at. Also built
// for AVX2, whose gathers look up eight colours at once, chosen when the
// program loads where the processor has it.
__attribute__((target_clones("avx2", "default"))) void Decode(uint32_t* __restrict out,
                                                              const uint8_t* __restrict index,
                                                              const uint32_t* __restrict colours,
                                                              int n) {
    for (int i = 0; i < n; ++i) out[i] = colours[index[i]];
}
__attribute__((target_clones("avx2", "default"))) void Decode(uint32_t* __restrict out,
                                                              const uint16_t* __restrict index,
                                                              const uint32_t* __restrict colours,
                                                              int n) {
    for (int i = 0; i < n; ++i) out[i] = colours[index[i]];
}
template <typename Index>
void DecodeStretch(const Indexed<Index>& read, uint32_t* out, size_t at, int n) {
    Decode(out, read.index + at, read.colours, n);
}
void DecodeStretch(const Direct& read, uint32_t* out, size_t at, int n) {
    std::memcpy(out, read.colours + at, static_cast<size_t>(n) * 4);
}

} // namespace

PackedPicture PackedPicture::Pack(const uint32_t* pixels, ptrdiff_t stride, int width, int height) {
    PackedPicture p;
    p.width_ = width;
    p.height_ = height;
    // First the colours and the number of runs and of their pixels, so that
    // every block is allocated once at its size: blocks grown and given up
    // on the way would leave holes in the heap.
    ColourTable table;
    size_t runs = 0, count = 0;
    uint32_t previous = 0; // a colour already in the table (0: none yet)
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + y * stride;
        bool inRun = false;
        for (int x = 0; x < width; ++x) {
            const bool lit = row[x] & RgbMask;
            runs += lit && !inRun;
            inRun = lit;
            if (!lit) continue;
            ++count;
            // Neighbouring pixels are mostly alike: a colour just added is
            // not looked up again.
            const uint32_t colour = row[x] | OpaqueBlack;
            if (colour != previous && !table.Full()) table.Add(colour), previous = colour;
        }
    }
    p.indexBytes_ = table.Full() ? 4 : table.Size() <= 256 ? 1 : 2;
    const int bytes = p.indexBytes_;
    if (bytes == 4) p.direct_.resize(count);
    if (bytes == 2) p.index16_.resize(count);
    if (bytes == 1) p.index8_.resize(count);
    uint32_t* const direct = p.direct_.data();
    uint16_t* const index16 = p.index16_.data();
    uint8_t* const index8 = p.index8_.data();
    p.runs_.reserve(runs);
    p.rowRuns_.assign(static_cast<size_t>(height) + 1, 0);
    // Neighbouring pixels are mostly alike: the last colour's index is kept.
    uint32_t last = 0, lastIndex = 0, at = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + y * stride;
        for (int x = 0; x < width;) {
            if (!(row[x] & RgbMask)) {
                ++x;
                continue;
            }
            const int start = x;
            // Each pixel goes to its place in the blocks sized above.
            for (uint32_t n = at; x < width && (row[x] & RgbMask); ++x, ++n) {
                const uint32_t colour = row[x] | OpaqueBlack;
                if (bytes == 4) {
                    direct[n] = colour;
                    continue;
                }
                if (colour != last) lastIndex = table.IndexOf(colour), last = colour;
                if (bytes == 2)
                    index16[n] = static_cast<uint16_t>(lastIndex);
                else
                    index8[n] = static_cast<uint8_t>(lastIndex);
            }
            p.runs_.push_back({start, x, at});
            at += static_cast<uint32_t>(x - start);
        }
        p.rowRuns_[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(p.runs_.size());
    }
    if (p.indexBytes_ != 4) p.colours_ = table.Take();
    p.colours_.shrink_to_fit();
    return p;
}

size_t PackedPicture::Bytes() const {
    return colours_.capacity() * 4 + index8_.capacity() + index16_.capacity() * 2 +
           direct_.capacity() * 4 + runs_.capacity() * sizeof(Run) + rowRuns_.capacity() * 4;
}

template <typename F> void PackedPicture::Dispatch(F&& f) const {
    if (indexBytes_ == 1)
        f(Indexed<uint8_t>{index8_.data(), colours_.data()});
    else if (indexBytes_ == 2)
        f(Indexed<uint16_t>{index16_.data(), colours_.data()});
    else
        f(Direct{direct_.data()});
}

const PackedPicture::Run* PackedPicture::FirstRunEndingAfter(int y, int x) const {
    const Run* begin = runs_.data() + rowRuns_[static_cast<size_t>(y)];
    return std::partition_point(begin, RowEnd(y), [x](const Run& r) { return r.x1 <= x; });
}

template <typename Read>
void PackedPicture::CopyWith(Read read, uint32_t* dst, ptrdiff_t dstStride, int x, int y, int w,
                             int h, bool fillBlack) const {
    const int right = x + w;
    for (int row = y; row < y + h; ++row, dst += dstStride) {
        int at = x; // the next column not yet written
        const Run* end = RowEnd(row);
        for (const Run* r = FirstRunEndingAfter(row, x); r != end && r->x0 < right; ++r) {
            const int a = std::max(r->x0, x), b = std::min(r->x1, right);
            if (fillBlack) std::fill(dst + (at - x), dst + (a - x), OpaqueBlack);
            DecodeStretch(read, dst + (a - x), r->at + static_cast<size_t>(a - r->x0), b - a);
            at = b;
        }
        if (fillBlack) std::fill(dst + (at - x), dst + w, OpaqueBlack);
    }
}

template <typename Read>
void PackedPicture::SampleWith(Read read, uint32_t* dst, int y, const int32_t* columns, int n,
                               bool fillBlack) const {
    if (n <= 0) return;
    const Run* r = FirstRunEndingAfter(y, columns[0]);
    const Run* end = RowEnd(y);
    for (int i = 0; i < n; ++i) {
        const int x = columns[i];
        while (r != end && r->x1 <= x) ++r;
        if (r != end && r->x0 <= x)
            dst[i] = read(r->at + static_cast<size_t>(x - r->x0));
        else if (fillBlack)
            dst[i] = OpaqueBlack;
    }
}

void PackedPicture::CopyTo(uint32_t* dst, ptrdiff_t dstStride, int x, int y, int w, int h,
                           bool fillBlack) const {
    Dispatch([&](auto read) { CopyWith(read, dst, dstStride, x, y, w, h, fillBlack); });
}

void PackedPicture::SampleRow(uint32_t* dst, int y, const int32_t* columns, int n,
                              bool fillBlack) const {
    Dispatch([&](auto read) { SampleWith(read, dst, y, columns, n, fillBlack); });
}

uint32_t PackedPicture::Pixel(int x, int y) const {
    uint32_t pixel = 0;
    SampleRow(&pixel, y, &x, 1, false);
    return pixel;
}

} // namespace platform
