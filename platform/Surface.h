// Off-screen pictures and the copies, texts and shapes the game draws on
// them. A surface is a 32-bit picture in memory; the window shows one of
// them (the primary picture) and the game composes its frames in another.
//
// Rectangles are (left, top, right, bottom), right and bottom exclusive. A
// copy whose destination or source rectangle is empty, inverted or not wholly
// inside its surface draws nothing; that is not an error.
//
// Colour key: a surface given the black source key stores pure black (0,0,0)
// as a fully transparent pixel and every other colour as an opaque one, so a
// keyed copy skips exactly the black pixels, at any scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;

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

struct TextSize {
    int Width = 0;
    int Height = 0;
};

// The face and pixel size a font request resolves to on this system.
struct FontMatch {
    std::string Family;
    int PixelSize = 0;
};

// Point sizes are taken at 96 dots per inch, whatever the screen reports.
int PointsToPixels(double pointSize);
FontMatch ResolveFont(const std::string& family, double pointSize);
// Width and height in pixels of one line of text in the given font.
TextSize MeasureText(const std::string& family, double pointSize, const std::string& text);

class Surface {
  public:
    // An empty (black) picture of the given size.
    Surface(int width, int height);
    // A picture loaded from a BMP file, at the file's own size. Throws
    // std::runtime_error naming the file when it is missing, unreadable or
    // not a BMP picture.
    static std::unique_ptr<Surface> FromBmp(const std::string& path);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const;
    int Height() const;
    const QImage& Image() const;

    // Gives the surface the black source colour key (converts its pixels once).
    void SetColorKeyBlack();
    bool HasColorKey() const;

    // Stretching copy, nearest neighbour, no smoothing. With keyed set and a
    // keyed source, black source pixels are skipped.
    void Blt(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed);
    // Same-size copy with its top-left corner at (x, y).
    void BltFast(int32_t x, int32_t y, const Surface& src, const Rect& srcRect, bool keyed);

    // Makes this picture equal to src (same size) by copying only the parts
    // that changed; returns those rectangles (they do not overlap), none when
    // nothing changed. For a deferred src whose last list was copied here,
    // only the parts where its new list differs from that one are composed
    // and copied (see SetDeferred); otherwise the whole picture.
    const std::vector<Rect>& CopyChangedFrom(const Surface& src);

    // For a deferred picture that is itself shown: composes the parts whose
    // listed steps changed since the last call, in place, and returns them
    // (all of it the first time, none when nothing changed). Copying the
    // picture onto itself with CopyChangedFrom does the same.
    const std::vector<Rect>& ComposeChanges();

    // The pixels as last composed, without carrying out what is listed since:
    // what a window showing this picture shows between two frames.
    const QImage& Pixels() const;

    // Carries out the whole list last presented (copied by CopyChangedFrom,
    // or composed by ComposeChanges) onto target,
    // without clipping: the frame composed in full, to check the parts.
    void DrawLastPresentedOn(Surface& target) const;

    // Text and shape state: it stays set until changed.
    void SetFontTransparency(bool transparent);
    void SetForeColor(uint32_t rgb);
    void SetFillColor(uint32_t rgb);
    void SetFont(const std::string& family, double pointSize);
    // One line of text with its top-left corner at (x, y), in the fore colour.
    void DrawText(int32_t x, int32_t y, const std::string& text);
    // Box covering x1..x2-1 by y1..y2-1: outline in the fore colour, inside
    // filled with the fill colour. Clipped to the surface.
    void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Line from (x1, y1) to (x2, y2), both end points drawn, in the fore
    // colour. Clipped to the surface.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Colour of one pixel as 0xRRGGBB (black for a keyed-out pixel).
    uint32_t PixelRgb(int x, int y) const;

    // Deferred drawing, for the picture frames are composed in. Copies, texts
    // and shapes are listed and carried out only when the picture is read
    // (its pixels, or a CopyChangedFrom from it). A list that begins by
    // covering the whole picture with an opaque copy does not depend on what
    // was there before. When such a list follows another one that was copied
    // into the same target (and the target has not changed since), the two
    // lists are compared step by step: a pixel that no differing step draws
    // on gets the same steps in the same order, so it stays as it is. Only
    // the parts that differing steps draw on, in small tiles, are composed
    // and copied; an exact repeat composes and copies nothing.
    void SetDeferred(bool deferred);

  private:
    struct Impl;
    struct Op;
    explicit Surface(std::unique_ptr<Impl> impl);
    void Flush() const;
    void ComposeIn(const Rect& part);
    void Execute(const Op& op, const Rect& clip);
    Op& Record();
    Rect Footprint(const Op& op) const;
    void ListChangedParts(std::vector<Rect>& out) const;
    bool ComposeChangedParts(const Surface& target, std::vector<Rect>& parts) const;
    void MarkShown(const Surface& target) const;
    void MarkChangedPair(const Op& was, const Op& now);
    void MarkUnmatched(const Op* was, size_t n, const Op* now, size_t m);
    void DoBlt(const Rect& dst, const Surface& src, const Rect& srcRect, bool keyed,
               const Rect& clip);
    const std::vector<int32_t>& ColumnMap(const Rect& srcRect, const Rect& dst, const Rect& part);
    static int SourceRow(const Rect& srcRect, const Rect& dst, int y);
    void DoText(int32_t x, int32_t y, const std::string& text, const Rect& clip);
    void DoBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Rect& clip);
    void DoLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Rect& clip);
    std::unique_ptr<Impl> d_;
};

} // namespace platform
