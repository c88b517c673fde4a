#include "Surface.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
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

// The metrics of the most recently used font; the game measures one font
// every frame.
const QFontMetrics& MetricsFor(const std::string& family, double pointSize) {
    static std::string cachedFamily;
    static double cachedSize = -1;
    static std::unique_ptr<QFontMetrics> metrics;
    if (!metrics || family != cachedFamily || pointSize != cachedSize) {
        metrics = std::make_unique<QFontMetrics>(MakeFont(family, pointSize));
        cachedFamily = family;
        cachedSize = pointSize;
    }
    return *metrics;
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
    const QFontMetrics& m = MetricsFor(family, pointSize);
    return {m.horizontalAdvance(QString::fromStdString(text)), m.height()};
}

struct Surface::Impl {
    QImage image;
    bool keyed = false;
    bool transparentText = true;
    uint32_t fore = 0;
    uint32_t fill = 0;
    std::string fontFamily = "Arial";
    double fontSize = 8;
    QFont font = MakeFont("Arial", 8);
    std::vector<int32_t> columnMap; // source column of each destination column

    uint32_t* Row(int y) {
        return reinterpret_cast<uint32_t*>(image.bits() +
                                           static_cast<qsizetype>(y) * image.bytesPerLine());
    }
    const uint32_t* Row(int y) const {
        return reinterpret_cast<const uint32_t*>(image.constBits() +
                                                 static_cast<qsizetype>(y) * image.bytesPerLine());
    }
    void Plot(int x, int y, uint32_t rgb) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
        Row(y)[x] = ArgbFromRgb(rgb);
    }
    void FillSpan(int x1, int x2, int y, uint32_t rgb); // x1..x2 inclusive, clipped
};

void Surface::Impl::FillSpan(int x1, int x2, int y, uint32_t rgb) {
    if (y < 0 || y >= image.height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image.width() - 1);
    if (x1 > x2) return;
    std::fill(Row(y) + x1, Row(y) + x2 + 1, ArgbFromRgb(rgb));
}

Surface::Surface(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

Surface::Surface(int width, int height) : d_(std::make_unique<Impl>()) {
    d_->image = QImage(width, height, QImage::Format_RGB32);
    if (d_->image.isNull())
        throw std::runtime_error("Cannot create a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    d_->image.fill(OpaqueAlpha);
}

Surface::~Surface() = default;

std::unique_ptr<Surface> Surface::FromBmp(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw std::runtime_error("File not found: \"" + path + "\"");
    QImageReader reader(QString::fromStdString(path), "BMP");
    reader.setDecideFormatFromContent(false);
    QImage loaded = reader.read();
    if (loaded.isNull())
        throw std::runtime_error("Cannot read \"" + path +
                                 "\" as a BMP picture: " + reader.errorString().toStdString());
    auto impl = std::make_unique<Impl>();
    impl->image = loaded.convertToFormat(QImage::Format_RGB32);
    return std::unique_ptr<Surface>(new Surface(std::move(impl)));
}

int Surface::Width() const {
    return d_->image.width();
}

int Surface::Height() const {
    return d_->image.height();
}

const QImage& Surface::Image() const {
    return d_->image;
}

void Surface::SetColorKeyBlack() {
    if (d_->keyed) return;
    d_->image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < d_->image.height(); ++y) {
        uint32_t* row = d_->Row(y);
        for (int x = 0; x < d_->image.width(); ++x)
            row[x] = (row[x] & 0xffffffu) ? (row[x] | OpaqueAlpha) : 0u;
    }
    d_->keyed = true;
}

bool Surface::HasColorKey() const {
    return d_->keyed;
}

namespace {

// One row of a same-size copy.
inline void CopyRow(uint32_t* dst, const uint32_t* src, int count, bool keyed, bool srcKeyed) {
    if (!srcKeyed) {
        std::memmove(dst, src, static_cast<size_t>(count) * 4);
    } else if (keyed) {
        for (int i = 0; i < count; ++i) {
            const uint32_t s = src[i];
            dst[i] = s ? s : dst[i];
        }
    } else {
        for (int i = 0; i < count; ++i) dst[i] = src[i] | OpaqueAlpha;
    }
}

} // namespace

void Surface::Blt(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed) {
    if (!Inside(dst, Width(), Height()) || !Inside(srcRect, src.Width(), src.Height())) return;
    const bool srcKeyed = src.d_->keyed;
    const int dw = dst.Width(), dh = dst.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    if (dw == sw && dh == sh) {
        for (int y = 0; y < dh; ++y)
            CopyRow(d_->Row(dst.Top + y) + dst.Left,
                    std::as_const(*src.d_).Row(srcRect.Top + y) + srcRect.Left, dw, keyed,
                    srcKeyed);
        return;
    }
    // Nearest neighbour: each destination pixel takes the source pixel under
    // its centre.
    std::vector<int32_t>& map = d_->columnMap;
    map.resize(static_cast<size_t>(dw));
    for (int x = 0; x < dw; ++x)
        map[static_cast<size_t>(x)] =
            srcRect.Left + static_cast<int32_t>((int64_t{2} * x + 1) * sw / (int64_t{2} * dw));
    for (int y = 0; y < dh; ++y) {
        const int sy =
            srcRect.Top + static_cast<int>((int64_t{2} * y + 1) * sh / (int64_t{2} * dh));
        const uint32_t* s = std::as_const(*src.d_).Row(sy);
        uint32_t* d = d_->Row(dst.Top + y) + dst.Left;
        if (keyed && srcKeyed) {
            for (int x = 0; x < dw; ++x) {
                const uint32_t p = s[map[static_cast<size_t>(x)]];
                d[x] = p ? p : d[x];
            }
        } else {
            for (int x = 0; x < dw; ++x) d[x] = s[map[static_cast<size_t>(x)]] | OpaqueAlpha;
        }
    }
}

void Surface::BltFast(int32_t x, int32_t y, const Surface& src, const Rect& srcRect, bool keyed) {
    const Rect dst{x, y, x + srcRect.Width(), y + srcRect.Height()};
    Blt(dst, src, srcRect, keyed);
}

Rect Surface::CopyChangedFrom(const Surface& src) {
    const int w = Width(), h = Height();
    if (src.Width() != w || src.Height() != h)
        throw std::runtime_error("Cannot present a picture of another size");
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = std::as_const(*src.d_).Row(y);
        const uint32_t* d = std::as_const(*d_).Row(y);
        if (std::memcmp(s, d, static_cast<size_t>(w) * 4) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int l = 0;
        while (l < left && s[l] == d[l]) ++l;
        left = std::min(left, l);
        int r = w - 1;
        while (r > right && s[r] == d[r]) --r;
        right = std::max(right, r);
    }
    if (top < 0) return {};
    for (int y = top; y <= bottom; ++y)
        std::memcpy(d_->Row(y) + left, std::as_const(*src.d_).Row(y) + left,
                    static_cast<size_t>(right - left + 1) * 4);
    return {left, top, right + 1, bottom + 1};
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
    if (family == d_->fontFamily && pointSize == d_->fontSize) return;
    d_->font = MakeFont(family, pointSize);
    d_->fontFamily = family;
    d_->fontSize = pointSize;
}

void Surface::DrawText(int32_t x, int32_t y, const std::string& text) {
    const QFontMetrics& metrics = MetricsFor(d_->fontFamily, d_->fontSize);
    QPainter painter(&d_->image);
    painter.setFont(d_->font);
    painter.setPen(QColor::fromRgb(d_->fore));
    if (!d_->transparentText) {
        // An opaque background is the fill colour behind the text's cell.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QColor::fromRgb(d_->fill));
    }
    painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}

void Surface::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const int right = x2 - 1, bottom = y2 - 1;
    for (int y = y1 + 1; y < bottom; ++y) d_->FillSpan(x1 + 1, right - 1, y, d_->fill);
    d_->FillSpan(x1, right, y1, d_->fore);
    d_->FillSpan(x1, right, bottom, d_->fore);
    for (int y = y1; y <= bottom; ++y) {
        d_->Plot(x1, y, d_->fore);
        d_->Plot(right, y, d_->fore);
    }
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (y1 == y2) {
        d_->FillSpan(std::min(x1, x2), std::max(x1, x2), y1, d_->fore);
        return;
    }
    // Bresenham, end points included.
    const int64_t dx = std::abs(int64_t{x2} - x1), dy = -std::abs(int64_t{y2} - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = x1, y = y1;
    for (;;) {
        d_->Plot(static_cast<int>(x), static_cast<int>(y), d_->fore);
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
    return std::as_const(*d_).Row(y)[x] & 0xffffffu;
}

} // namespace platform
