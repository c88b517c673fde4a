// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "render/StatusBand.h"

#include "core/GameState.h"
#include "platform/Translate.h"
#include "render/BackBuffer.h"
#include "render/Density.h"
#include "render/layout/StatusBandLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr uint32_t TextColour = 0x00f000;   // (0, 240, 0)
constexpr uint32_t ShadowColour = 0xc80000; // (200, 0, 0)
constexpr uint32_t BarColour = 0xc80000;

constexpr int32_t GaugeTravel = GaugeRight - GaugeLeft;

std::string MainFontFamily = GameFontFamily;
double MainFontSize = GameFontPoints;
uint32_t ForeColour = 0; // the back buffer's, as the last text left it

// A line of the gauge's frame, both end points drawn: at an ordinary density
// the line itself, at a finer one the device pixels of the picture pixels
// it covers, in the fore colour.
void FrameLine(ListedPicture& back, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (DrawingDensity() == 1.0) return back.DrawLine(x1, y1, x2, y2);
    back.SetFillColor(ForeColour);
    back.DrawBox(ToDevice(std::min(x1, x2)), ToDevice(std::min(y1, y2)),
                 ToDevice(int64_t{std::max(x1, x2)} + 1), ToDevice(int64_t{std::max(y1, y2)} + 1));
}

// The box covering x1..x2-1 by y1..y2-1: its outline a picture pixel wide in
// the fore colour, the inside in the fill colour. At a finer density the
// outline is drawn as four boxes of the fore colour over the filled box.
void DrawBarBox(ListedPicture& back, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (DrawingDensity() == 1.0) return back.DrawBox(x1, y1, x2, y2);
    if (x2 <= x1 || y2 <= y1) return;
    back.DrawBox(ToDevice(x1), ToDevice(y1), ToDevice(x2), ToDevice(y2));
    FrameLine(back, x1, y1, x2 - 1, y1);
    FrameLine(back, x1, y2 - 1, x2 - 1, y2 - 1);
    FrameLine(back, x1, y1, x1, y2 - 1);
    FrameLine(back, x2 - 1, y1, x2 - 1, y2 - 1);
}

} // namespace

void SetMainFont(const std::string& family, double pointSize) {
    MainFontFamily = family;
    MainFontSize = pointSize;
}

TextExtent MeasureText(const std::string& text) {
    const platform::TextSize size = platform::MeasureText(MainFontFamily, MainFontSize, text);
    return {size.Width, size.Height};
}

void DrawTextAt(int32_t x, int32_t y, const std::string& text, uint32_t rgb) {
    ListedPicture& back = RequireBackBuffer();
    back.SetFontTransparency(true);
    back.SetForeColor(rgb);
    ForeColour = rgb;
    // The same font at the density's size: sharper, in the same place.
    back.SetFont(MainFontFamily, MainFontSize * DrawingDensity());
    back.DrawText(ToDevice(x), ToDevice(y), text);
}

std::vector<PlacedText> StatusTexts() {
    //: The score under the board; %1 is the score.
    const std::string scoreText =
        platform::Fill(platform::Translate("StatusBand", "Score: %1"), {ScoreToText(G.Score)});
    //: The level under the board; %1 is the level.
    const std::string levelText =
        platform::Fill(platform::Translate("StatusBand", "Level: %1"), {std::to_string(G.Level)});
    const TextExtent size = MeasureText(scoreText);
    const int32_t x = (PictureWidth - size.Width) / 2;
    const int32_t y = PictureHeight - size.Height - 5;
    // Both on the score's line; the score centred, then 50 px to the right.
    return {{x + 50, y, size, scoreText}, {1, y, MeasureText(levelText), levelText}};
}

void DrawStatus() {
    for (const PlacedText& text : StatusTexts()) {
        DrawTextAt(text.X, text.Y + 2, text.Text, ShadowColour);
        DrawTextAt(text.X, text.Y, text.Text, TextColour);
    }
    DrawTimeBar();
}

int32_t TimeBarLength(float clock, float clockMax) {
    // The quotient is a single-precision value; the product of two floats is
    // exact in double and is then rounded, halves to even.
    const float perSecond = static_cast<float>(GaugeTravel) / clockMax;
    const double length = std::nearbyint(static_cast<double>(clock) * perSecond);
    // A clock without a maximum (never set) shows no gauge; anything far
    // outside the frame is clipped by the box anyway.
    if (!std::isfinite(length)) return 0;
    return static_cast<int32_t>(std::fmax(-1e6, std::fmin(length, 1e6)));
}

void DrawTimeBar() {
    ListedPicture& back = RequireBackBuffer();
    const int32_t length = TimeBarLength(G.Clock, G.ClockMax);
    back.SetFillColor(BarColour);
    DrawBarBox(back, GaugeLeft, GaugeTop, GaugeLeft + length, GaugeBottom);
    FrameLine(back, GaugeLeft, GaugeTop, GaugeRight, GaugeTop);
    FrameLine(back, GaugeLeft, GaugeBottom, GaugeRight, GaugeBottom);
    FrameLine(back, GaugeRight, GaugeTop, GaugeRight, GaugeBottom);
    FrameLine(back, GaugeLeft, GaugeTop, GaugeLeft, GaugeBottom);
}
