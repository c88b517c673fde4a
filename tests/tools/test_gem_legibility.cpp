// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The gem kinds as a player sees them on the generated sheets: colours that
// stay apart for normal eyes, for the three kinds of colour blindness and in
// grey scale, names that say those colours, sizes that match, clear of the
// cell's edge, and spin frames that never turn into slivers. The colour
// measures are written out here, independently of the generator.

#include "core/BoardDescription.h"
#include "tests/tools/AssetReading.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

using namespace assettest;

namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

constexpr int Kinds = 8, SpinFrames = 16;

Vec Times(const Matrix& m, const Vec& v) {
    Vec out{};
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// sRGB byte to linear light.
double Linear(int byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Encoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Linear sRGB to CIE XYZ (D65), then to CIELAB against the D65 white.
Vec Lab(Vec linear) {
    for (double& c : linear) c = std::clamp(c, 0.0, 1.0);
    const Matrix toXyz = {Vec{0.4124564, 0.3575761, 0.1804375},
                          Vec{0.2126729, 0.7151522, 0.0721750},
                          Vec{0.0193339, 0.1191920, 0.9503041}};
    const Vec xyz = Times(toXyz, linear), white = {0.95047, 1.0, 1.08883};
    Vec f{};
    for (int i = 0; i < 3; ++i) {
        const double t = xyz[i] / white[i];
        f[i] = t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

double DeltaE(const Vec& a, const Vec& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// How the eye sees linear RGB: normal vision, and the three dichromacies at
// full severity as simulated by Machado, Oliveira and Fernandes (2009).
struct Vision {
    const char* name;
    Matrix m;
    double leastDeltaE; // that every pair of kinds must keep
};
const std::array<Vision, 4> Visions = {{
    {"normal", {Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}}, 25},
    {"protanopia",
     {Vec{0.152286, 1.052583, -0.204868}, Vec{0.114503, 0.786281, 0.099216},
      Vec{-0.003882, -0.048116, 1.051998}},
     15},
    {"deuteranopia",
     {Vec{0.367322, 0.860646, -0.227968}, Vec{0.280085, 0.672501, 0.047413},
      Vec{-0.011820, 0.042940, 0.968881}},
     15},
    {"tritanopia",
     {Vec{1.255528, -0.076749, -0.178779}, Vec{-0.078411, 0.930809, 0.147602},
      Vec{0.004733, 0.691367, 0.303900}},
     15},
}};

Vec Seen(const Vision& v, const Rgb& p) {
    return Lab(Times(v.m, {Linear(p.r), Linear(p.g), Linear(p.b)}));
}

struct Sheet {
    std::string file;
    int scale;
    Bmp bmp;
    int Frame() const { return 64 * scale; }
    const Rgb& At(int kind, int spin, int x, int y) const {
        return bmp.At(spin * Frame() + x, kind * Frame() + y);
    }
};

Sheet LoadSheet(const std::string& file, int scale) {
    return {file, scale, ReadBmp(ProgramDir() + "/images/" + file)};
}

const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = {LoadSheet("gemsheet1024x512.bmp", 1),
                                              LoadSheet("gemsheet1024x512@2x.bmp", 2)};
    return sheets;
}

// The mean colour of a kind's face at rest: every pixel of its first frame
// that is not the colour key, each seen by `v` and averaged in CIELAB.
Vec MeanFace(const Sheet& s, int kind, const Vision& v) {
    Vec sum{};
    int n = 0;
    for (int y = 0; y < s.Frame(); ++y)
        for (int x = 0; x < s.Frame(); ++x) {
            const Rgb& p = s.At(kind, 0, x, y);
            if (p.IsKey()) continue;
            const Vec lab = Seen(v, p);
            for (int i = 0; i < 3; ++i) sum[i] += lab[i];
            ++n;
        }
    for (double& c : sum) c /= std::max(n, 1);
    return sum;
}

// The gem's outline in one frame: how much of the cell it covers, how close
// it comes to the cell's edge, and how wide it is.
struct Outline {
    double coverage = 0;  // fraction of the cell
    int margin = 0;       // pixels clear on the nearest side
    int width = 0;        // widest extent across
    double meanWidth = 0; // covered pixels per covered row
};

Outline OutlineOf(const Sheet& s, int kind, int spin) {
    const int size = s.Frame();
    int covered = 0, rows = 0, left = size, right = -1, margin = size;
    for (int y = 0; y < size; ++y) {
        bool any = false;
        for (int x = 0; x < size; ++x) {
            if (s.At(kind, spin, x, y).IsKey()) continue;
            ++covered, any = true;
            left = std::min(left, x), right = std::max(right, x);
            margin = std::min({margin, x, y, size - 1 - x, size - 1 - y});
        }
        rows += any;
    }
    return {static_cast<double>(covered) / (size * size), margin, right - left + 1,
            rows ? static_cast<double>(covered) / rows : 0};
}

} // namespace

// The measure itself, on colours whose values are known: a slip in the
// conversion or in a matrix would make every figure below meaningless.
TEST(GemColourMeasure, AgreesWithKnownColours) {
    const Vision& normal = Visions[0];
    struct Case {
        Rgb colour;
        Vec lab;
    };
    for (const Case& c :
         {Case{{255, 255, 255}, {100, 0, 0}}, Case{{255, 0, 0}, {53.24, 80.09, 67.20}},
          Case{{0, 0, 255}, {32.30, 79.19, -107.86}}, Case{{128, 128, 128}, {53.59, 0, 0}}}) {
        const Vec lab = Seen(normal, c.colour);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lab[i], c.lab[i], 0.05) << c.colour.r;
    }
    for (const Vision& v : Visions) {
        SCOPED_TRACE(v.name);
        // Greys stay grey, and the confusions each simulates do happen.
        const Vec grey = Seen(v, {180, 180, 180});
        EXPECT_NEAR(grey[1], 0, 0.3);
        EXPECT_NEAR(grey[2], 0, 0.3);
    }
    // Red and an olive green are one colour to a deuteranope.
    EXPECT_LT(DeltaE(Seen(Visions[2], {255, 0, 0}), Seen(Visions[2], {150, 153, 0})), 5);
    EXPECT_GT(DeltaE(Seen(normal, {255, 0, 0}), Seen(normal, {150, 153, 0})), 90);
}

TEST(GemColours, EveryPairStaysApartForEveryEyeAndInLightness) {
    for (const Sheet& s : Sheets()) {
        SCOPED_TRACE(s.file);
        ASSERT_EQ(s.bmp.width, 16 * s.Frame());
        ASSERT_EQ(s.bmp.height, Kinds * s.Frame());
        std::array<std::array<Vec, Kinds>, 4> mean{};
        for (size_t v = 0; v < Visions.size(); ++v)
            for (int k = 0; k < Kinds; ++k) mean[v][k] = MeanFace(s, k, Visions[v]);
        for (size_t v = 0; v < Visions.size(); ++v) {
            double closest = 1e9;
            std::string pair;
            for (int a = 0; a < Kinds; ++a)
                for (int b = a + 1; b < Kinds; ++b) {
                    const double d = DeltaE(mean[v][a], mean[v][b]);
                    EXPECT_GE(d, Visions[v].leastDeltaE)
                        << Visions[v].name << ": " << GemKindName(a) << " and " << GemKindName(b);
                    if (d < closest) closest = d, pair = GemKindName(a) + " / " + GemKindName(b);
                }
            std::cout << s.file << " " << Visions[v].name << ": closest pair " << pair
                      << ", delta E " << closest << "\n";
        }
        double gap = 1e9;
        for (int a = 0; a < Kinds; ++a)
            for (int b = a + 1; b < Kinds; ++b) {
                const double d = std::fabs(mean[0][a][0] - mean[0][b][0]);
                EXPECT_GE(d, 8.0) << "lightness of " << GemKindName(a) << " and " << GemKindName(b);
                gap = std::min(gap, d);
            }
        std::cout << s.file << " smallest lightness gap " << gap << "\n";
    }
}

// Each kind's name says the colour it has: the colour word of the name and
// the hue and lightness of the gem's mean face colour must agree.
TEST(GemColours, NamesSayTheColoursTheGemsHave) {
    struct Word {
        const char* word;
        double hueFrom, hueTo; // degrees in the a*b* plane, the range may wrap
        double leastChroma, mostChroma;
    };
    const Word words[] = {{"red", 15, 45, 30, 200},     {"orange", 50, 80, 30, 200},
                          {"yellow", 85, 110, 30, 200}, {"green", 120, 170, 25, 200},
                          {"blue", 260, 300, 30, 200},  {"purple", 300, 335, 30, 200},
                          {"pink", 335, 360, 30, 200},  {"white", 0, 360, 0, 10}};
    const Sheet& s = Sheets()[0];
    for (int k = 0; k < Kinds; ++k) {
        const std::string name = GemKindName(k);
        SCOPED_TRACE(name);
        const std::string colour = name.substr(0, name.find(' '));
        const Word* w = std::find_if(std::begin(words), std::end(words),
                                     [&](const Word& x) { return colour == x.word; });
        ASSERT_NE(w, std::end(words)) << "no known colour word";
        const Vec lab = MeanFace(s, k, Visions[0]);
        const double chroma = std::hypot(lab[1], lab[2]);
        double hue = std::atan2(lab[2], lab[1]) * 180 / 3.14159265358979;
        if (hue < 0) hue += 360;
        EXPECT_GE(chroma, w->leastChroma);
        EXPECT_LE(chroma, w->mostChroma);
        if (w->mostChroma > 10) {
            EXPECT_GE(hue, w->hueFrom);
            EXPECT_LE(hue, w->hueTo);
        } else {
            EXPECT_GT(lab[0], 75) << "a white gem is light";
        }
    }
}

TEST(GemSizes, EvenCoverageClearOfTheEdgeAndNoSliverInTheSpin) {
    for (const Sheet& s : Sheets()) {
        SCOPED_TRACE(s.file);
        double smallest = 1, largest = 0;
        int nearest = s.Frame();
        double thinnest = 1;
        for (int k = 0; k < Kinds; ++k) {
            SCOPED_TRACE(GemKindName(k));
            const Outline rest = OutlineOf(s, k, 0);
            EXPECT_GE(rest.coverage, 0.36);
            EXPECT_LE(rest.coverage, 0.58);
            smallest = std::min(smallest, rest.coverage);
            largest = std::max(largest, rest.coverage);
            for (int f = 0; f < SpinFrames; ++f) {
                SCOPED_TRACE("frame " + std::to_string(f));
                const Outline o = OutlineOf(s, k, f);
                EXPECT_GE(o.margin, 3 * s.scale);
                nearest = std::min(nearest, o.margin);
                // Seen edge-on, the gem is still a body of its own shape.
                EXPECT_GE(o.width, rest.width / 4.0);
                EXPECT_GE(o.meanWidth, rest.meanWidth / 4.0);
                thinnest = std::min(thinnest, o.meanWidth / rest.meanWidth);
            }
        }
        EXPECT_LE(largest - smallest, 0.16);
        std::cout << s.file << ": coverage " << 100 * smallest << " to " << 100 * largest
                  << " %, nearest the edge " << nearest << " px, thinnest spin frame "
                  << 100 * thinnest << " % of the mean width at rest\n";
    }
}

// A page for a person to look at: every kind at rest and an eighth turned,
// as each of the four visions sees it, a row each, on the board's dark
// ground, from the sheet for twice the density.
TEST(GemColours, WritesTheColourVisionSheet) {
    int argc = 1;
    char name[] = "tools_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv); // for the labels' font
    const Sheet& s = Sheets()[1];
    const int frame = s.Frame(), label = 20, left = 110;
    QImage page(left + 2 * Kinds * frame, 4 * (frame + label), QImage::Format_RGB32);
    page.fill(qRgb(30, 32, 48));
    for (size_t v = 0; v < Visions.size(); ++v) {
        const int top = static_cast<int>(v) * (frame + label) + label;
        for (int k = 0; k < Kinds; ++k)
            for (int turn = 0; turn < 2; ++turn)
                for (int y = 0; y < frame; ++y)
                    for (int x = 0; x < frame; ++x) {
                        const Rgb& p = s.At(k, turn * 2, x, y);
                        if (p.IsKey()) continue;
                        const Vec lin =
                            Times(Visions[v].m, {Linear(p.r), Linear(p.g), Linear(p.b)});
                        auto byte = [](double c) {
                            return static_cast<int>(std::lround(255 * Encoded(c)));
                        };
                        page.setPixel(left + (2 * k + turn) * frame + x, top + y,
                                      qRgb(byte(lin[0]), byte(lin[1]), byte(lin[2])));
                    }
    }
    QPainter painter(&page);
    painter.setPen(Qt::white);
    for (size_t v = 0; v < Visions.size(); ++v)
        painter.drawText(8, static_cast<int>(v) * (frame + label) + label + frame / 2,
                         Visions[v].name);
    for (int k = 0; k < Kinds; ++k)
        painter.drawText(left + 2 * k * frame + 4, 14, QString::fromStdString(GemKindName(k)));
    painter.end();
    ASSERT_TRUE(page.save(QString::fromStdString(SPARKFALL_VISION_SHEET)));
    EXPECT_EQ(QImage(QString::fromStdString(SPARKFALL_VISION_SHEET)).size(), page.size());
}
