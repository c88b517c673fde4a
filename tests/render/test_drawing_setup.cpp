// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/Frame.h"
#include "core/WritableGame.h"
#include "render/BoardDrawing.h"
#include "tests/render/DrawingFixtures.h"

#include <QFile>

#include <stdexcept>

namespace {

using DrawingSetup = DrawingWorld;

struct RecordingTarget {
    std::vector<platform::Rect> reports;
    void FrameChanged(int x, int y, int w, int h) { reports.push_back({x, y, x + w, y + h}); }
};

bool SameRect(const platform::Rect& a, const platform::Rect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

bool PrimaryEqualsBackBuffer() {
    return WindowPicture()->Image() == BackBufferSurface()->Image();
}

TEST_F(DrawingSetup, AllPicturesLoadKeyedAndSized) {
    EXPECT_EQ(SetUpDrawing(), "");
    const DrawingObjects d = CurrentDrawingObjects();
    ASSERT_TRUE(d.WindowPicture && d.BackBuffer && d.BoardSurface && d.GemSheetSurface &&
                d.TargetSurface);
    EXPECT_TRUE(d.BoardSurface->HasColorKey());
    EXPECT_TRUE(d.GemSheetSurface->HasColorKey());
    EXPECT_TRUE(d.TargetSurface->HasColorKey());
    EXPECT_EQ(d.BackBuffer->Image().format(), QImage::Format_RGB32) << "the back buffer has no key";
    EXPECT_TRUE(SameRect(BackBufferRect, {0, 0, 512, 576}));
    EXPECT_TRUE(SameRect(BoardRect, {0, 0, 512, 576}));
}

// The same with the pictures read ahead while the window is shown: the
// reader's error is the one SetUpDrawing gives back. The drawing layer shows
// no message itself.
TEST_F(DrawingSetup, MissingPictureIsReportedAndSkipsTheRest) {
    struct Case {
        std::string* path;
        bool board, sheet;
    } cases[] = {{&TG.BoardPath, false, false},
                 {&TG.GemSheetPath, true, false},
                 {&TG.TargetPath, true, true}};
    for (const bool readAhead : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(readAhead ? "read ahead" : "read by SetUpDrawing");
            ReleaseDrawing();
            messages.clear();
            WritePictures();
            ASSERT_TRUE(QFile::remove(QString::fromStdString(*c.path)));
            if (readAhead) StartReadingPictures();
            const std::string failed = SetUpDrawing();
            EXPECT_NE(failed.find(*c.path), std::string::npos) << failed;
            EXPECT_TRUE(messages.empty());

            const DrawingObjects d = CurrentDrawingObjects();
            EXPECT_TRUE(d.WindowPicture && d.BackBuffer);
            EXPECT_EQ(d.BoardSurface != nullptr, c.board);
            EXPECT_EQ(d.GemSheetSurface != nullptr, c.sheet);
            EXPECT_EQ(d.TargetSurface, nullptr);
            // The colour keys come after the pictures.
            EXPECT_FALSE(d.BoardSurface && d.BoardSurface->HasColorKey());
            EXPECT_FALSE(d.GemSheetSurface && d.GemSheetSurface->HasColorKey());
        }
}

// A picture read ahead is taken only for the path it was read from: a path
// changed since is read again, and nothing read ahead outlives the set-up.
TEST_F(DrawingSetup, PicturesReadAheadAreTakenForTheirOwnPaths) {
    const std::string sheet = TG.GemSheetPath;
    StartReadingPictures();
    TG.GemSheetPath = platform::JoinPath(Images(), "other-sheet.bmp");
    SaveBmp(MakePicture(256, 128, SheetColour), TG.GemSheetPath);
    EXPECT_EQ(SetUpDrawing(), "");
    const DrawingObjects d = CurrentDrawingObjects();
    ASSERT_TRUE(d.BoardSurface && d.GemSheetSurface && d.TargetSurface);
    EXPECT_EQ(d.BoardSurface->Width(), 512);
    EXPECT_EQ(d.GemSheetSurface->Width(), 256) << "the sheet read ahead was of the old path";
    EXPECT_EQ(d.TargetSurface->Width(), 384);
    EXPECT_TRUE(d.GemSheetSurface->HasColorKey());

    // The sheet read ahead and not taken is gone: the next set-up reads the
    // file as it is then.
    ReleaseDrawing();
    TG.GemSheetPath = sheet;
    SaveBmp(MakePicture(512, 256, SheetColour), sheet);
    SetUpDrawing();
    ASSERT_TRUE(CurrentDrawingObjects().GemSheetSurface);
    EXPECT_EQ(CurrentDrawingObjects().GemSheetSurface->Width(), 512);
}

TEST_F(DrawingSetup, DrawingWithAMissingSurfaceThrows) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(TG.TargetPath)));
    SetUpDrawing();
    ParkAllGems();
    TG.GameState = PlayState::Selected;
    DrawBackground();
    EXPECT_NO_THROW(DrawBoard());
    EXPECT_THROW(DrawTarget(0), std::runtime_error);

    // After the release nothing can be drawn at all.
    ReleaseDrawing();
    ParkAllGems();
    EXPECT_THROW(DrawBackground(), std::runtime_error);
    EXPECT_THROW(DrawBoard(), std::runtime_error);
    EXPECT_THROW(PresentFrame(), std::runtime_error);
    EXPECT_THROW(DrawTarget(0), std::runtime_error);
}

TEST_F(DrawingSetup, ReleaseAfterAHalfDoneSetUp) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(TG.GemSheetPath)));
    EXPECT_NE(SetUpDrawing(), "");
    ParkAllGems();
    ReleaseDrawing();
    const DrawingObjects d = CurrentDrawingObjects();
    EXPECT_FALSE(d.WindowPicture || d.BackBuffer || d.BoardSurface);
    // A frame after the release reports an error instead of crashing.
    EXPECT_THROW(DrawBoard(), std::runtime_error);
    ReleaseDrawing(); // twice is harmless
}

// The reported rectangles cover the changed pixels in tiles of a few pixels,
// not the whole picture.
TEST_F(DrawingSetup, PresentReportsOnlyTheChangedParts) {
    SetUpDrawing();
    RecordingTarget target;
    RenderUp.FrameChanged = [&target](int x, int y, int w, int h) {
        target.FrameChanged(x, y, w, h);
    };
    DrawBackground();
    PresentFrame();
    ASSERT_EQ(target.reports.size(), 1u);
    EXPECT_TRUE(SameRect(target.reports[0], {0, 0, 512, 576}));
    EXPECT_TRUE(PrimaryEqualsBackBuffer());

    DrawBackground();
    PresentFrame();
    EXPECT_EQ(target.reports.size(), 1u) << "an unchanged frame is reported";

    const auto covered = [&](const platform::Rect& box) {
        int64_t area = 0;
        for (const platform::Rect& r : target.reports) {
            area += int64_t{r.Width()} * r.Height();
            for (int y = box.Top; y < box.Bottom; ++y)
                for (int x = box.Left; x < box.Right; ++x) {
                    bool inside = false;
                    for (const platform::Rect& q : target.reports)
                        inside =
                            inside || (x >= q.Left && x < q.Right && y >= q.Top && y < q.Bottom);
                    if (!inside) return int64_t{-1};
                }
        }
        return area;
    };
    struct Case {
        platform::Rect box;
    } cases[] = {
        {{100, 200, 110, 205}}, {{0, 0, 1, 1}}, {{511, 575, 512, 576}}, {{3, 570, 500, 571}}};
    for (const Case& c : cases) {
        const int64_t boxArea = int64_t{c.box.Width()} * c.box.Height();
        // Grown to whole tiles of 8 pixels, a box spans at most 7 more
        // pixels on each axis.
        const int64_t tiled = int64_t{c.box.Width() + 14} * (c.box.Height() + 14);
        DrawBackground();
        Back().SetForeColor(0x0000ff);
        Back().SetFillColor(0x0000ff);
        Back().DrawBox(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
        target.reports.clear();
        PresentFrame(); // the box appears
        ASSERT_FALSE(target.reports.empty());
        const int64_t shown = covered(c.box);
        EXPECT_GE(shown, boxArea) << "the box appears inside the reports";
        EXPECT_LE(shown, tiled);
        EXPECT_TRUE(PrimaryEqualsBackBuffer());
        DrawBackground();
        target.reports.clear();
        PresentFrame(); // and goes again
        const int64_t gone = covered(c.box);
        EXPECT_GE(gone, boxArea);
        EXPECT_LE(gone, tiled);
        EXPECT_TRUE(PrimaryEqualsBackBuffer());
    }
}

TEST_F(DrawingSetup, InstalledHooksDrawAndPresentAFrame) {
    SetUpDrawing();
    InstallDrawingHooks();
    RecordingTarget target;
    RenderUp.FrameChanged = [&target](int x, int y, int w, int h) {
        target.FrameChanged(x, y, w, h);
    };
    BuildBoard({"01234567", "12345670", "23456701", "34567012", "45670123", "56701234", "67012345",
                "70123456"});
    TG.GameState = PlayState::Selected;
    TG.FirstGem = 9;
    TG.Clock = TG.ClockMax = 50;
    RunFrame();
    CoreUp = CoreHooks{};
    ASSERT_EQ(target.reports.size(), 1u);
    EXPECT_TRUE(PrimaryEqualsBackBuffer());
    EXPECT_EQ(TG.TargetTick, 1); // the target was drawn
    // A gem pixel, and the status band's gauge frame.
    EXPECT_EQ(DecodeSheet(At(64 * 3 + 20, 64 * 2 + 1)), std::make_pair(20, 64 * 5 + 1));
    EXPECT_EQ(At(492, 525), 0x00f000u);
}

} // namespace
