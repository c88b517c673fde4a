#include "Surface.h"

#include "BmpFile.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr uint32_t OpaqueAlpha = 0xff000000u;

// Opaque pixels are stored as 0xffRRGGBB; a keyed-out black pixel as 0.
inline uint32_t ArgbFromRgb(uint32_t rgb) {
    return OpaqueAlpha | (rgb & 0xffffffu);
}

bool Inside(const Rect& r, int width, int height) {
    return !r.Empty() && r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height;
}

QFont MakeFont(const std::string& family, double pointSize) {
    QFont font(QString::fromStdString(family));
    font.setPixelSize(PointsToPixels(pointSize));
    // Plain, unsmoothed glyphs: every text pixel is exactly the fore colour
    // and everything between the glyphs stays as it was.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One line of text as drawn in one font: its advance and height, and the
// pixels its glyphs cover as spans relative to its top-left corner. The
// glyphs are drawn unsmoothed, so a text is exactly this set of pixels in
// the fore colour, wherever it is placed.
struct TextMask {
    struct Span {
        int y, x0, x1; // x1 exclusive
    };
    std::string family;
    double pointSize = 0;
    std::string text;
    int advance = 0;
    int height = 0;
    std::vector<Span> spans;
    // The box around every span, relative to the top-left corner.
    int left = 0, top = 0, right = 0, bottom = 0;
    uint64_t lastUse = 0;
};

// The picture a text is drawn in to find its pixels: one byte of coverage
// a pixel, kept from one text to the next and grown when a text needs more
// room. A new colour picture for every text (110-150 kB for the score line,
// each time the score changes) was a large block allocated and freed again
// during play, and such blocks leave the heap larger over time.
QImage& MaskCanvas(int width, int height) {
    static QImage canvas;
    if (canvas.width() < width || canvas.height() < height)
        canvas = QImage(std::max(width, canvas.width()), std::max(height, canvas.height()),
                        QImage::Format_Alpha8);
    return canvas;
}

void RenderMask(TextMask& m) {
    const QFont font = MakeFont(m.family, m.pointSize);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(m.text);
    m.advance = metrics.horizontalAdvance(text);
    m.height = metrics.height();
    // Room around the text for glyphs that reach past its advance box.
    const int margin = std::max(8, font.pixelSize());
    const int width = m.advance + 2 * margin, height = m.height + 2 * margin;
    QImage& mask = MaskCanvas(width, height);
    {
        QPainter painter(&mask);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(0, 0, width, height, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRect(0, 0, width, height);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    m.spans.clear();
    m.left = m.top = m.right = m.bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x]) ++x;
            const TextMask::Span span{y - margin, start - margin, x - margin};
            if (m.spans.empty()) {
                m.left = span.x0;
                m.top = span.y;
                m.right = span.x1;
            }
            m.left = std::min(m.left, span.x0);
            m.right = std::max(m.right, span.x1);
            m.bottom = span.y + 1;
            m.spans.push_back(span);
        }
    }
}

// The few texts drawn lately; the status band draws the same two every frame
// until the score or the level changes.
const TextMask& MaskFor(const std::string& family, double pointSize, const std::string& text) {
    static std::vector<TextMask> cache(16);
    static uint64_t uses = 0;
    TextMask* oldest = &cache[0];
    for (TextMask& m : cache) {
        if (m.lastUse && m.pointSize == pointSize && m.text == text && m.family == family) {
            m.lastUse = ++uses;
            return m;
        }
        if (m.lastUse < oldest->lastUse) oldest = &m;
    }
    oldest->family = family;
    oldest->pointSize = pointSize;
    oldest->text = text;
    RenderMask(*oldest);
    oldest->lastUse = ++uses;
    return *oldest;
}

// Direct access to a picture's pixels for the shape and text drawing, with
// clipping to a rectangle of the picture.
struct PixelView {
    uint32_t* bits;
    qsizetype stride; // in pixels
    Rect clip;

    // x1..x2 inclusive.
    void FillSpan(int64_t x1, int64_t x2, int64_t y, uint32_t rgb) const {
        if (y < clip.Top || y >= clip.Bottom) return;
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
};

Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                 std::min(a.Bottom, b.Bottom)};
    return r.Empty() ? Rect{} : r;
}

// The part of the picture (0, 0, width, height) inside the given bounds,
// which may lie anywhere.
Rect ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom, int width, int height) {
    const auto clamp = [](int64_t v, int limit) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit));
    };
    const Rect r{clamp(left, width), clamp(top, height), clamp(right, width),
                 clamp(bottom, height)};
    return r.Empty() ? Rect{} : r;
}

// The changed part of a frame as marks on a grid of small square tiles,
// turned into a few rectangles that do not overlap: the runs of marked tiles
// of each tile row, a run joined with the one below it when both span the
// same columns.
class ChangedTiles {
  public:
    static constexpr int Size = 8;

    void Reset(int width, int height) {
        width_ = width;
        height_ = height;
        cols_ = (width + Size - 1) / Size;
        rows_ = (height + Size - 1) / Size;
        marks_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
    }
    void Mark(const Rect& r) {
        if (r.Empty()) return;
        for (int ty = r.Top / Size; ty <= (r.Bottom - 1) / Size; ++ty)
            std::fill_n(marks_.begin() + ty * cols_ + r.Left / Size,
                        (r.Right - 1) / Size - r.Left / Size + 1, 1);
    }
    void MarkAll() { std::fill(marks_.begin(), marks_.end(), 1); }

    void ToRects(std::vector<Rect>& out) {
        out.clear();
        open_.clear();
        for (int ty = 0; ty < rows_; ++ty) {
            next_.clear();
            const uint8_t* row = marks_.data() + ty * cols_;
            for (int tx = 0; tx < cols_;) {
                if (!row[tx]) {
                    ++tx;
                    continue;
                }
                const int start = tx;
                while (tx < cols_ && row[tx]) ++tx;
                next_.push_back(Extend(out, start, tx, ty));
            }
            std::swap(open_, next_);
        }
    }

  private:
    // The rectangle for the run of tiles [start, end) in tile row ty: the one
    // ending just above with the same columns, made a row taller, or a new one.
    size_t Extend(std::vector<Rect>& out, int start, int end, int ty) {
        const int32_t left = start * Size, right = std::min(end * Size, width_);
        const int32_t bottom = std::min((ty + 1) * Size, height_);
        for (size_t i : open_) {
            if (out[i].Left == left && out[i].Right == right) {
                out[i].Bottom = bottom;
                return i;
            }
        }
        out.push_back({left, ty * Size, right, bottom});
        return out.size() - 1;
    }

    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    std::vector<uint8_t> marks_;
    std::vector<size_t> open_, next_; // rectangles ending at the row above, and at this row
};

// Same-size copies of a rectangle of pixels, strides in pixels.
void KeyedCopy(uint32_t* __restrict dst, ptrdiff_t dstStride, const uint32_t* __restrict src,
               ptrdiff_t srcStride, int w, int h) {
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

} // namespace

int PointsToPixels(double pointSize) {
    return static_cast<int>(std::lround(pointSize * 96.0 / 72.0));
}

FontMatch ResolveFont(const std::string& family, double pointSize) {
    const QFontInfo info(MakeFont(family, pointSize));
    return {info.family().toStdString(), info.pixelSize()};
}

TextSize MeasureText(const std::string& family, double pointSize, const std::string& text) {
    const TextMask& m = MaskFor(family, pointSize, text);
    return {m.advance, m.height};
}

// One listed drawing operation with the state it was given in.
struct Surface::Op {
    enum Kind : uint8_t { Copy, Text, Box, Line };
    Kind kind = Copy;
    Rect dst;
    const Surface* src = nullptr;
    uint64_t srcVersion = 0;
    Rect srcRect;
    bool keyed = false;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t fore = 0, fill = 0;
    bool transparent = true;
    double fontSize = 0;
    std::string family;
    std::string text;
    bool operator==(const Op&) const = default;
};

struct Surface::Impl {
    // The pixels in the format they are drawn in: opaque 0xffRRGGBB, and
    // once keyed, black as the transparent 0.
    QImage image;
    int width = 0, height = 0;
    uint64_t version = 0; // counts every change of the pixels
    // Deferred drawing: ops[0, count) is the current list, of which
    // ops[0, done) has been carried out; shown[0, shownCount) is the list
    // whose result was last copied into shownTo (at its version shownAt).
    bool deferred = false;
    std::vector<Op> ops, shown;
    size_t count = 0, done = 0, shownCount = 0;
    bool coversFirst = false, shownCoversFirst = false;
    const Surface* shownTo = nullptr;
    uint64_t shownAt = 0;
    ChangedTiles tiles;           // the steps that differ from the shown list
    std::vector<uint16_t> common; // lengths of common runs, for lining up two lists
    std::vector<Rect> copied;     // what the last CopyChangedFrom or ComposeChanges changed
    bool keyed = false;
    bool transparentText = true;
    uint32_t fore = 0;
    uint32_t fill = 0;
    std::string fontFamily = "Arial";
    double fontSize = 8;
    std::vector<int32_t> columnMap; // source column of each destination column

    uint32_t* Row(int y) {
        return reinterpret_cast<uint32_t*>(image.bits() +
                                           static_cast<qsizetype>(y) * image.bytesPerLine());
    }
    const uint32_t* Row(int y) const {
        return reinterpret_cast<const uint32_t*>(image.constBits() +
                                                 static_cast<qsizetype>(y) * image.bytesPerLine());
    }
    ptrdiff_t Stride() const { return image.bytesPerLine() / 4; }
    Rect Whole() const { return {0, 0, width, height}; }
    PixelView View(const Rect& clip) {
        uint32_t* bits = Row(0);
        return {bits, Stride(), clip};
    }
};

Surface::Surface(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

Surface::Surface(int width, int height) : d_(std::make_unique<Impl>()) {
    d_->image = QImage(width, height, QImage::Format_RGB32);
    d_->width = d_->image.width();
    d_->height = d_->image.height();
    if (d_->image.isNull())
        throw std::runtime_error("Cannot create a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    d_->image.fill(OpaqueAlpha);
}

Surface::~Surface() = default;

std::unique_ptr<Surface> Surface::FromBmp(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->image = ReadBmpFile(path);
    // Converted in place where the reader already gave 32-bit pixels.
    impl->image.convertTo(QImage::Format_RGB32);
    if (impl->image.isNull())
        throw std::runtime_error("Cannot hold the picture \"" + path + "\" in memory");
    impl->width = impl->image.width();
    impl->height = impl->image.height();
    return std::unique_ptr<Surface>(new Surface(std::move(impl)));
}

int Surface::Width() const {
    return d_->width;
}

int Surface::Height() const {
    return d_->height;
}

const QImage& Surface::Image() const {
    Flush();
    return d_->image;
}

void Surface::SetColorKeyBlack() {
    if (d_->keyed) return;
    Flush();
    ++d_->version;
    // Every pixel is rewritten below: black ones become transparent, all
    // others opaque. Opaque pixels mean the same in both 32-bit formats, so
    // the format is only renamed, without a conversion pass of its own.
    if (!d_->image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied))
        d_->image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < d_->height; ++y) {
        uint32_t* row = d_->Row(y);
        for (int x = 0; x < d_->width; ++x)
            row[x] = (row[x] & 0xffffffu) ? (row[x] | OpaqueAlpha) : 0u;
    }
    d_->keyed = true;
}

bool Surface::HasColorKey() const {
    return d_->keyed;
}

void Surface::Blt(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed) {
    if (!d_->deferred) return DoBlt(dst, src, srcRect, keyed, d_->Whole());
    src.Flush();
    const bool coversAll =
        dst.Left == 0 && dst.Top == 0 && dst.Right == Width() && dst.Bottom == Height() &&
        &src != this && Inside(srcRect, src.Width(), src.Height()) && !(keyed && src.HasColorKey());
    if (coversAll) {
        // What was listed before is wholly painted over.
        d_->count = d_->done = 0;
        d_->coversFirst = true;
    }
    Op& op = Record();
    op.kind = Op::Copy;
    op.dst = dst;
    op.src = &src;
    op.srcVersion = src.d_->version;
    op.srcRect = srcRect;
    op.keyed = keyed;
}

void Surface::DoBlt(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed,
                    const Rect& clip) {
    ++d_->version;
    if (!Inside(dst, Width(), Height()) || !Inside(srcRect, src.Width(), src.Height())) return;
    if (&src == this) return; // the game never copies a picture onto itself
    const Rect part = Intersect(dst, clip);
    if (part.Empty()) return;
    const Impl& from = *src.d_;
    const int dw = dst.Width(), dh = dst.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    const int firstX = part.Left - dst.Left, firstY = part.Top - dst.Top;
    const int w = part.Width(), h = part.Height();
    uint32_t* d = d_->Row(part.Top) + part.Left;
    const ptrdiff_t dStride = d_->Stride();
    if (dw == sw && dh == sh) {
        const uint32_t* s = from.Row(srcRect.Top + firstY) + srcRect.Left + firstX;
        if (!from.keyed) {
            PlainCopy(d, dStride, s, from.Stride(), w, h);
        } else if (keyed) {
            KeyedCopy(d, dStride, s, from.Stride(), w, h);
        } else {
            OpaqueCopy(d, dStride, s, from.Stride(), w, h);
        }
        return;
    }
    const std::vector<int32_t>& map = ColumnMap(srcRect, dst, part);
    for (int y = firstY; y < firstY + h; ++y, d += dStride) {
        const uint32_t* s = from.Row(SourceRow(srcRect, dst, y));
        if (keyed && from.keyed) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = s[map[static_cast<size_t>(x)]];
                d[x] = p ? p : d[x];
            }
        } else {
            for (int x = 0; x < w; ++x) d[x] = s[map[static_cast<size_t>(x)]] | OpaqueAlpha;
        }
    }
}

const std::vector<int32_t>& Surface::ColumnMap(const Rect& srcRect, const Rect& dst,
                                               const Rect& part) {
    // Nearest neighbour: each destination pixel takes the source pixel under
    // its centre, wherever the clip cuts the copy.
    std::vector<int32_t>& map = d_->columnMap;
    const int w = part.Width(), firstX = part.Left - dst.Left;
    const int64_t sw = srcRect.Width(), dw = dst.Width();
    map.resize(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i)
        map[static_cast<size_t>(i)] =
            srcRect.Left + static_cast<int32_t>((int64_t{2} * (firstX + i) + 1) * sw / (2 * dw));
    return map;
}

int Surface::SourceRow(const Rect& srcRect, const Rect& dst, int y) {
    return srcRect.Top +
           static_cast<int>((int64_t{2} * y + 1) * srcRect.Height() / (int64_t{2} * dst.Height()));
}

void Surface::BltFast(int32_t x, int32_t y, const Surface& src, const Rect& srcRect, bool keyed) {
    const Rect dst{x, y, x + srcRect.Width(), y + srcRect.Height()};
    Blt(dst, src, srcRect, keyed);
}

const std::vector<Rect>& Surface::CopyChangedFrom(const Surface& src) {
    const int w = Width(), h = Height();
    if (src.Width() != w || src.Height() != h)
        throw std::runtime_error("Cannot present a picture of another size");
    if (&src == this) return ComposeChanges();
    Flush();
    std::vector<Rect>& copied = d_->copied;
    if (!src.ComposeChangedParts(*this, copied)) return copied;
    const Impl& from = *src.d_;
    for (const Rect& r : copied)
        PlainCopy(d_->Row(r.Top) + r.Left, d_->Stride(), from.Row(r.Top) + r.Left, from.Stride(),
                  r.Width(), r.Height());
    if (!copied.empty()) ++d_->version;
    src.MarkShown(*this);
    return copied;
}

const std::vector<Rect>& Surface::ComposeChanges() {
    std::vector<Rect>& parts = d_->copied;
    if (ComposeChangedParts(*this, parts)) MarkShown(*this);
    return parts;
}

bool Surface::ComposeChangedParts(const Surface& target, std::vector<Rect>& parts) const {
    Impl& list = *d_;
    parts.clear();
    const bool targetUnchanged = list.shownTo == &target && list.shownAt == target.d_->version;
    // Nothing drawn since the last time, into an unchanged target.
    if (list.deferred && list.count == 0 && targetUnchanged) return false;
    // Two lists that each begin by covering the whole picture differ only
    // where their differing steps draw; anything else needs the whole picture.
    if (list.deferred && list.coversFirst && list.shownCoversFirst && targetUnchanged) {
        ListChangedParts(parts);
        if (list.done > 0) {
            // Read part way: the list is being carried out in full anyway.
            Flush();
        } else {
            auto* self = const_cast<Surface*>(this); // the pixels are a cache of the list
            for (const Rect& part : parts) self->ComposeIn(part);
            list.done = list.count;
        }
    } else {
        Flush();
        parts.assign(1, list.Whole());
    }
    return true;
}

void Surface::MarkShown(const Surface& target) const {
    Impl& list = *d_;
    if (!list.deferred) return;
    std::swap(list.ops, list.shown);
    list.shownCount = list.count;
    list.shownCoversFirst = list.coversFirst;
    list.count = list.done = 0;
    list.coversFirst = false;
    list.shownTo = &target;
    list.shownAt = target.d_->version;
}

const QImage& Surface::Pixels() const {
    return d_->image; // without carrying out what is listed
}

void Surface::DrawLastPresentedOn(Surface& target) const {
    const Impl& list = *d_;
    for (size_t i = 0; i < list.shownCount; ++i) target.Execute(list.shown[i], target.d_->Whole());
}

void Surface::SetFontTransparency(bool transparent) {
    d_->transparentText = transparent;
}

void Surface::SetForeColor(uint32_t rgb) {
    d_->fore = rgb & 0xffffffu;
}

void Surface::SetFillColor(uint32_t rgb) {
    d_->fill = rgb & 0xffffffu;
}

void Surface::SetFont(const std::string& family, double pointSize) {
    d_->fontFamily = family;
    d_->fontSize = pointSize;
}

void Surface::DrawText(int32_t x, int32_t y, const std::string& text) {
    if (!d_->deferred) return DoText(x, y, text, d_->Whole());
    Op& op = Record();
    op.kind = Op::Text;
    op.x1 = x;
    op.y1 = y;
    op.fore = d_->fore;
    op.fill = d_->fill;
    op.transparent = d_->transparentText;
    op.family.assign(d_->fontFamily);
    op.fontSize = d_->fontSize;
    op.text.assign(text);
}

void Surface::DoText(int32_t x, int32_t y, const std::string& text, const Rect& clip) {
    ++d_->version;
    const TextMask& m = MaskFor(d_->fontFamily, d_->fontSize, text);
    const PixelView view = d_->View(clip);
    if (!d_->transparentText) {
        // An opaque background is the text's cell in the fill colour.
        for (int row = 0; row < m.height; ++row)
            view.FillSpan(x, int64_t{x} + m.advance - 1, int64_t{y} + row, d_->fill);
    }
    for (const TextMask::Span& span : m.spans)
        view.FillSpan(int64_t{x} + span.x0, int64_t{x} + span.x1 - 1, int64_t{y} + span.y,
                      d_->fore);
}

void Surface::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!d_->deferred) return DoBox(x1, y1, x2, y2, d_->Whole());
    Op& op = Record();
    op.kind = Op::Box;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.fore = d_->fore;
    op.fill = d_->fill;
}

void Surface::DoBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Rect& clip) {
    ++d_->version;
    if (x2 <= x1 || y2 <= y1) return;
    const PixelView view = d_->View(clip);
    const int64_t right = int64_t{x2} - 1, bottom = int64_t{y2} - 1;
    const int64_t firstRow = std::max<int64_t>(int64_t{y1}, clip.Top);
    const int64_t lastRow = std::min<int64_t>(bottom, clip.Bottom - 1);
    for (int64_t y = std::max<int64_t>(firstRow, int64_t{y1} + 1); y <= lastRow && y < bottom; ++y)
        view.FillSpan(int64_t{x1} + 1, right - 1, y, d_->fill);
    view.FillSpan(x1, right, y1, d_->fore);
    view.FillSpan(x1, right, bottom, d_->fore);
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        view.Plot(x1, y, d_->fore);
        view.Plot(right, y, d_->fore);
    }
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!d_->deferred) return DoLine(x1, y1, x2, y2, d_->Whole());
    Op& op = Record();
    op.kind = Op::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.fore = d_->fore;
}

void Surface::DoLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Rect& clip) {
    ++d_->version;
    const PixelView view = d_->View(clip);
    if (y1 == y2) {
        view.FillSpan(std::min(x1, x2), std::max(x1, x2), y1, d_->fore);
        return;
    }
    // Bresenham, end points included.
    const int64_t dx = std::abs(int64_t{x2} - x1), dy = -std::abs(int64_t{y2} - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = x1, y = y1;
    for (;;) {
        view.Plot(x, y, d_->fore);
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
    Flush();
    return std::as_const(*d_).Row(y)[x] & 0xffffffu;
}

void Surface::SetDeferred(bool deferred) {
    Flush();
    d_->deferred = deferred;
}

void Surface::Flush() const {
    Impl& list = *d_;
    auto* self = const_cast<Surface*>(this); // the pixels are a cache of the list
    const Rect whole = list.Whole();
    while (list.done < list.count) self->Execute(list.ops[list.done++], whole);
}

void Surface::ComposeIn(const Rect& part) {
    const Impl& list = *d_;
    for (size_t i = 0; i < list.count; ++i) Execute(list.ops[i], part);
}

Surface::Op& Surface::Record() {
    Impl& list = *d_;
    // A picture drawn on again and again without being read (or covered)
    // would list without end: past a frame's worth, carry the list out and
    // start a new one, which then cannot be compared with the shown one.
    constexpr size_t MaxListed = 4096;
    if (list.count >= MaxListed) {
        Flush();
        list.count = list.done = 0;
        list.coversFirst = false;
    }
    if (list.count == list.ops.size()) list.ops.emplace_back();
    Op& op = list.ops[list.count++];
    // Reset in place: the strings keep their capacity, so listing does not
    // allocate once the list has grown to a frame's length.
    op.dst = op.srcRect = Rect{};
    op.src = nullptr;
    op.srcVersion = 0;
    op.keyed = false;
    op.x1 = op.y1 = op.x2 = op.y2 = 0;
    op.fore = op.fill = 0;
    op.transparent = true;
    op.fontSize = 0;
    op.family.clear();
    op.text.clear();
    return op;
}

void Surface::Execute(const Op& op, const Rect& clip) {
    Impl& d = *d_;
    const uint32_t fore = d.fore, fill = d.fill;
    const bool transparent = d.transparentText;
    const double fontSize = d.fontSize;
    switch (op.kind) {
    case Op::Copy:
        op.src->Flush();
        DoBlt(op.dst, *op.src, op.srcRect, op.keyed, clip);
        return;
    case Op::Text: {
        const std::string family = d.fontFamily;
        d.fontFamily = op.family;
        d.fore = op.fore;
        d.fill = op.fill;
        d.transparentText = op.transparent;
        d.fontSize = op.fontSize;
        DoText(op.x1, op.y1, op.text, clip);
        d.fontFamily = family;
        break;
    }
    case Op::Box:
        d.fore = op.fore;
        d.fill = op.fill;
        DoBox(op.x1, op.y1, op.x2, op.y2, clip);
        break;
    case Op::Line:
        d.fore = op.fore;
        DoLine(op.x1, op.y1, op.x2, op.y2, clip);
        break;
    }
    d.fore = fore;
    d.fill = fill;
    d.transparentText = transparent;
    d.fontSize = fontSize;
}

Rect Surface::Footprint(const Op& op) const {
    const int w = Width(), h = Height();
    switch (op.kind) {
    case Op::Copy:
        if (op.src == this || !Inside(op.dst, w, h) ||
            !Inside(op.srcRect, op.src->Width(), op.src->Height()))
            return {};
        return op.dst;
    case Op::Text: {
        const TextMask& m = MaskFor(op.family, op.fontSize, op.text);
        int64_t left = m.left, top = m.top, right = m.right, bottom = m.bottom;
        if (!op.transparent && m.advance > 0 && m.height > 0) {
            left = std::min<int64_t>(left, 0);
            top = std::min<int64_t>(top, 0);
            right = std::max<int64_t>(right, m.advance);
            bottom = std::max<int64_t>(bottom, m.height);
        }
        if (right <= left || bottom <= top) return {};
        return ClampedRect(op.x1 + left, op.y1 + top, op.x1 + right, op.y1 + bottom, w, h);
    }
    case Op::Box:
        if (op.x2 <= op.x1 || op.y2 <= op.y1) return {};
        return ClampedRect(op.x1, op.y1, op.x2, op.y2, w, h);
    case Op::Line:
        return ClampedRect(std::min(op.x1, op.x2), std::min(op.y1, op.y2),
                           int64_t{std::max(op.x1, op.x2)} + 1, int64_t{std::max(op.y1, op.y2)} + 1,
                           w, h);
    }
    return {};
}

void Surface::MarkChangedPair(const Op& was, const Op& now) {
    ChangedTiles& tiles = d_->tiles;
    // A box that only grew or shrank at its right edge (the time gauge) moves
    // its right outline; the columns between the two edges are what changed.
    if (was.kind == Op::Box && now.kind == Op::Box && was.x1 == now.x1 && was.y1 == now.y1 &&
        was.y2 == now.y2 && was.fore == now.fore && was.fill == now.fill && was.x2 > was.x1 &&
        now.x2 > now.x1 && was.y2 > was.y1) {
        tiles.Mark(ClampedRect(int64_t{std::min(was.x2, now.x2)} - 1, was.y1,
                               std::max(was.x2, now.x2), was.y2, Width(), Height()));
        return;
    }
    tiles.Mark(Footprint(was));
    tiles.Mark(Footprint(now));
}

void Surface::ListChangedParts(std::vector<Rect>& out) const {
    auto* self = const_cast<Surface*>(this); // the marks are scratch space
    Impl& list = *d_;
    list.tiles.Reset(Width(), Height());
    const Op* was = list.shown.data();
    const Op* now = list.ops.data();
    size_t n = list.shownCount, m = list.count;
    // Steps alike at both ends draw the same; the steps in between are lined
    // up one to one when both lists have as many, else by their longest run
    // in common. A step without its equal on the other side is redrawn
    // wherever it draws, so every pixel outside the marks is covered by the
    // same steps in the same order in both lists.
    while (n > 0 && m > 0 && *was == *now) {
        ++was, ++now;
        --n, --m;
    }
    while (n > 0 && m > 0 && was[n - 1] == now[m - 1]) --n, --m;
    if (n == m) {
        for (size_t i = 0; i < n; ++i)
            if (!(was[i] == now[i])) self->MarkChangedPair(was[i], now[i]);
    } else if (n * m <= 16384) {
        self->MarkUnmatched(was, n, now, m);
    } else {
        for (size_t i = 0; i < n; ++i) list.tiles.Mark(Footprint(was[i]));
        for (size_t j = 0; j < m; ++j) list.tiles.Mark(Footprint(now[j]));
    }
    list.tiles.ToRects(out);
}

void Surface::MarkUnmatched(const Op* was, size_t n, const Op* now, size_t m) {
    // common[i][j]: the longest run in common of was[i..] and now[j..].
    std::vector<uint16_t>& common = d_->common;
    const size_t width = m + 1;
    common.assign((n + 1) * width, 0);
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i * width + j] =
                was[i] == now[j] ? static_cast<uint16_t>(common[(i + 1) * width + j + 1] + 1)
                                 : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
    ChangedTiles& tiles = d_->tiles;
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (was[i] == now[j] && common[i * width + j] == common[(i + 1) * width + j + 1] + 1) {
            ++i, ++j;
        } else if (common[(i + 1) * width + j] >= common[i * width + j + 1]) {
            tiles.Mark(Footprint(was[i++]));
        } else {
            tiles.Mark(Footprint(now[j++]));
        }
    }
    for (; i < n; ++i) tiles.Mark(Footprint(was[i]));
    for (; j < m; ++j) tiles.Mark(Footprint(now[j]));
}

} // namespace platform
