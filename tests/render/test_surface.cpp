// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/Surface.h"
#include "tests/render/DrawingFixtures.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <fstream>
#include <stdexcept>

using platform::Rect;
using platform::Surface;

namespace {

// Each test gets its own temporary folder, which Qt deletes with the fixture. A failed assertion
// in SetUp is fatal, so a test body never runs without a folder.
struct SurfaceTest : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Reads the colour depth straight from the file, without the loader under test: bytes 28 and 29 of
// a BMP, low byte first, so 0x18 0x00 gives 24. The buffer starts zeroed, so a missing or shorter
// file yields 0.
uint16_t BmpBitCount(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[30] = {};
    in.read(header, sizeof header);
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the
    // upper bits.
    return static_cast<uint16_t>(static_cast<unsigned char>(header[28]) |
                                 (static_cast<unsigned char>(header[29]) << 8));
}

TEST_F(SurfaceTest, LoadFailuresNameTheFile) {
    // The explicit format beats the file suffix, so this is PNG data under a .bmp name. Its pixels
    // are never set, as only the file type matters.
    QImage(8, 8, QImage::Format_RGB32).save(dir.filePath("png.bmp"), "PNG");
    {
        // The unnamed streams close at the end of their statements, so both files are complete on
        // disk before the loop reads them.
        std::ofstream(Path("garbage.bmp"), std::ios::binary) << "BM this is not a picture";
        std::ofstream(Path("empty.bmp"), std::ios::binary);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    // missing.bmp is deliberately not created above.
    for (const char* name : {"missing.bmp", "png.bmp", "garbage.bmp", "empty.bmp", "folder.bmp"}) {
        const std::string path = Path(name);
        // Only std::runtime_error is accepted. Any other exception leaves the test body and is
        // reported by the test framework as a failure.
        try {
            Surface::FromBmp(path);
            ADD_FAILURE() << name << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(SurfaceTest, LoadsTwentyFourBitAndPalettePictures) {
    // Black on the diagonal and 15 other colours make 16 in all, few enough for an 8-bit palette
    // to hold exactly. The largest, 0x102030 * 6 + 2, still fits in 24 bits.
    const QImage picture =
        MakePicture(6, 3, [](int x, int y) { return x == y ? 0u : 0x102030u * (x + 1) + y; });
    SaveBmp(picture, Path("p24.bmp"));
    SaveBmp(picture.convertToFormat(QImage::Format_Indexed8), Path("pal.bmp"));
    // Without these two checks both files might be saved at the same depth, and one of the
    // loader's cases would go untested.
    ASSERT_EQ(BmpBitCount(Path("p24.bmp")), 24);
    ASSERT_LE(BmpBitCount(Path("pal.bmp")), 8); // a palette picture
    for (const char* name : {"p24.bmp", "pal.bmp"}) {
        const auto s = Surface::FromBmp(Path(name));
        ASSERT_EQ(s->Width(), 6);
        ASSERT_EQ(s->Height(), 3);
        // QImage::pixel returns an opaque alpha in the top byte, which the mask removes before
        // comparing.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(s->PixelRgb(x, y), picture.pixel(x, y) & 0xffffffu)
                    << name << " at " << x << "," << y;
    }
}

TEST_F(SurfaceTest, KeyedCopiesSkipExactlyBlackAtAnyScale) {
    const auto src = KeyedSource(dir);
    // What a keyed copy leaves on a 0x123456 ground: that colour stands where the source is black.
    // The near blacks 0x010000, 0x000100 and 0x000001 must be copied, so the key has no tolerance.
    const uint32_t expect[2][4] = {{0x123456, 0x010000, 0x000100, 0x000001},
                                   {0x123456, 0xffffff, 0x808080, 0x123456}};
    // Same size, at (1, 1).
    auto dst = Filled(6, 4, 0x123456);
    dst->CopyAt(1, 1, *src, {0, 0, 4, 2}, true);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The 4 x 2 source placed at (1, 1) covers columns 1 to 4 and rows 1 to 2. The rim
            // around it must keep the ground colour.
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(dst->PixelRgb(x, y), inside ? expect[y - 1][x - 1] : 0x123456u)
                << x << "," << y;
        }
    // Doubled and tripled: every source pixel becomes a block.
    for (int scale : {2, 3}) {
        // The target is exactly as large as the enlarged picture, so integer division maps back to
        // the source: at scale 3, column 7 comes from source column 2.
        auto big = Filled(4 * scale, 2 * scale, 0x123456);
        big->StretchCopy({0, 0, 4 * scale, 2 * scale}, *src, {0, 0, 4, 2}, true);
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 4 * scale; ++x)
                EXPECT_EQ(big->PixelRgb(x, y), expect[y / scale][x / scale])
                    << "scale " << scale << " at " << x << "," << y;
    }
    // Without the key black is drawn as black.
    auto plain = Filled(4, 2, 0x123456);
    plain->StretchCopy({0, 0, 4, 2}, *src, {0, 0, 4, 2}, false);
    EXPECT_EQ(plain->PixelRgb(0, 0), 0u);
    EXPECT_EQ(plain->PixelRgb(3, 1), 0u);
    EXPECT_EQ(plain->PixelRgb(1, 0), 0x010000u);
}

// Copies from a loaded picture, same size and stretched either way, keyed
// and not: each destination pixel takes the source pixel under its centre,
// and a keyed copy from a keyed picture skips exactly its black pixels. The
// picture has black at row ends, inside rows and in whole rows.
TEST_F(SurfaceTest, CopiesOfALoadedPictureTakeTheSourcePixelUnderEachCentre) {
    const int w = 320, h = 260;
    // Black comes in whole rows, slanting stripes and uneven margins at both sides. Other pixels
    // start from 1, so they can't be black by accident: (10, 0) gives 1 + 10 * 0x3d1 = 9771.
    // Neighbours differ, so a copy that is one pixel off shows.
    const auto colour = [&](int x, int y) -> uint32_t {
        if (y % 37 == 5 || (x + 2 * y) % 23 < 3 || x < y % 7 || x >= w - y % 5) return 0;
        return 1u + static_cast<uint32_t>(y * w + x) % 3000 * 0x3d1u % 0xfffffe;
    };
    const std::string path = Path("many.bmp");
    SaveBmp(MakePicture(w, h, colour), path);
    const struct {
        Rect dst, src;
    } copies[] = {
        {{0, 0, w, h}, {0, 0, w, h}},            // whole
        {{3, 4, 67, 68}, {101, 33, 165, 97}},    // one gem's size
        {{10, 10, 11, 200}, {319, 0, 320, 190}}, // a column at the right edge
        {{0, 0, 128, 128}, {40, 40, 104, 104}},  // doubled
        {{5, 7, 37, 27}, {0, 100, 64, 140}},     // halved
        {{1, 1, 250, 200}, {13, 2, 290, 238}},   // shrunk a little
    };
    // Works in half pixels to stay in integers. Halving 64 columns to 32 from column 5, x = 5
    // takes source 1 * 64 / 64 = 1 and x = 6 takes 3. Doubling, the first two pixels both take the
    // first source column. The result always stays below srcStart + srcSize.
    const auto under = [](int at, int dstStart, int dstSize, int srcStart, int srcSize) {
        return srcStart + static_cast<int>((int64_t{2} * (at - dstStart) + 1) * srcSize /
                                           (int64_t{2} * dstSize));
    };
    for (bool keyOn : {false, true}) {
        // Loaded anew for each round, so the round without a key can't inherit one.
        auto picture = Surface::FromBmp(path);
        if (keyOn) picture->SetColorKeyBlack();
        for (bool keyed : {false, true})
            for (const auto& c : copies) {
                auto a = Filled(w, h, 0x123456);
                a->StretchCopy(c.dst, *picture, c.src, keyed);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        uint32_t want = 0x123456;
                        if (x >= c.dst.Left && x < c.dst.Right && y >= c.dst.Top &&
                            y < c.dst.Bottom) {
                            const uint32_t p = colour(
                                under(x, c.dst.Left, c.dst.Width(), c.src.Left, c.src.Width()),
                                under(y, c.dst.Top, c.dst.Height(), c.src.Top, c.src.Height()));
                            // Black is left out only when the picture has a key and the copy asks
                            // for it. With either missing, p is drawn even when it is 0.
                            want = p || !(keyOn && keyed) ? p : want;
                        }
                        // Stops at the first wrong pixel, since one faulty copy could otherwise
                        // report up to 83,200 failures.
                        ASSERT_EQ(a->PixelRgb(x, y), want)
                            << (keyOn ? "keyed picture" : "") << (keyed ? ", keyed copy" : "")
                            << " to (" << c.dst.Left << "," << c.dst.Top << ") at " << x << ","
                            << y;
                    }
            }
        // Samples the source after all copies: neither copying from it nor setting its key may
        // alter its pixels.
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 3) ASSERT_EQ(picture->PixelRgb(x, y), colour(x, y));
    }
}

TEST_F(SurfaceTest, CopiesNotWhollyInsideDrawNothing) {
    // A rectangle that does not fit is rejected as a whole rather than clipped, so even the part
    // that lies inside stays undrawn.
    const auto src = KeyedSource(dir);
    struct Case {
        Rect dst, source;
    } cases[] = {
        {{-1, 0, 3, 2}, {0, 0, 4, 2}},  // left of the target
        {{0, -1, 4, 1}, {0, 0, 4, 2}},  // above
        {{5, 0, 9, 2}, {0, 0, 4, 2}},   // past the right edge
        {{0, 7, 4, 9}, {0, 0, 4, 2}},   // past the bottom
        {{3, 3, 1, 1}, {0, 0, 4, 2}},   // inverted
        {{2, 2, 2, 4}, {0, 0, 4, 2}},   // empty
        {{0, 0, 4, 2}, {1, 0, 5, 2}},   // source past its right edge
        {{0, 0, 4, 2}, {0, -1, 4, 1}},  // source above its top
        {{0, 0, 4, 2}, {2, 1, 0, 0}},   // source inverted
        {{0, 0, 40, 20}, {0, 0, 4, 2}}, // stretched past the target
    };
    auto untouched = [](const Surface& s) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (s.PixelRgb(x, y) != 0x123456u) return false;
        return true;
    };
    for (const Case& c : cases) {
        auto dst = Filled(8, 8, 0x123456);
        // Copied without the key, so black source pixels would show on the ground too and no
        // drawing can go unnoticed.
        dst->StretchCopy(c.dst, *src, c.source, false);
        EXPECT_TRUE(untouched(*dst)) << "StretchCopy to (" << c.dst.Left << "," << c.dst.Top << ","
                                     << c.dst.Right << "," << c.dst.Bottom << ")";
    }
    // Same-size copies at points that put the 4 x 2 picture partly outside.
    const int points[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 7}, {-4, -2}, {8, 8}};
    for (const auto& p : points) {
        auto dst = Filled(8, 8, 0x123456);
        dst->CopyAt(p[0], p[1], *src, {0, 0, 4, 2}, true);
        EXPECT_TRUE(untouched(*dst)) << "CopyAt at " << p[0] << "," << p[1];
    }
}

TEST_F(SurfaceTest, ArialResolvesToLiberationSansAt35Pixels) {
    // Size 26 and 35 pixels agree with points at 96 dots per inch: 26 * 96 / 72 = 34.67, rounded
    // up.
    const platform::FontMatch match = platform::ResolveFont("Arial", 26);
    EXPECT_EQ(match.Family, "Liberation Sans");
    EXPECT_EQ(match.PixelSize, 35);
    const platform::TextSize one = platform::MeasureText("Arial", 26, "Score: 0");
    const platform::TextSize two = platform::MeasureText("Arial", 26, "Score: 00");
    EXPECT_GE(one.Height, 35);
    EXPECT_LT(one.Height, 50);
    // The height belongs to the font and not to the text, while one more digit must widen the
    // line.
    EXPECT_EQ(two.Height, one.Height);
    EXPECT_GT(two.Width, one.Width);
}

// Texts are drawn smoothed, as Qt draws them into a 32-bit picture: the
// glyphs' edge pixels mix the fore colour into the ground.
TEST_F(SurfaceTest, TextIsTheSmoothedGlyphsAtItsTopLeft) {
    // The reference is drawn by Qt directly, at the pixel size that the font test above expects
    // for size 26.
    QFont font("Arial");
    font.setPixelSize(35);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(font);
    // More texts than are kept ready, then the first ones again.
    std::vector<std::string> texts = {"Score: 0", "Score: 8", "Level: 1", "Click to Continue"};
    // Twenty further texts push the first ones out, so their repeat at the end must come out the
    // same when drawn again.
    for (int i = 0; i < 20; ++i) texts.push_back("Score: " + std::to_string(1000 + i));
    texts.insert(texts.end(), {"Score: 0", "Score: 8"});
    for (const std::string& text : texts) {
        auto surface = Filled(400, 80, 0x123456);
        // The reference picture has no background behind its glyphs, so the surface must leave its
        // ground visible as well.
        surface->SetFontTransparency(true);
        surface->SetForeColor(0x00f000);
        surface->SetFont("Arial", 26);
        surface->DrawText(37, 11, text);

        QImage expected(400, 80, QImage::Format_RGB32);
        expected.fill(QColor::fromRgb(0x123456));
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(0x00f000));
        // QPainter places text by its baseline, DrawText by its top left corner; adding the ascent
        // brings the two together.
        painter.drawText(QPoint(37, 11 + metrics.ascent()), QString::fromStdString(text));
        painter.end();
        int ink = 0, edge = 0, worst = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 400; ++x) {
                const uint32_t p = surface->PixelRgb(x, y), q = expected.pixel(x, y) & 0xffffffu;
                for (int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xff) -
                                                     static_cast<int>((q >> shift) & 0xff)));
                // The outline has to match exactly: a pixel is untouched in one picture only if it
                // is untouched in the other. Only the strength of the blend may vary, by the 2
                // steps a channel allowed below.
                ASSERT_EQ(p == 0x123456, q == 0x123456) << text << " at " << x << "," << y;
                ink += p == 0x00f000;
                edge += p != 0x00f000 && p != 0x123456;
            }
        EXPECT_LE(worst, 2) << text;
        EXPECT_GT(ink, 100) << text;
        // Ink counts pixels of the pure fore colour, edge those in between. Text drawn without
        // smoothing would have no edge pixels at all.
        EXPECT_GT(edge, ink / 4) << text << ": the edges are not smoothed";
        const platform::TextSize size = platform::MeasureText("Arial", 26, text);
        // The measured width is the advance, where a following text would start, not the extent of
        // the inked pixels.
        EXPECT_EQ(size.Width, metrics.horizontalAdvance(QString::fromStdString(text)));
        EXPECT_EQ(size.Height, metrics.height());
    }
}

} // namespace
