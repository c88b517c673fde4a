// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The generated pictures: formats and sizes the game reads, the colour key
// used only outside the gems, gems that stay apart in grey scale, a spin
// that turns once, and the window pictures' layouts.

#include "platform/interfaces/AssetTable.h"
#include "tests/tools/AssetReading.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <numeric>
#include <set>
#include <vector>

using namespace assettest;

namespace {

std::string Image(const std::string& name) {
    return ProgramDir() + "/images/" + name;
}

struct Frame {
    std::array<Rgb, 64 * 64> px;
    const Rgb& At(int x, int y) const { return px[static_cast<size_t>(y * 64 + x)]; }
};

Frame FrameOf(const Bmp& sheet, int column, int row) {
    Frame f{};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            f.px[static_cast<size_t>(y * 64 + x)] = sheet.At(64 * column + x, 64 * row + y);
    return f;
}

// Key pixels that cannot be reached from the frame's edge through other key
// pixels: holes inside the gem, where the board would show through.
int EnclosedKeyPixels(const Frame& f) {
    std::vector<char> seen(64 * 64, 0);
    std::vector<int> todo;
    for (int i = 0; i < 64; ++i)
        for (int p : {i, 63 * 64 + i, i * 64, i * 64 + 63}) todo.push_back(p);
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        if (seen[static_cast<size_t>(p)] || !f.px[static_cast<size_t>(p)].IsKey()) continue;
        seen[static_cast<size_t>(p)] = 1;
        const int x = p % 64, y = p / 64;
        if (x > 0) todo.push_back(p - 1);
        if (x < 63) todo.push_back(p + 1);
        if (y > 0) todo.push_back(p - 64);
        if (y < 63) todo.push_back(p + 64);
    }
    int enclosed = 0;
    for (size_t p = 0; p < seen.size(); ++p)
        if (f.px[p].IsKey() && !seen[p]) ++enclosed;
    return enclosed;
}

int BodyWidth(const Frame& f) {
    int lo = 64, hi = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!f.At(x, y).IsKey()) lo = std::min(lo, x), hi = std::max(hi, x);
    return hi - lo + 1;
}

double MeanGreyDifference(const Frame& a, const Frame& b) {
    double sum = 0;
    for (size_t i = 0; i < a.px.size(); ++i) sum += std::fabs(a.px[i].Grey() - b.px[i].Grey());
    return sum / static_cast<double>(a.px.size());
}

int SilhouetteDifference(const Frame& a, const Frame& b) {
    int n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i].IsKey() != b.px[i].IsKey();
    return n;
}

// Relative luminance and contrast ratio, as used for text legibility.
double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
double Contrast(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

} // namespace

TEST(BoardPictures, AreUncompressedTwentyFourBitBmpsOfTheExpectedSize) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& c :
         {Case{"Board.bmp", 512, 576}, Case{"gemsheet1024x512.bmp", 1024, 512},
          Case{"Target.bmp", 384, 64}, Case{"Cursor.bmp", 64, 64}, Case{"Board@2x.bmp", 1024, 1152},
          Case{"gemsheet1024x512@2x.bmp", 2048, 1024}, Case{"Target@2x.bmp", 768, 128},
          Case{"Cursor@2x.bmp", 128, 128}}) {
        SCOPED_TRACE(c.file);
        const Bmp bmp = ReadBmp(Image(c.file));
        EXPECT_EQ(bmp.bitsPerPixel, 24u);
        EXPECT_EQ(bmp.compression, 0u);
        EXPECT_EQ(bmp.planes, 1u);
        EXPECT_GE(bmp.infoSize, 40u);
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(bmp.height, c.height);
        EXPECT_EQ(bmp.fileSizeField, ReadBytes(Image(c.file)).size());
        // The game loads them through Qt: the same picture must come out.
        const QImage loaded(QString::fromStdString(Image(c.file)));
        ASSERT_FALSE(loaded.isNull());
        EXPECT_EQ(loaded.width(), c.width);
        EXPECT_EQ(loaded.height(), c.height);
        for (int y = 0; y < c.height; y += 37)
            for (int x = 0; x < c.width; x += 29) {
                const QRgb q = loaded.pixel(x, y);
                const Rgb& p = bmp.At(x, y);
                ASSERT_TRUE(qRed(q) == p.r && qGreen(q) == p.g && qBlue(q) == p.b)
                    << "pixel " << x << "," << y;
            }
    }
}

TEST(GemSheet, EveryFrameIsAGemWithoutKeyInsideOnAKeyBorder) {
    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    ASSERT_EQ(sheet.width, 1024);
    ASSERT_EQ(sheet.height, 512);
    for (int kind = 0; kind < 8; ++kind)
        for (int spin = 0; spin < 16; ++spin) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " frame " + std::to_string(spin));
            const Frame f = FrameOf(sheet, spin, kind);
            bool borderIsKey = true;
            for (int i = 0; i < 64; ++i)
                borderIsKey = borderIsKey && f.At(i, 0).IsKey() && f.At(i, 63).IsKey() &&
                              f.At(0, i).IsKey() && f.At(63, i).IsKey();
            EXPECT_TRUE(borderIsKey);
            EXPECT_FALSE(f.At(32, 32).IsKey()) << "the middle of the frame is transparent";
            const int body = static_cast<int>(
                std::count_if(f.px.begin(), f.px.end(), [](const Rgb& p) { return !p.IsKey(); }));
            EXPECT_GT(body, 400) << "too little gem in the frame";
            EXPECT_EQ(EnclosedKeyPixels(f), 0) << "pure black inside the gem";
        }
}

TEST(GemSheet, EdgesBlendIntoADarkColourNotIntoTheKey) {
    // Where the gem meets the key, the game draws its edge pixels over the
    // board as they are: they must be dark, but never black.
    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    for (int kind = 0; kind < 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Frame f = FrameOf(sheet, 0, kind);
        double edgeGrey = 0, bodyGrey = 0;
        int edges = 0, bodies = 0;
        for (int y = 1; y < 63; ++y)
            for (int x = 1; x < 63; ++x) {
                const Rgb& p = f.At(x, y);
                if (p.IsKey()) continue;
                EXPECT_TRUE(p.r >= 1 && p.g >= 1 && p.b >= 1) << x << "," << y;
                const bool edge = f.At(x - 1, y).IsKey() || f.At(x + 1, y).IsKey() ||
                                  f.At(x, y - 1).IsKey() || f.At(x, y + 1).IsKey();
                (edge ? edgeGrey : bodyGrey) += p.Grey();
                ++(edge ? edges : bodies);
            }
        ASSERT_GT(edges, 0);
        ASSERT_GT(bodies, 0);
        EXPECT_LT(edgeGrey / edges, bodyGrey / bodies);
    }
}

TEST(GemSheet, TheEightKindsStayApartInGreyScale) {
    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    std::vector<Frame> rest;
    for (int kind = 0; kind < 8; ++kind) rest.push_back(FrameOf(sheet, 0, kind));
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            SCOPED_TRACE("kinds " + std::to_string(a) + " and " + std::to_string(b));
            // By shape alone, and by shape and brightness together.
            EXPECT_GT(SilhouetteDifference(rest[a], rest[b]), 150);
            EXPECT_GT(MeanGreyDifference(rest[a], rest[b]), 12.0);
        }
}

TEST(GemSheet, SixteenFramesMakeOneSmoothTurnAboutTheVerticalAxis) {
    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    for (int kind = 0; kind < 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        std::vector<Frame> f;
        for (int s = 0; s < 16; ++s) f.push_back(FrameOf(sheet, s, kind));
        // Seen edge-on a quarter and three quarters of the way round.
        EXPECT_LT(BodyWidth(f[4]), 0.6 * BodyWidth(f[0]));
        EXPECT_LT(BodyWidth(f[12]), 0.6 * BodyWidth(f[0]));
        EXPECT_EQ(BodyWidth(f[0]), BodyWidth(f[8]));
        // Every step changes the picture, and the step from the last frame
        // back to the first is no bigger than the others.
        std::vector<double> step;
        for (int s = 0; s < 16; ++s) step.push_back(MeanGreyDifference(f[s], f[(s + 1) % 16]));
        for (int s = 0; s < 16; ++s) EXPECT_GT(step[s], 0.5) << "frame " << s << " repeats";
        const double largest = *std::max_element(step.begin(), step.end() - 1);
        EXPECT_LE(step[15], 1.05 * largest);
    }
}

TEST(GemSheet, TheHighlightAndTheShadeMoveAsTheGemTurns) {
    // The brightest spots of a gem at rest are mostly elsewhere an eighth of
    // a turn later, and of the darkest ones inside its outline well over a
    // third are: the light comes from the turned model, it is not painted
    // on. (The shade under a gem's lower facets stays partly where it is.)
    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    auto extremes = [&](int kind, int spin, bool brightest) {
        const Frame f = FrameOf(sheet, spin, kind);
        std::vector<int> inside;
        for (int y = 1; y < 63; ++y)
            for (int x = 1; x < 63; ++x)
                if (!f.At(x, y).IsKey() && !f.At(x - 1, y).IsKey() && !f.At(x + 1, y).IsKey() &&
                    !f.At(x, y - 1).IsKey() && !f.At(x, y + 1).IsKey())
                    inside.push_back(y * 64 + x);
        std::partial_sort(inside.begin(), inside.begin() + 40, inside.end(), [&](int a, int b) {
            const double ga = f.px[static_cast<size_t>(a)].Grey(),
                         gb = f.px[static_cast<size_t>(b)].Grey();
            return brightest ? ga > gb : ga < gb;
        });
        return std::set<int>(inside.begin(), inside.begin() + 40);
    };
    for (int kind = 0; kind < 8; ++kind)
        for (bool brightest : {true, false}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + (brightest ? " highlight" : " shade"));
            const std::set<int> rest = extremes(kind, 0, brightest),
                                turned = extremes(kind, 2, brightest);
            std::vector<int> shared;
            std::set_intersection(rest.begin(), rest.end(), turned.begin(), turned.end(),
                                  std::back_inserter(shared));
            EXPECT_LT(shared.size(), brightest ? 20u : 25u);
        }
}

TEST(Board, IsDarkAlternatingTilesWithoutBlackAndAStatusBandTheTextReadsOn) {
    const Bmp board = ReadBmp(Image("Board.bmp"));
    ASSERT_EQ(board.width, 512);
    ASSERT_EQ(board.height, 576);
    for (const Rgb& p : board.pixels) ASSERT_FALSE(p.IsKey()) << "pure black in the board";
    auto mean = [&](int x0, int y0, int w, int h) {
        double r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                r += board.At(x, y).r, g += board.At(x, y).g, b += board.At(x, y).b;
        const double n = w * h;
        return std::array<double, 3>{r / n, g / n, b / n};
    };
    // Tiles: neighbours differ a little, squares two apart match; all dark.
    for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx + 1 < 8; ++tx) {
            const auto a = mean(64 * tx + 8, 64 * ty + 8, 48, 48);
            const auto b = mean(64 * tx + 72, 64 * ty + 8, 48, 48);
            const double la = Luminance(a[0], a[1], a[2]), lb = Luminance(b[0], b[1], b[2]);
            EXPECT_LT(std::max(la, lb), 0.08) << "tile too light";
            EXPECT_GT(Contrast(la, lb), 1.05) << "tiles " << tx << "," << ty << " look the same";
            EXPECT_LT(Contrast(la, lb), 1.6) << "tiles " << tx << "," << ty << " too loud";
        }
    // The band below the rule that closes the board: the green text and the
    // red bar must stand out on every part of it.
    for (int y = 514; y < 576; ++y)
        for (int x = 0; x < 512; x += 3) {
            const Rgb& p = board.At(x, y);
            const double l = Luminance(p.r, p.g, p.b);
            ASSERT_GT(Contrast(Luminance(0, 240, 0), l), 7.0) << x << "," << y;
            ASSERT_GT(Contrast(Luminance(200, 0, 0), l), 2.2) << x << "," << y;
        }
}

TEST(Target, SixFramesOfMarkersAroundAClearMiddle) {
    const Bmp target = ReadBmp(Image("Target.bmp"));
    ASSERT_EQ(target.width, 384);
    ASSERT_EQ(target.height, 64);
    std::vector<std::vector<int>> frames;
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        std::vector<int> grey;
        double brightest = 0, darkest = 255;
        int marked = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Rgb& p = target.At(64 * f + x, y);
                grey.push_back(static_cast<int>(p.Grey()));
                if (p.IsKey()) continue;
                ++marked;
                brightest = std::max(brightest, p.Grey());
                darkest = std::min(darkest, p.Grey());
                // The gem covers the middle; the marker stays near the edges.
                const int edge = std::min({x, y, 63 - x, 63 - y});
                EXPECT_LT(edge, 10) << "marker pixel in the middle at " << x << "," << y;
            }
        EXPECT_GT(marked, 100);
        // A bright core shows on dark gems and the board, a dark rim on light ones.
        EXPECT_GT(brightest, 180);
        EXPECT_LT(darkest, 60);
        frames.push_back(grey);
    }
    for (int f = 1; f < 6; ++f) EXPECT_NE(frames[f], frames[f - 1]) << "frame " << f << " repeats";
}

// The keyboard cursor is a frame round the cell with a clear middle, and at
// every point of the frame one of its lines stands out from what lies under
// it, whichever gem (in any frame of its spin) or board square that is.
TEST(Cursor, AFrameThatShowsOnEveryGemAndSquare) {
    const Bmp cursor = ReadBmp(Image("Cursor.bmp"));
    ASSERT_EQ(cursor.width, 64);
    ASSERT_EQ(cursor.height, 64);
    EXPECT_EQ(cursor.bitsPerPixel, 24u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::min({x, y, 63 - x, 63 - y}) >= 8) {
                ASSERT_TRUE(cursor.At(x, y).IsKey())
                    << "the middle hides the gem at " << x << "," << y;
            }

    const Bmp sheet = ReadBmp(Image("gemsheet1024x512.bmp"));
    const Bmp board = ReadBmp(Image("Board.bmp"));
    // Under the cursor: a gem's pixel, or the board square's where the gem is keyed.
    auto under = [&](int kind, int spin, int square, int x, int y) {
        const Rgb& g = sheet.At(64 * spin + x, 64 * kind + y);
        return g.IsKey() ? board.At(64 * square + x, y) : g;
    };
    for (int kind = 0; kind < 8; ++kind)
        for (int spin = 0; spin < 16; ++spin)
            for (int square = 0; square < 2; ++square)
                for (int along = 8; along < 56; ++along) // the corners belong to both sides
                    for (int side = 0; side < 4; ++side) {
                        // Across the frame from the cell's edge inwards.
                        double best = 0;
                        for (int in = 0; in < 8; ++in) {
                            const int x = side == 0 ? in : side == 1 ? 63 - in : along;
                            const int y = side == 2 ? in : side == 3 ? 63 - in : along;
                            const Rgb& c = cursor.At(x, y);
                            if (c.IsKey()) continue;
                            const Rgb b = under(kind, spin, square, x, y);
                            best = std::max(
                                best, Contrast(Luminance(c.r, c.g, c.b), Luminance(b.r, b.g, b.b)));
                        }
                        ASSERT_GT(best, 3.0) << "kind " << kind << " spin " << spin << " side "
                                             << side << " at " << along;
                    }
}

// Every picture at the size its window shows, the start window's buttons
// at the buttons' own size; those with words in each language too.
TEST(WindowPictures, HaveTheSizesTheWindowsUse) {
    struct Case {
        const char* file;
        int width, height;
        bool words;
    };
    std::vector<std::string> folders = {""};
    for (const char* language : asset_table::PictureLanguages)
        folders.push_back(std::string(language) + "/");
    for (const Case& c :
         {Case{"Welcome.png", 512, 300, true}, Case{"ButtonLearn.png", 121, 25, true},
          Case{"ButtonStart.png", 89, 25, true}, Case{"Learn.png", 512, 512, true},
          Case{"AboutLogo.png", 128, 128, false}, Case{"icon16.png", 16, 16, false},
          Case{"icon32.png", 32, 32, false}, Case{"icon48.png", 48, 48, false},
          Case{"icon128.png", 128, 128, false}, Case{"Welcome@2x.png", 1024, 600, true},
          Case{"ButtonLearn@2x.png", 242, 50, true}, Case{"ButtonStart@2x.png", 178, 50, true},
          Case{"Learn@2x.png", 1024, 1024, true}, Case{"AboutLogo@2x.png", 256, 256, false}})
        for (const std::string& folder : folders) {
            if (!c.words && !folder.empty()) continue;
            SCOPED_TRACE(folder + c.file);
            const QImage img(QString::fromStdString(Image(folder + c.file)));
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.width(), c.width);
            EXPECT_EQ(img.height(), c.height);
        }
}

TEST(WindowPictures, WelcomeHasNavyGroundUnderTheOptionButtonsAndRedNamesBesideThem) {
    const QImage img =
        QImage(QString::fromStdString(Image("Welcome.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(512, 300));
    // Buttons at left 328 and these tops in the window; the picture is at (8, 8).
    const int tops[] = {64, 96, 128, 168}, heights[] = {25, 25, 29, 25};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("option " + std::to_string(i + 1));
        const int top = tops[i] - 8, left = 328 - 8;
        for (int y = top; y < top + heights[i]; ++y)
            for (int x = left; x < left + 17; ++x)
                ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0x000040u) << x << "," << y;
        int red = 0;
        for (int y = top; y < top + heights[i]; ++y)
            for (int x = left + 17; x < 512; ++x) {
                const QRgb p = img.pixel(x, y);
                red += qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 110;
            }
        EXPECT_GT(red, 60) << "no red name beside the button";
    }
    // The title stands on the left half.
    int bright = 0;
    for (int y = 40; y < 140; ++y)
        for (int x = 0; x < 300; ++x) bright += qGray(img.pixel(x, y)) > 180;
    EXPECT_GT(bright, 1000);
}

TEST(WindowPictures, LearnPictureIsGreenOnDarkWithRoomForItsButton) {
    const QImage img =
        QImage(QString::fromStdString(Image("Learn.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(512, 512));
    int greenText = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const QRgb p = img.pixel(x, y);
            greenText += qGreen(p) > 180 && qRed(p) < 150 && qBlue(p) < 150;
        }
    EXPECT_GT(greenText, 2000);
    // The OK button stands at (400, 480), 81 x 25: plain dark ground there.
    for (int y = 480; y < 505; ++y)
        for (int x = 400; x < 481; ++x) {
            const QRgb p = img.pixel(x, y);
            ASSERT_LT(qGray(p), 40) << x << "," << y;
            ASSERT_GE(qGreen(p), std::max(qRed(p), qBlue(p))) << x << "," << y;
        }
}

TEST(WindowPictures, IconsStandOnATransparentGround) {
    for (int size : {16, 32, 48, 128}) {
        SCOPED_TRACE(size);
        const QImage img(QString::fromStdString(Image("icon" + std::to_string(size) + ".png")));
        ASSERT_TRUE(img.hasAlphaChannel());
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
    }
}

// The pictures for screens of twice the density are the same pictures drawn
// afresh at that size: shrunk by half they come close to the ordinary ones
// and are keyed where those are keyed; yet where the ordinary picture has
// detail (a pixel unlike its neighbours) they differ from it enlarged,
// whether pixel by pixel or smoothly, by more than they differ from it
// shrunk.
TEST(TwiceDensity, PicturesAreDrawnAtTheirSizeNotEnlarged) {
    // (The board, the target and the cursor are shapes on whole pixels,
    // the same at either density but for the board's finer grain.)
    for (const char* file : {"gemsheet1024x512.bmp", "Welcome.png", "Learn.png", "AboutLogo.png"}) {
        SCOPED_TRACE(file);
        const std::string name = file, dot = name.substr(name.rfind('.'));
        const std::string twice = name.substr(0, name.rfind('.')) + "@2x" + dot;
        const QImage one =
            QImage(QString::fromStdString(Image(name))).convertToFormat(QImage::Format_ARGB32);
        const QImage two =
            QImage(QString::fromStdString(Image(twice))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(one.isNull());
        ASSERT_EQ(two.size(), one.size() * 2);
        const QImage smooth =
            one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto isKey = [](QRgb q) { return (q & 0xFFFFFF) == 0 || qAlpha(q) == 0; };
        auto distance = [](QRgb a, QRgb b) {
            return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b))) /
                   3.0;
        };
        double shrunk = 0, enlarged = 0, smoothed = 0;
        int blocks = 0, keyDisagrees = 0;
        for (int y = 1; y + 1 < one.height(); ++y)
            for (int x = 1; x + 1 < one.width(); ++x) {
                const QPoint p[4] = {
                    {2 * x, 2 * y}, {2 * x + 1, 2 * y}, {2 * x, 2 * y + 1}, {2 * x + 1, 2 * y + 1}};
                const QRgb o = one.pixel(x, y);
                int keyed = 0, r = 0, g = 0, b = 0;
                for (QPoint q : p) {
                    const QRgb c = two.pixel(q);
                    keyed += isKey(c);
                    r += qRed(c), g += qGreen(c), b += qBlue(c);
                }
                if (isKey(o) || keyed) {
                    // Along an outline the finer picture covers a little more or less.
                    keyDisagrees += isKey(o) ? keyed == 0 : keyed == 4;
                    continue;
                }
                const bool detail = o != one.pixel(x + 1, y) || o != one.pixel(x, y + 1) ||
                                    o != one.pixel(x - 1, y) || o != one.pixel(x, y - 1);
                if (!detail) continue;
                ++blocks;
                shrunk += distance(qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4), o);
                for (QPoint q : p) {
                    enlarged += distance(two.pixel(q), o) / 4;
                    smoothed += distance(two.pixel(q), smooth.pixel(q)) / 4;
                }
            }
        ASSERT_GT(blocks, one.width() * one.height() / 50);
        shrunk /= blocks, enlarged /= blocks, smoothed /= blocks;
        EXPECT_LT(shrunk, 6.0) << "not the same picture at half size";
        EXPECT_GT(enlarged, 1.5 * shrunk) << "like the ordinary picture enlarged";
        EXPECT_GT(smoothed, 1.5 * shrunk) << "like the ordinary picture enlarged smoothly";
        EXPECT_LT(keyDisagrees, one.width() * one.height() / 500)
            << "keyed where the ordinary picture is not, or the other way round";
    }
}
