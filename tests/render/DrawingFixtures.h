// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Small pictures for the drawing tests, written as BMP files into a
// temporary folder. Every pixel's colour encodes where it came from, so a
// pixel of the back buffer can be traced back to its source.
#pragma once

#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Surface.h"
#include "render/BackBuffer.h"
#include "tests/support/ScriptedServices.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// --- Encodings -------------------------------------------------------------

// Board picture: 0x800000 plus (y << 10 | x); the top-left 8 x 8 is black.
inline uint32_t BoardColour(int x, int y) {
    if (x < 8 && y < 8) return 0;
    return 0x800000u | (static_cast<uint32_t>(y) << 10) | static_cast<uint32_t>(x);
}
inline std::optional<std::pair<int, int>> DecodeBoard(uint32_t rgb) {
    if (!(rgb & 0x800000u)) return std::nullopt;
    return std::make_pair(static_cast<int>(rgb & 0x3ffu), static_cast<int>((rgb >> 10) & 0x3ffu));
}

// Gem sheet: 1 + (x << 9 | y); inside each 64 x 64 frame the 8 x 8 blocks
// whose block coordinates sum to a multiple of 5 are black (transparent).
inline bool SheetHole(int x, int y) {
    return (((x % 64) / 8) + ((y % 64) / 8)) % 5 == 0;
}
inline uint32_t SheetColour(int x, int y) {
    if (SheetHole(x, y)) return 0;
    return 1u + ((static_cast<uint32_t>(x) << 9) | static_cast<uint32_t>(y));
}
inline std::optional<std::pair<int, int>> DecodeSheet(uint32_t rgb) {
    if (rgb == 0 || rgb > 0x80000u) return std::nullopt;
    const uint32_t v = rgb - 1;
    return std::make_pair(static_cast<int>(v >> 9), static_cast<int>(v & 511u));
}

// Target picture, six frames: 0x400000 + (frame << 12) + (y << 6 | x) in
// frame coordinates; the middle 24 x 24 of each frame is black.
inline uint32_t TargetColour(int x, int y) {
    const int fx = x % 64;
    if (fx >= 20 && fx < 44 && y >= 20 && y < 44) return 0;
    return 0x400000u + (static_cast<uint32_t>(x / 64) << 12) + (static_cast<uint32_t>(y) << 6) +
           static_cast<uint32_t>(fx);
}
inline int DecodeTargetFrame(uint32_t rgb) {
    if (rgb < 0x400000u || rgb >= 0x407000u) return -1;
    return static_cast<int>((rgb - 0x400000u) >> 12);
}

// --- Files -------------------------------------------------------------------

inline QImage MakePicture(int w, int h, const std::function<uint32_t(int, int)>& colour) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xff000000u | colour(x, y));
    return image;
}

inline void SaveBmp(const QImage& image, const std::string& path) {
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP")) << path;
}

// --- Pictures in memory ------------------------------------------------------

// A keyed 4 x 2 picture, saved as k.bmp in dir and loaded again: black and
// three colours one step off black, then white, grey and black again.
inline std::unique_ptr<platform::Surface> KeyedSource(const QTemporaryDir& dir) {
    const uint32_t colours[2][4] = {{0x000000, 0x010000, 0x000100, 0x000001},
                                    {0x000000, 0xffffff, 0x808080, 0x000000}};
    const std::string path = dir.filePath("k.bmp").toStdString();
    SaveBmp(MakePicture(4, 2, [&](int x, int y) { return colours[y][x]; }), path);
    auto s = platform::Surface::FromBmp(path);
    s->SetColorKeyBlack();
    return s;
}

// A w x h picture wholly of one colour.
inline std::unique_ptr<platform::Surface> Filled(int w, int h, uint32_t rgb) {
    auto s = std::make_unique<platform::Surface>(w, h);
    s->SetForeColor(rgb);
    s->SetFillColor(rgb);
    s->DrawBox(0, 0, w, h);
    return s;
}

// A temporary program folder with images/Board.bmp, gemsheet1024x512.bmp and
// Target.bmp, the picture paths set as the main window sets them, the
// message box recorded, and the drawing objects made by SetUpDrawing.
struct DrawingWorld : ::testing::Test {
    ScriptedWorld world;
    QTemporaryDir dir;
    std::vector<platform::MessageRequest> messages;

    std::string Images() const { return platform::JoinPath(TG.AppPath, "images"); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("images"));
        SetProgramFolder(dir.path().toStdString());
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return platform::MsgAnswer::Ok;
        });
        WritePictures();
    }
    void TearDown() override {
        ReleaseDrawing();
        RenderUp.FrameChanged = nullptr;
        platform::SetMessageHandler({});
    }

    virtual void WritePictures() {
        SaveBmp(MakePicture(512, 576, BoardColour), TG.BoardPath);
        SaveBmp(MakePicture(1024, 512, SheetColour), TG.GemSheetPath);
        SaveBmp(MakePicture(384, 64, TargetColour), TG.TargetPath);
    }

    ListedPicture& Back() { return *BackBufferSurface(); }
    uint32_t At(int x, int y) { return Back().PixelRgb(x, y); }

    // Every gem far above the board, where it draws nothing.
    void ParkAllGems() {
        BuildBoard({"01234567", "12345670", "23456701", "34567012", "45670123", "56701234",
                    "67012345", "70123456"});
        for (Gem& g : TG.Gems) g.YPos = -1000;
    }
};
