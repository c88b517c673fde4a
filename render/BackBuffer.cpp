// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "render/BackBuffer.h"

#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "platform/BmpFile.h"
#include "platform/interfaces/AssetTable.h"
#include "render/BoardDrawing.h"
#include "render/Density.h"
#include "render/StatusBand.h"
#include "render/layout/TwiceDensityName.h"

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

platform::Rect BackBufferRect;
platform::Rect BoardRect;

namespace {

// The drawing objects. Drawing is done in memory and the window paints the
// back buffer itself.
struct Objects {
    // The window shows the back buffer itself: composing only the changed
    // parts leaves the rest of the last frame in place, and paints happen
    // between frames, so a second picture to copy into would only hold the
    // same pixels again.
    bool WindowPictureMade = false;
    std::unique_ptr<ListedPicture> BackBuffer;
    std::unique_ptr<platform::Surface> BoardSurface;
    std::unique_ptr<platform::Surface> GemSheetSurface;
    std::unique_ptr<platform::Surface> TargetSurface;
    std::unique_ptr<platform::Surface> CursorSurface; // none when its file is missing
};
Objects D;
double Density = 1.0; // of the back buffer and the pictures loaded

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The density frames are composed at on a screen of the given one: the
// screen's own rounded up to a quarter, from 1 to 2. Above 2 there are no
// finer pictures; the window scales the 2x frame up. A screen's density
// is the choice of its owner; the quarters keep a gem's square whole.
double CompositionDensity(double screen) {
    if (!(screen > 1.0)) return 1.0;
    return std::min(2.0, std::ceil(screen * 4.0 - 1e-9) / 4.0);
}

// A picture drawn for twice the density, scaled down smoothly to `density`.
// Black is the key of the keyed pictures: it is made transparent for the
// scaling, and each pixel of the result is then either the colour of the
// gem it mostly covers or black again, so the key stays exact. The picture
// is converted in place, so that only it and the smaller result are held.
std::unique_ptr<platform::Surface> ScaledDown(QImage twice, double density, bool keyed) {
    const int w = static_cast<int>(std::lround(twice.width() * density / 2.0));
    const int h = static_cast<int>(std::lround(twice.height() * density / 2.0));
    twice.convertTo(QImage::Format_ARGB32);
    if (!keyed)
        return platform::Surface::FromImage(
            twice.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (int y = 0; y < twice.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(twice.scanLine(y));
        for (int x = 0; x < twice.width(); ++x)
            if (!(row[x] & 0xffffffu)) row[x] = 0;
    }
    twice.convertTo(QImage::Format_ARGB32_Premultiplied);
    QImage scaled = twice.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    twice = QImage();
    scaled.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb p = row[x];
            // Never black when covered: black would be taken for the key.
            row[x] =
                qAlpha(p) < 128 ? qRgb(0, 0, 0) : qRgb(std::max(qRed(p), 1), qGreen(p), qBlue(p));
        }
    }
    return platform::Surface::FromImage(std::move(scaled));
}

// The picture at `path` for the current density: the file itself at 1, the
// one drawn for twice the density at 2, and that one scaled down between.
std::unique_ptr<platform::Surface> ReadAtDensity(const std::string& path, double density,
                                                 bool keyed) {
    if (density == 1.0) return platform::Surface::FromBmp(path);
    if (density == 2.0) return platform::Surface::FromBmp(TwiceDensityName(path));
    return ScaledDown(platform::ReadBmpFile(TwiceDensityName(path)), density, keyed);
}

// Every picture of the drawing has its twice-density form beside it (a
// folder of other pictures, such as a test's, may not).
bool TwiceDensityPicturesThere() {
    for (const std::string* path : {&G.BoardPath, &G.GemSheetPath, &G.TargetPath})
        if (!Exists(TwiceDensityName(*path))) return false;
    return true;
}

template <typename Picture> Picture& Require(const std::unique_ptr<Picture>& s, const char* what) {
    if (!s) throw std::runtime_error(std::string(what) + " has not been created");
    return *s;
}

// Text and fonts need the window system; without it nothing can draw.
void CheckDisplay() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("No display is available for drawing");
}

void CreateSurfaces() {
    D.BackBuffer = std::make_unique<ListedPicture>(ToDevice(PictureWidth), ToDevice(PictureHeight));
    D.WindowPictureMade = true;
    BackBufferRect = {0, 0, PictureWidth, PictureHeight};
}

// Pictures read ahead by StartReadingPictures: each path with the picture
// read from it, or the error of reading it.
struct PictureRead {
    std::string path;
    double density = 1.0;
    std::unique_ptr<platform::Surface> picture;
    std::exception_ptr error;
};
std::vector<std::future<std::vector<PictureRead>>> Reading;
std::vector<PictureRead> ReadAhead;

// The keyboard cursor's picture stands beside the target's.
std::string CursorPath() {
    const std::string& target = G.TargetPath;
    const size_t slash = target.find_last_of('/');
    return (slash == std::string::npos ? "" : target.substr(0, slash + 1)) +
           asset_table::FileOf(asset_table::Picture::Cursor);
}

// The picture at `path`: the one read ahead, if it was, otherwise read now.
// The readers are taken out of `Reading` first: one whose thread failed
// outside its pictures' own errors rethrows here, and a future already
// taken must not be waited on again by ForgetReadAhead.
std::unique_ptr<platform::Surface> ReadPicture(const std::string& path, bool keyed) {
    for (auto& reader : std::exchange(Reading, {}))
        for (PictureRead& read : reader.get()) ReadAhead.push_back(std::move(read));
    for (PictureRead& read : ReadAhead) {
        if (read.path != path || read.density != Density || !(read.picture || read.error)) continue;
        if (read.error) std::rethrow_exception(std::exchange(read.error, nullptr));
        return std::move(read.picture);
    }
    return ReadAtDensity(path, Density, keyed);
}

// Without the cursor's picture the cursor is drawn with the target's first
// frame, so a missing file costs nothing but looks.
void LoadCursorPicture() {
    D.CursorSurface.reset();
    try {
        D.CursorSurface = ReadPicture(CursorPath(), true);
        D.CursorSurface->SetColorKeyBlack();
    } catch (const std::exception&) {
        D.CursorSurface.reset();
    }
}

void LoadPictures() {
    if (Density != 1.0 && !TwiceDensityPicturesThere()) {
        // Without the finer pictures the frame is composed as on an
        // ordinary screen, and the window enlarges it.
        Density = 1.0;
        CreateSurfaces();
    }
    D.BoardSurface = ReadPicture(G.BoardPath, false);
    BoardRect = {0, 0, static_cast<int32_t>(std::lround(D.BoardSurface->Width() / Density)),
                 static_cast<int32_t>(std::lround(D.BoardSurface->Height() / Density))};
    D.GemSheetSurface = ReadPicture(G.GemSheetPath, true);
    D.TargetSurface = ReadPicture(G.TargetPath, true);
    LoadCursorPicture();
}

void SetColorKeys() {
    D.BoardSurface->SetColorKeyBlack();
    D.GemSheetSurface->SetColorKeyBlack();
    D.TargetSurface->SetColorKeyBlack();
}

// Whatever was read ahead and not taken goes (a failed step skips the rest).
void ForgetReadAhead() {
    for (auto& reader : Reading) reader.wait();
    Reading.clear();
    ReadAhead.clear();
}

// Reads the pictures at `paths` one after the other at `density`, each with
// its error; all but the board are keyed.
std::vector<PictureRead> ReadPictures(const std::vector<std::string>& paths, double density,
                                      const std::string& board) {
    std::vector<PictureRead> reads;
    for (const std::string& path : paths) {
        PictureRead& read = reads.emplace_back();
        read.path = path;
        read.density = density;
        try {
            read.picture = ReadAtDensity(path, density, path != board);
        } catch (...) {
            read.error = std::current_exception();
        }
    }
    return reads;
}

} // namespace

// Two helper threads: the gem sheet, the largest picture, on one and the
// others on the second, so that reading them all takes about as long as the
// longest of them.
void StartReadingPictures() {
    ForgetReadAhead();
    if (Density != 1.0 && !TwiceDensityPicturesThere()) Density = 1.0;
    const std::vector<std::vector<std::string>> groups = {
        {G.GemSheetPath}, {G.BoardPath, G.TargetPath, CursorPath()}};
    const double density = Density;
    for (const auto& paths : groups)
        Reading.push_back(std::async(std::launch::async, [paths, density, board = G.BoardPath] {
            return ReadPictures(paths, density, board);
        }));
}

std::string SetUpDrawing() {
    try {
        CheckDisplay();
        CreateSurfaces();
        LoadPictures();
        SetColorKeys();
        ForgetReadAhead();
    } catch (const std::exception& e) {
        ForgetReadAhead();
        return e.what();
    }
    return {};
}

void DrawBackground() {
    ListedPicture& back = RequireBackBuffer();
    const platform::Surface& board = Require(D.BoardSurface, "The board picture");
    back.StretchCopy(ToDevice(BackBufferRect), board, {0, 0, board.Width(), board.Height()}, false);
}

double DrawingDensity() {
    return Density;
}

bool SetDrawingDensity(double screen) {
    const double density = CompositionDensity(screen);
    if (density == Density) return false;
    Density = density;
    if (!D.BackBuffer) return true; // the set-up makes everything at this density
    ForgetReadAhead();
    CreateSurfaces();
    if (D.BoardSurface) {
        LoadPictures();
        SetColorKeys();
    }
    return true;
}

void PresentFrame() {
    if (!D.WindowPictureMade) throw std::runtime_error("The primary picture has not been created");
    for (const platform::Rect& r : RequireBackBuffer().ComposeChanges())
        if (RenderUp.FrameChanged) RenderUp.FrameChanged(r.Left, r.Top, r.Width(), r.Height());
}

void ReleaseDrawing() {
    D.WindowPictureMade = false;
    D.BackBuffer.reset();
    D.BoardSurface.reset();
    D.GemSheetSurface.reset();
    D.TargetSurface.reset();
    D.CursorSurface.reset();
}

const ListedPicture* WindowPicture() {
    return D.WindowPictureMade ? D.BackBuffer.get() : nullptr;
}

ListedPicture* BackBufferSurface() {
    return D.BackBuffer.get();
}

void InstallDrawingHooks() {
    CoreUp.DrawBackground = DrawBackground;
    CoreUp.DrawTarget = DrawTarget;
    CoreUp.DrawBoard = DrawBoard;
    CoreUp.DrawBoardShrinking = DrawBoardShrinking;
    CoreUp.DrawStatus = DrawStatus;
    CoreUp.PresentFrame = PresentFrame;
}

DrawingObjects CurrentDrawingObjects() {
    return {WindowPicture(), D.BackBuffer.get(), D.BoardSurface.get(), D.GemSheetSurface.get(),
            D.TargetSurface.get()};
}

ListedPicture& RequireBackBuffer() {
    return Require(D.BackBuffer, "The back buffer");
}

platform::Surface& RequireGemSheet() {
    return Require(D.GemSheetSurface, "The gem picture");
}

const platform::Surface& RequireCursorPicture(platform::Rect& source) {
    if (D.CursorSurface) {
        source = {0, 0, D.CursorSurface->Width(), D.CursorSurface->Height()};
        return *D.CursorSurface;
    }
    source = ToDevice(platform::Rect{0, 0, CellSize, CellSize}); // the target's first frame
    return RequireTarget();
}

platform::Surface& RequireTarget() {
    return Require(D.TargetSurface, "The target picture");
}
