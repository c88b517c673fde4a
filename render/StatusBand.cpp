#include "StatusBand.h"

#include "BackBuffer.h"
#include "GameState.h"
#include "StatusBandLayout.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr uint32_t TextColour = 0x00f000;   // (0, 240, 0)
constexpr uint32_t ShadowColour = 0xc80000; // (200, 0, 0)
constexpr uint32_t BarColour = 0xc80000;

constexpr int32_t GaugeTravel = GaugeRight - GaugeLeft;

std::string MainFontFamily = GameFontFamily;
double MainFontSize = GameFontPoints;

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
    back.SetFont(MainFontFamily, MainFontSize);
    back.DrawText(x, y, text);
}

void DrawStatus() {
    const std::string scoreText = "Score: " + ScoreToText(G.Score);
    const std::string levelText = "Level: " + std::to_string(G.Level);
    const TextExtent size = MeasureText(scoreText);
    const int32_t x = (512 - size.Width) / 2;
    const int32_t y = 576 - size.Height - 5;
    DrawTextAt(x + 50, y + 2, scoreText, ShadowColour);
    DrawTextAt(x + 50, y, scoreText, TextColour);
    DrawTextAt(1, y + 2, levelText, ShadowColour);
    DrawTextAt(1, y, levelText, TextColour);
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
    back.DrawBox(GaugeLeft, GaugeTop, GaugeLeft + length, GaugeBottom);
    back.DrawLine(GaugeLeft, GaugeTop, GaugeRight, GaugeTop);
    back.DrawLine(GaugeLeft, GaugeBottom, GaugeRight, GaugeBottom);
    back.DrawLine(GaugeRight, GaugeTop, GaugeRight, GaugeBottom);
    back.DrawLine(GaugeLeft, GaugeTop, GaugeLeft, GaugeBottom);
}
