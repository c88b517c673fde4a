// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Frames composed at the screen's density, from the game's own pictures:
// the same board at every density, the twice-density pictures copied pixel
// for pixel at 2, and scaled down from them (not up from the ordinary ones)
// in between.
#include "core/BoardSetup.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/ProgramFolder.h"
#include "render/BackBuffer.h"
#include "render/BoardDrawing.h"
#include "render/Density.h"
#include "render/StatusBand.h"
#include "tests/support/ScriptedServices.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::string ProgramDir() {
    const char* dir = std::getenv("SPARKFALL_PROGRAM_DIR");
    return dir ? dir : "";
}

QImage Picture(const std::string& name) {
    return QImage(QString::fromStdString(ProgramDir() + "/images/" + name))
        .convertToFormat(QImage::Format_RGB32);
}

struct DensityTest : ::testing::Test {
    ScriptedWorld world;

    void SetUp() override {
        ASSERT_FALSE(ProgramDir().empty());
        SetProgramFolder(ProgramDir());
    }
    void TearDown() override {
        ReleaseDrawing();
        SetDrawingDensity(1.0);
    }

    // A board dealt from a seed, every gem at rest in its cell, drawn.
    void DealAndDraw(uint32_t seed) {
        world.random.state = seed;
        TG.GameMode = ModeNormal;
        NewGameReset();
        NewBoard();
        for (Gem& g : TG.Gems) {
            g.XPos = static_cast<int16_t>(64 * g.XCoord);
            g.YPos = static_cast<int16_t>(64 * g.YCoord);
            g.RotFrame = 0;
        }
        DrawBackground();
        DrawBoard();
    }
    static uint32_t At(int x, int y) { return BackBufferSurface()->PixelRgb(x, y); }

    // The cell (x, y) of the back buffer, `size` device pixels square.
    static QImage Cell(int x, int y, int size) {
        QImage cell(size, size, QImage::Format_RGB32);
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
                cell.setPixel(i, j, 0xff000000u | At(size * x + i, size * y + j));
        return cell;
    }
    // A gem of `kind` at rest on the board's cell (x, y), from the pictures
    // of one density (`size` device pixels to a cell), black keyed out.
    static QImage GemOnBoard(const QImage& sheet, const QImage& board, int kind, int x, int y,
                             int size) {
        QImage cell = board.copy(size * x, size * y, size, size);
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                const QRgb p = sheet.pixel(i, size * kind + j);
                if (p & 0xffffffu) cell.setPixel(i, j, p);
            }
        return cell;
    }
    static double MeanDifference(const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                       std::abs(qBlue(p) - qBlue(q));
            }
        return sum / (3.0 * a.width() * a.height());
    }
    // The kind whose gem the drawn cell shows: the nearest of the kinds
    // drawn from the given pictures.
    static int KindShown(const QImage& drawn, const QImage& sheet, const QImage& board, int x,
                         int y, int size) {
        int best = -1;
        double nearest = 1e9;
        for (int kind = 0; kind < 8; ++kind) {
            const double d = MeanDifference(drawn, GemOnBoard(sheet, board, kind, x, y, size));
            if (d < nearest) nearest = d, best = kind;
        }
        return best;
    }
};

TEST_F(DensityTest, TheSameSeedDealsAndDrawsTheSameBoardAtEveryDensity) {
    const QImage sheet = Picture("gemsheet1024x512@2x.bmp"), board = Picture("Board@2x.bmp");
    std::vector<std::vector<int>> seen;
    for (double density : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(density);
        SetDrawingDensity(density);
        StartReadingPictures();
        SetUpDrawing();
        DealAndDraw(4242);
        const int size = 64 * density;
        ASSERT_EQ(BackBufferSurface()->Width(), 8 * size);
        ASSERT_EQ(BackBufferSurface()->Height(), 9 * size);
        const QImage s =
            sheet.scaled(16 * size, 8 * size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b =
            board.scaled(8 * size, 9 * size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::vector<int> kinds;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int shown = KindShown(Cell(x, y, size), s, b, x, y, size);
                EXPECT_EQ(shown, G.Board[x][y].GemType) << "cell " << x << "," << y;
                kinds.push_back(shown);
            }
        seen.push_back(kinds);
        ReleaseDrawing();
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

// Drawn first at the ordinary density, then the screen doubles: the frame
// drawn again is the twice-density sheet over the twice-density board,
// pixel for pixel.
TEST_F(DensityTest, AtTwiceEveryCellAtRestIsTheTwiceDensitySheet) {
    SetUpDrawing();
    DealAndDraw(777);
    EXPECT_EQ(BackBufferSurface()->Width(), 512);
    EXPECT_TRUE(SetDrawingDensity(2.0));
    EXPECT_FALSE(SetDrawingDensity(2.0));
    DrawBackground();
    DrawBoard();
    ASSERT_EQ(BackBufferSurface()->Width(), 1024);
    const QImage sheet = Picture("gemsheet1024x512@2x.bmp"), board = Picture("Board@2x.bmp");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QImage expected = GemOnBoard(sheet, board, G.Board[x][y].GemType, x, y, 128);
            const QImage drawn = Cell(x, y, 128);
            for (int j = 0; j < 128; ++j)
                for (int i = 0; i < 128; ++i)
                    ASSERT_EQ(drawn.pixel(i, j), expected.pixel(i, j))
                        << "cell " << x << "," << y << " at " << i << "," << j;
        }
    // The band's texts at the density's size, smoothed.
    TG.Score = 4350;
    DrawStatus();
    int ink = 0, edge = 0;
    for (int py = 2 * 534; py < 1152; ++py)
        for (int px = 0; px < 1024; ++px) {
            const uint32_t p = At(px, py);
            ink += p == 0x00f000;
            edge += (p & 0x00ff00) > 0x004000 && p != 0x00f000 && (p & 0xff0000) < 0x400000;
        }
    EXPECT_GT(ink, 4 * 200);
    EXPECT_GT(edge, 100);
}

// At 1.5 every cell is the twice-density picture scaled down smoothly, far
// closer to it than to the ordinary picture scaled up.
TEST_F(DensityTest, AtOneAndAHalfTheCellsAreTheTwiceDensityPicturesScaledDown) {
    SetDrawingDensity(1.5);
    StartReadingPictures();
    SetUpDrawing();
    DealAndDraw(31337);
    ASSERT_EQ(BackBufferSurface()->Width(), 768);
    const QImage sheet2 = Picture("gemsheet1024x512@2x.bmp"), board2 = Picture("Board@2x.bmp");
    const QImage sheet1 = Picture("gemsheet1024x512.bmp"), board1 = Picture("Board.bmp");
    double fromTwice = 0, fromOrdinary = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int kind = G.Board[x][y].GemType;
            const QImage drawn = Cell(x, y, 96);
            const QImage down =
                GemOnBoard(sheet2, board2, kind, x, y, 128)
                    .scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage up = GemOnBoard(sheet1, board1, kind, x, y, 64)
                                  .scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            fromTwice += MeanDifference(drawn, down) / 64;
            fromOrdinary += MeanDifference(drawn, up) / 64;
            EXPECT_LT(MeanDifference(drawn, down), 3.0) << "cell " << x << "," << y;
        }
    EXPECT_LT(2 * fromTwice, fromOrdinary);
}

} // namespace
