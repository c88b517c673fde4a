// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/WritableGame.h"
#include "render/StatusBand.h"
#include "tests/render/DrawingFixtures.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Checks the status band pixel by pixel: its texts against the same texts drawn by Qt, their
// places against the measured sizes, and the gauge against the length worked out from the clock.
// The fixture fixes font, score, level and clock; a test then changes the game's values, draws the
// background and the band, and reads the back buffer. DrawBackground has to come before each
// DrawStatus, or the texts and gauge of the round before would still be there. The last two tests
// call the length and score conversions directly.
constexpr uint32_t Green = 0x00f000;
constexpr uint32_t Red = 0xc80000;

struct StatusBand : DrawingWorld {
    void SetUp() override {
        DrawingWorld::SetUp();
        SetUpDrawing();
        ASSERT_TRUE(messages.empty());
        SetMainFont("Arial", 26);
        TG.Score = 0;
        // The tests spell out "Level: 1", so they depend on this value.
        TG.Level = 1;
        TG.Clock = TG.ClockMax = 50;
    }

    // Horizontal extent of the green pixels of rows y0..y1 within x0..x1;
    // {-1, -1} when there are none.
    std::pair<int, int> GreenColumns(int x0, int x1, int y0, int y1) {
        // Only the exact green counts, so smoothed edge pixels are passed over and the extent can
        // be a little narrower than the text.
        int left = -1, right = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(x, y) == Green) {
                    if (left < 0 || x < left) left = x;
                    right = std::max(right, x);
                }
        return {left, right};
    }
};

// Below the gauge only the texts are drawn, smoothed: each red shadow two
// pixels below its green text, as Qt draws the same texts on the same ground,
// and the board picture everywhere else.
TEST_F(StatusBand, TextsHaveTheirShadowTwoPixelsBelowAndNothingElseChanges) {
    // This must stay the font that SetMainFont("Arial", 26) gives, here set by its height of 35
    // pixels, or no glyph would match.
    QFont font("Arial");
    font.setPixelSize(35);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(font);
    for (double score : {0.0, 4350.0, 1200000.0}) {
        TG.Score = score;
        DrawBackground();
        DrawStatus();
        const QString scoreText = QString::fromStdString("Score: " + ScoreToText(score));
        const int x = (512 - metrics.horizontalAdvance(scoreText)) / 2;
        // Qt draws from the baseline, so the ascent is added to the top of the text box, which
        // ends 5 pixels above the bottom edge.
        const int y = 576 - metrics.height() - 5 + metrics.ascent();
        QImage expected(512, 576, QImage::Format_RGB32);
        for (int py = 0; py < 576; ++py)
            for (int px = 0; px < 512; ++px)
                expected.setPixel(px, py, 0xff000000u | BoardColour(px, py));
        QPainter painter(&expected);
        painter.setFont(font);
        for (const auto& [at, text] :
             {std::pair{x + 50, scoreText}, std::pair{1, QString("Level: 1")}}) {
            // The shadow goes first, so that the green text covers it where they overlap.
            painter.setPen(QColor::fromRgb(Red));
            painter.drawText(QPoint(at, y + 2), text);
            painter.setPen(QColor::fromRgb(Green));
            painter.drawText(QPoint(at, y), text);
        }
        painter.end();
        int green = 0, red = 0, smoothed = 0;
        for (int py = 532; py < 576; ++py)
            for (int px = 0; px < 512; ++px) {
                const uint32_t p = At(px, py), q = expected.pixel(px, py) & 0xffffffu;
                ASSERT_EQ(p == BoardColour(px, py), q == BoardColour(px, py))
                    << "score " << score << " at " << px << "," << py;
                // Blue, green and red are compared one by one; each may be off by 2, which leaves
                // room for rounding in the blending of edges.
                for (int shift : {0, 8, 16})
                    ASSERT_LE(std::abs(static_cast<int>((p >> shift) & 0xff) -
                                       static_cast<int>((q >> shift) & 0xff)),
                              2)
                        << "score " << score << " at " << px << "," << py;
                green += p == Green;
                red += p == Red;
                smoothed += p != Green && p != Red && p != BoardColour(px, py);
            }
        EXPECT_GT(green, 200);
        EXPECT_GT(red, 50);
        EXPECT_GT(smoothed, 100) << "the texts' edges are not smoothed";
        // Above the gauge nothing is drawn.
        for (int py = 512; py < 521; ++py)
            for (int px = 0; px < 512; ++px) ASSERT_EQ(At(px, py), BoardColour(px, py));
    }
}

TEST_F(StatusBand, ScoreIsCentredFiftyPixelsRightAndLevelAtTheLeft) {
    for (double score : {0.0, 1200000.0}) {
        TG.Score = score;
        DrawBackground();
        DrawStatus();
        const TextExtent size = MeasureText("Score: " + ScoreToText(score));
        // Centring puts the middle at column 256 and the shift of 50 moves it to 306, the value
        // the ink's middle is checked against below.
        const int x = (512 - size.Width) / 2 + 50;
        const int y = 576 - size.Height - 5;
        const TextExtent level = MeasureText("Level: 1");
        // The level text stands at x = 1 on the score's line, the score text
        // inside its measured box.
        const int split = 1 + level.Width;
        // If the two boxes overlapped, ink of one text would be counted for the other.
        ASSERT_LT(split, x);
        const auto levelInk = GreenColumns(0, split - 1, y, 575);
        const auto scoreInk = GreenColumns(split, 511, y, 575);
        // A missing text gives -1 and fails here; the few columns of slack are for the blank or
        // smoothed edge of the first letter.
        EXPECT_GE(levelInk.first, 1);
        EXPECT_LE(levelInk.first, 6);
        EXPECT_LT(levelInk.second, 1 + level.Width);
        EXPECT_GE(scoreInk.first, x);
        EXPECT_LE(scoreInk.first, x + 6);
        EXPECT_LT(scoreInk.second, x + size.Width);
        EXPECT_NEAR((scoreInk.first + scoreInk.second) / 2.0, 306, 5) << "score " << score;
        EXPECT_EQ(GreenColumns(0, 511, 532, y - 1).first, -1) << "ink above the text line";
    }
}

TEST_F(StatusBand, GaugeBoxEndsWhereTheClockSays) {
    struct Case {
        float clock, clockMax;
        int length;
    } cases[] = {{50, 50, 472}, {25, 50, 236}, {0.05f, 50, 0}, {0.1f, 10, 5}, {0, 50, 0}};
    for (const Case& c : cases) {
        TG.Clock = c.clock;
        TG.ClockMax = c.clockMax;
        EXPECT_EQ(TimeBarLength(c.clock, c.clockMax), c.length);
        DrawBackground();
        DrawStatus();
        // A length of 236 gives end 256, so the box's right edge is column 255. The full 472 puts
        // it at 491, just inside the frame's side at 492. For length 0 the edge would be column
        // 19, outside the loop, and only the frame is expected.
        const int end = 20 + c.length; // first column after the box
        for (int x = 20; x <= 492; ++x) {
            // The frame's top and bottom lines.
            ASSERT_EQ(At(x, 521), Green) << x;
            ASSERT_EQ(At(x, 531), Green) << x;
            for (int y = 522; y < 531; ++y) {
                uint32_t expected = BoardColour(x, y);
                if (x == 20 || x == 492 || x == end - 1) {
                    expected = Green; // frame sides and the box's right edge
                } else if (x < end - 1) {
                    // Row 522 is already red because the box's top edge lies on the frame's top
                    // line at 521, as its left edge lies on the frame's side at 20.
                    expected = y == 530 ? Green : Red; // box outline, red inside
                }
                ASSERT_EQ(At(x, y), expected) << "clock " << c.clock << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(At(19, 526), BoardColour(19, 526));
        EXPECT_EQ(At(493, 526), BoardColour(493, 526));
    }
}

TEST(TimeBar, LengthRoundsTheFloatQuotientProductHalvesToEven) {
    // The length is clock / clockMax * 472: 21 / 50 gives 198.24, so 198. A maximum of 472 leaves
    // the clock itself to be rounded, which shows ties going to the even number: 0.5 to 0, 1.5 and
    // 2.5 to 2, 3.5 to 4. Zero over zero and a clock slightly below zero must both give 0.
    struct Case {
        float clock, clockMax;
        int length;
    } cases[] = {
        {50, 50, 472},  {25, 50, 236},   {0.05f, 50, 0}, {0.1f, 10, 5},
        {21, 50, 198},  {0.5f, 472, 0},  {1.5f, 472, 2}, {2.5f, 472, 2},
        {3.5f, 472, 4}, {180, 180, 472}, {0, 0, 0},      {-0.0001f, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeBarLength(c.clock, c.clockMax), c.length) << c.clock << " / " << c.clockMax;
}

TEST(ScoreText, WholeScoresArePlainDigits) {
    // Negative zero loses its sign and a fraction is kept. Fifteen digits are still written out,
    // while 1e15, the next whole number, switches to the exponent form.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {4350, "4350"},
        {1200000, "1200000"},
        {123456789012.0, "123456789012"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(ScoreToText(score), text);
}

} // namespace
