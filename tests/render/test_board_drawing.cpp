// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Frame.h"
#include "core/WritableGame.h"
#include "render/BoardDrawing.h"
#include "tests/render/DrawingFixtures.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// Draws into the 512 x 576 back buffer and compares its pixels with the colours encoded in the
// fixture's pictures, so that a wrong source pixel, cut or drawing order shows up as a wrong
// colour. The tests write gem positions and selection state straight into the shared TG, draw the
// background first and then targets or gems over it, and read the result through At. FramePixel
// and the fixture's colour functions give the expected values, and a colour of 0 from a gem or
// target means that what lies beneath must show.
struct BoardDrawing : DrawingWorld {
    void SetUp() override {
        DrawingWorld::SetUp();
        // Has to follow the base SetUp, which sets the program folder and writes the pictures.
        // WritePictures is virtual, so a derived fixture's own picture is in place by now as well.
        SetUpDrawing();
        ASSERT_TRUE(messages.empty());
    }

    // Compares the whole back buffer with expected(x, y); reports the first
    // few differences.
    ::testing::AssertionResult BufferIs(const std::function<uint32_t(int, int)>& expected) {
        // Counts all differing pixels, while the test on ++wrong below lets only the first five
        // into the message.
        int wrong = 0;
        std::string where;
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 512; ++x)
                if (At(x, y) != expected(x, y) && ++wrong <= 5)
                    where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ, e.g." << where;
    }
};

// Colour of gem g's frame at back-buffer pixel (x, y), 0 where transparent.
uint32_t FramePixel(const Gem& g, int x, int y) {
    // Valid only for a pixel inside the gem's 64 x 64 square; outside it the sum runs into a
    // neighbouring frame. A gem at (64, 540) with rotation 2 and type 3 maps pixel (80, 540) to
    // sheet pixel (144, 192).
    return SheetColour(64 * g.RotFrame + x - g.XPos, g.SourceTop + y - g.YPos);
}

// SourceTop is set together with GemType because it is the type's row in the sheet: type 3 starts
// at 192. The 1024 x 512 sheet holds rotations 0 to 15 and types 0 to 7.
void Place(Gem& g, int x, int y, int rot = 0, int type = 0) {
    g.XPos = static_cast<int16_t>(x);
    g.YPos = static_cast<int16_t>(y);
    g.RotFrame = static_cast<int16_t>(rot);
    g.GemType = static_cast<int16_t>(type);
    g.SourceTop = static_cast<int16_t>(64 * type);
}

TEST_F(BoardDrawing, GemsAreCutAtEveryEdge) {
    struct Case {
        int x, y, rot, type;
        // Right and Bottom are exclusive. A gem at y = -20 covers rows -20 to 43, so its visible
        // part is 0 to 44; an empty rectangle means the board alone must show.
        platform::Rect visible;
    } cases[] = {
        {0, -20, 0, 0, {0, 0, 64, 44}},         // dropping in: lower 44 rows at the top
        {64, -63, 1, 2, {64, 0, 128, 1}},       // only its last row
        {64, -64, 0, 0, {}},                    // wholly above
        {64, -500, 0, 0, {}},                   //
        {64, 540, 2, 3, {64, 540, 128, 576}},   // top 36 rows at the bottom
        {64, 576, 0, 0, {}},                    // wholly below
        {480, 64, 4, 1, {480, 64, 512, 128}},   // left 32 columns at the right
        {512, 64, 0, 0, {}},                    // wholly right
        {-10, 64, 5, 6, {0, 64, 54, 128}},      // cut on the left
        {-64, 64, 0, 0, {}},                    // wholly left
        {-10, -20, 6, 4, {0, 0, 54, 44}},       // a corner
        {500, 560, 7, 5, {500, 560, 512, 576}}, // the opposite corner
        {100, 100, 15, 7, {100, 100, 164, 164}} // last frame of the sheet
    };
    for (const Case& c : cases) {
        // Rebuilds the gems and moves them out of sight, so that gem 27 is the only one that can
        // change the picture.
        ParkAllGems();
        Gem& g = TG.Gems[27];
        Place(g, c.x, c.y, c.rot, c.type);
        DrawBackground();
        DrawBoard();
        EXPECT_TRUE(BufferIs([&](int x, int y) {
            const platform::Rect& v = c.visible;
            // Inside the visible part a transparent frame pixel still falls through to the board's
            // colour.
            if (x >= v.Left && x < v.Right && y >= v.Top && y < v.Bottom)
                if (const uint32_t p = FramePixel(g, x, y)) return p;
            return BoardColour(x, y);
        })) << "gem at "
            << c.x << "," << c.y;
    }
}

TEST_F(BoardDrawing, ShrinkingGemsScaleIntoTheirInsetSquare) {
    // The drawn side is 64 - 2 * s: 64, 56 and 8 pixels, then 0 and -16, where nothing may be
    // drawn.
    for (int s : {0, 4, 28, 32, 40}) {
        ParkAllGems();
        Gem& g = TG.Gems[27];
        Place(g, 128, 128, 3, 2);
        g.ShrinkStep = static_cast<int16_t>(s);
        DrawBackground();
        DrawBoardShrinking();
        const int n = 64 - 2 * s; // side of the drawn square
        int drawn = 0;
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 512; ++x) {
                // Position within the drawn square, which starts s pixels in from the gem's own
                // corner on both axes.
                const int i = x - 128 - s, j = y - 128 - s;
                if (n <= 0 || i < 0 || j < 0 || i >= n || j >= n) {
                    ASSERT_EQ(At(x, y), BoardColour(x, y)) << "S " << s << " at " << x << "," << y;
                    continue;
                }
                // The frame columns and rows this pixel covers.
                const int x0 = i * 64 / n, x1 = ((i + 1) * 64 + n - 1) / n - 1;
                // The start is rounded down and the end up, so partly covered rows count. With n =
                // 56, j = 10 covers rows 11 to 12; with n = 8, j = 1 covers rows 8 to 15.
                const int y0 = j * 64 / n, y1 = ((j + 1) * 64 + n - 1) / n - 1;
                bool anyHole = false, anyGem = false;
                // The conditional picks which flag to set, so both end up true when the covered
                // area mixes holes and gem.
                for (int fy = y0; fy <= y1; ++fy)
                    for (int fx = x0; fx <= x1; ++fx) (SheetHole(fx, fy) ? anyHole : anyGem) = true;
                const auto source = DecodeSheet(At(x, y));
                // Black and board colours both fail to decode as sheet pixels. Seeing the board is
                // accepted only if the covered area has a hole, since the scaling may pick any
                // pixel in it.
                if (!source) {
                    ASSERT_TRUE(anyHole && At(x, y) == BoardColour(x, y)) << x << "," << y;
                    continue;
                }
                ++drawn;
                ASSERT_TRUE(anyGem);
                // Takes off the frame's origin, rotation 3 across and type 2 down, to get frame
                // coordinates.
                const int fx = source->first - 64 * 3, fy = source->second - 64 * 2;
                ASSERT_TRUE(fx >= x0 && fx <= x1 && fy >= y0 && fy <= y1)
                    << "S " << s << ": pixel " << i << "," << j << " shows frame pixel " << fx
                    << "," << fy;
            }
        // Guards against a square that is mostly left out. With n = 8, 12 of the 64 pixels fall on
        // holes, so 52 are drawn and more than 32 are asked for.
        if (n > 0) {
            EXPECT_GT(drawn, n * n / 2) << "S " << s;
        }
    }
}

TEST_F(BoardDrawing, EightPixelShrinkShowsOnePixelPerBlock) {
    ParkAllGems();
    Gem& g = TG.Gems[27];
    Place(g, 128, 128, 3, 2);
    // Leaves a square of 8 pixels starting at 128 + 28 = 156, so one drawn pixel stands for one 8
    // x 8 block of the frame.
    g.ShrinkStep = 28;
    DrawBackground();
    DrawBoardShrinking();
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const uint32_t p = At(156 + i, 156 + j);
            if ((i + j) % 5 == 0) {
                EXPECT_EQ(p, BoardColour(156 + i, 156 + j)) << i << "," << j;
            } else {
                const auto source = DecodeSheet(p);
                ASSERT_TRUE(source) << i << "," << j;
                // 192 is the left edge of rotation 3. Dividing by 8 leaves the block number, so
                // any pixel of the right block passes.
                EXPECT_EQ((source->first - 192) / 8, i);
                EXPECT_EQ((source->second - 128) / 8, j);
            }
        }
}

TEST_F(BoardDrawing, LaterCellsAreDrawnOnTop) {
    struct Case {
        int moved, dx, dy; // gem of cell `moved` shifted by (dx, dy)
        int top, bottom;   // cells whose gems then overlap, top one first
    } cases[] = {
        {8 * 3 + 2, 32, 0, 8 * 3 + 3, 8 * 3 + 2},  // moves right under its neighbour
        {8 * 3 + 3, -32, 0, 8 * 3 + 3, 8 * 3 + 2}, // moves left over it
        {8 * 4 + 3, 0, -40, 8 * 4 + 3, 8 * 3 + 3}, // a lower row moves up over it
        {8 * 2 + 3, 0, 40, 8 * 3 + 3, 8 * 2 + 3},  // a higher row moves down under it
    };
    for (const Case& c : cases) {
        ParkAllGems();
        // Rotation and type depend on the cell, so the two gems use different frames and their
        // colours tell them apart: cell 27 gets rotation 11 and type 3, cell 26 rotation 10 and
        // type 2.
        for (int i : {c.top, c.bottom})
            Place(TG.Gems[i], 64 * (i % 8), 64 * (i / 8), i % 16, i % 8);
        Gem& moved = TG.Gems[c.moved];
        Place(moved, moved.XPos + c.dx, moved.YPos + c.dy, moved.RotFrame, moved.GemType);
        DrawBackground();
        DrawBoard();
        const Gem& top = TG.Gems[c.top];
        const Gem& bottom = TG.Gems[c.bottom];
        int checked = 0;
        // Walks the intersection of the two squares. In the first case gem 26 moves from x = 128
        // to 160 while gem 27 stays at 192, leaving columns 192 to 223.
        for (int y = std::max(top.YPos, bottom.YPos); y < std::min(top.YPos, bottom.YPos) + 64; ++y)
            for (int x = std::max(top.XPos, bottom.XPos); x < std::min(top.XPos, bottom.XPos) + 64;
                 ++x) {
                const uint32_t t = FramePixel(top, x, y), b = FramePixel(bottom, x, y);
                const uint32_t expected = t ? t : (b ? b : BoardColour(x, y));
                ASSERT_EQ(At(x, y), expected)
                    << "case moved " << c.moved << " at " << x << "," << y;
                // Only pixels where both gems have a colour can prove the order, so the check
                // after the loops demands more than 100 of them.
                if (t && b) ++checked;
            }
        EXPECT_GT(checked, 100);
    }
}

TEST_F(BoardDrawing, BoardPictureBlackIsDrawnBlack) {
    // This colour occurs nowhere in the board picture, so it would remain in the top-left corner
    // if black were skipped as transparent.
    Back().SetForeColor(0x123456);
    Back().SetFillColor(0x123456);
    Back().DrawBox(0, 0, 512, 576);
    DrawBackground();
    EXPECT_EQ(At(0, 0), 0u);
    EXPECT_EQ(At(7, 7), 0u);
    EXPECT_TRUE(BufferIs(BoardColour));
}

TEST_F(BoardDrawing, TargetFramesFollowTheTickSequence) {
    ParkAllGems();
    TG.GameState = PlayState::Selected;
    TG.FirstGem = 9;
    Place(TG.Gems[9], 64, 64);
    // The counter moves before the drawing, so frame 0 shows for only two draws at first; the
    // third call goes on to frame 1. After 18 calls the six frames have gone round, and frame 0
    // then lasts its full three draws.
    const int expected[20] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 0, 0, 0};
    for (int frame = 0; frame < 20; ++frame) {
        DrawBackground();
        AdvanceTarget(); // as the frame does for each target it shows
        DrawTarget(TG.FirstGem);
        // This is pixel (1, 1) of the target frame, clear of the black middle that could not be
        // decoded.
        EXPECT_EQ(DecodeTargetFrame(At(65, 65)), expected[frame]) << "frame " << frame;
        if (frame == 0) {
            EXPECT_TRUE(BufferIs([](int x, int y) {
                if (x >= 64 && x < 128 && y >= 64 && y < 128)
                    if (const uint32_t p = TargetColour(x - 64, y - 64)) return p;
                return BoardColour(x, y);
            }));
        }
    }
}

TEST_F(BoardDrawing, SwappingGemsBothCarryFrameZero) {
    ParkAllGems();
    TG.GameState = PlayState::Swapping;
    TG.FirstGem = 9;
    TG.SecondGem = 10;
    for (int frame = 0; frame < 3; ++frame) {
        // The gems close in by 4 pixels each per frame. At frame 2 they stand at 72 and 120, so
        // the targets overlap in columns 120 to 135.
        Place(TG.Gems[9], 64 + 4 * frame, 64);
        Place(TG.Gems[10], 128 - 4 * frame, 64);
        DrawBackground();
        AdvanceTarget();
        DrawTarget(TG.FirstGem);
        AdvanceTarget();
        DrawTarget(TG.SecondGem);
        // The second target covers the first where they overlap.
        EXPECT_EQ(At(64 + 4 * frame + 1, 65), TargetColour(1, 1));
        // At frame 2 this is column 121, where the first target would show its own column 49.
        // Finding column 1 proves that the second target lies on top, and still with frame 0
        // although the counter has moved on.
        EXPECT_EQ(At(128 - 4 * frame + 1, 65), TargetColour(1, 1));
        EXPECT_EQ(At(128 - 4 * frame + 63, 127), TargetColour(63, 63));
    }
    // Two calls a frame: the counters went round twice as fast.
    EXPECT_EQ(TG.TargetFrame, 2);
    // Three frames with two calls each make six steps, two full rounds of three ticks.
    EXPECT_EQ(TG.TargetTick, 0);
}

TEST_F(BoardDrawing, TargetLiesUnderTheGem) {
    BuildBoard({"01234567", "12345670", "23456701", "34567012", "45670123", "56701234", "67012345",
                "70123456"});
    TG.GameState = PlayState::Selected;
    TG.FirstGem = 9;
    const Gem& g = TG.Gems[9];
    DrawBackground();
    // Drawn before the gems so that they cover it, and without AdvanceTarget, so the picture
    // expected below is frame 0.
    DrawTarget(TG.FirstGem);
    DrawBoard();
    int targetShows = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t gem = FramePixel(g, g.XPos + x, g.YPos + y);
            const uint32_t target = TargetColour(x, y);
            const uint32_t expected =
                gem ? gem : (target ? target : BoardColour(g.XPos + x, g.YPos + y));
            ASSERT_EQ(At(g.XPos + x, g.YPos + y), expected) << x << "," << y;
            // Counts the places where the target shows through a hole in the gem; without enough
            // of them the order of the layers would not have been tested.
            targetShows += !gem && target;
        }
    EXPECT_GT(targetShows, 100);
}

TEST_F(BoardDrawing, TargetOnAGemNumberOutOfRangeThrows) {
    ParkAllGems();
    TG.GameState = PlayState::Selected;
    // The board's 64 gems are numbered 0 to 63, so 64 and -1 are the nearest numbers outside on
    // either side.
    EXPECT_THROW(DrawTarget(64), std::runtime_error);
    EXPECT_THROW(DrawTarget(-1), std::runtime_error);
}

struct WideBoard : BoardDrawing {
    void WritePictures() override {
        // Writes all three pictures first; the board is then overwritten with one of another size,
        // still before SetUpDrawing runs.
        DrawingWorld::WritePictures();
        SaveBmp(MakePicture(640, 480, BoardColour), TG.BoardPath);
    }
};

TEST_F(WideBoard, IsStretchedOverTheWholeBackBuffer) {
    // The rectangle follows the picture's size, not that of the back buffer.
    EXPECT_EQ(BoardRect.Right, 640);
    EXPECT_EQ(BoardRect.Bottom, 480);
    DrawBackground();
    for (int y = 0; y < 576; ++y)
        for (int x = 0; x < 512; ++x) {
            // The board pixels this back-buffer pixel covers.
            const int x0 = x * 640 / 512, x1 = ((x + 1) * 640 + 511) / 512 - 1;
            // Rounded outwards as for the shrinking gems: x = 1 covers board columns 1 to 2, and y
            // = 1 covers rows 0 to 1.
            const int y0 = y * 480 / 576, y1 = ((y + 1) * 480 + 575) / 576 - 1;
            const uint32_t p = At(x, y);
            const auto source = DecodeBoard(p);
            // Black carries no position, so it is accepted only where the covered area reaches
            // into the picture's black 8 x 8 corner.
            if (!source) {
                ASSERT_TRUE(p == 0 && x0 < 8 && y0 < 8) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(source->first >= x0 && source->first <= x1 && source->second >= y0 &&
                        source->second <= y1)
                << x << "," << y << " shows " << source->first << "," << source->second;
        }
    // Stricter than the loop, which would also accept column 638 here: the last pixel must show
    // the picture's very last one.
    EXPECT_EQ(DecodeBoard(At(511, 575)), std::make_pair(639, 479));
}

} // namespace
