#include "BackBuffer.h"

#include "BoardDrawing.h"
#include "BoardSetup.h"
#include "Frame.h"
#include "GameState.h"
#include "MessageBox.h"
#include "StatusBand.h"

#include <QGuiApplication>

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

platform::Rect BackBufferRect;
platform::Rect BoardRect;

namespace {

constexpr int BackBufferWidth = 512;
constexpr int BackBufferHeight = 576;

// The drawing objects. The root, the drawing object and the clipper have no
// data of their own here: drawing is done in memory and the window paints
// the primary picture, so they only record that their step was done.
struct Objects {
    bool DirectXRoot = false;
    bool DirectDrawObject = false;
    bool CooperativeLevelSet = false;
    bool ColorKeysSet = false;
    // The window shows the back buffer itself: composing only the changed
    // parts leaves the rest of the last frame in place, and paints happen
    // between frames, so a second picture to copy into would only hold the
    // same pixels again.
    bool PrimarySurface = false;
    std::unique_ptr<ListedPicture> BackBuffer;
    std::unique_ptr<platform::Surface> BoardSurface;
    std::unique_ptr<platform::Surface> GemSheetSurface;
    std::unique_ptr<platform::Surface> TargetSurface;
    std::unique_ptr<platform::Surface> CursorSurface; // none when its file is missing
};
Objects D;

template <typename Picture> Picture& Require(const std::unique_ptr<Picture>& s, const char* what) {
    if (!s) throw std::runtime_error(std::string(what) + " has not been created");
    return *s;
}

void CreateDrawingObject() {
    D.DirectXRoot = true;
    // Text and fonts need the window system; without it nothing can draw.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("No display is available for drawing");
    D.DirectDrawObject = true;
}

void CreateSurfaces() {
    D.BackBuffer = std::make_unique<ListedPicture>(BackBufferWidth, BackBufferHeight);
    D.PrimarySurface = true;
    BackBufferRect = {0, 0, D.BackBuffer->Width(), D.BackBuffer->Height()};
}

// Pictures read ahead by StartReadingPictures: each path with the picture
// read from it, or the error of reading it.
struct PictureRead {
    std::string path;
    std::unique_ptr<platform::Surface> picture;
    std::exception_ptr error;
};
std::vector<std::future<std::vector<PictureRead>>> Reading;
std::vector<PictureRead> ReadAhead;

// The keyboard cursor's picture stands beside the target's.
std::string CursorPath() {
    const std::string& target = G.TargetPath;
    const size_t slash = target.find_last_of('/');
    return (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + "Cursor.bmp";
}

// The picture at `path`: the one read ahead, if it was, otherwise read now.
// The readers are taken out of `Reading` first: one whose thread failed
// outside its pictures' own errors rethrows here, and a future already
// taken must not be waited on again by ForgetReadAhead.
std::unique_ptr<platform::Surface> ReadPicture(const std::string& path) {
    for (auto& reader : std::exchange(Reading, {}))
        for (PictureRead& read : reader.get()) ReadAhead.push_back(std::move(read));
    for (PictureRead& read : ReadAhead) {
        if (read.path != path || !(read.picture || read.error)) continue;
        if (read.error) std::rethrow_exception(std::exchange(read.error, nullptr));
        return std::move(read.picture);
    }
    return platform::Surface::FromBmp(path);
}

// Without the cursor's picture the cursor is drawn with the target's first
// frame, so a missing file costs nothing but looks.
void LoadCursorPicture() {
    D.CursorSurface.reset();
    try {
        D.CursorSurface = ReadPicture(CursorPath());
        D.CursorSurface->SetColorKeyBlack();
    } catch (const std::exception&) {
        D.CursorSurface.reset();
    }
}

void LoadPictures() {
    D.BoardSurface = ReadPicture(G.BoardPath);
    BoardRect = {0, 0, D.BoardSurface->Width(), D.BoardSurface->Height()};
    D.GemSheetSurface = ReadPicture(G.GemSheetPath);
    D.TargetSurface = ReadPicture(G.TargetPath);
    LoadCursorPicture();
}

void SetColorKeys() {
    D.ColorKeysSet = true;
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

// Reads the pictures at `paths` one after the other, each with its error.
std::vector<PictureRead> ReadPictures(const std::vector<std::string>& paths) {
    std::vector<PictureRead> reads;
    for (const std::string& path : paths) {
        PictureRead& read = reads.emplace_back();
        read.path = path;
        try {
            read.picture = platform::Surface::FromBmp(path);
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
    const std::vector<std::vector<std::string>> groups = {
        {G.GemSheetPath}, {G.BoardPath, G.TargetPath, CursorPath()}};
    for (const auto& paths : groups)
        Reading.push_back(std::async(std::launch::async, [paths] { return ReadPictures(paths); }));
}

void SetUpDrawing() {
    try {
        CreateDrawingObject();
        D.CooperativeLevelSet = true;
        CreateSurfaces();
        LoadPictures();
        SetColorKeys();
        ForgetReadAhead();
    } catch (const std::exception& e) {
        ForgetReadAhead();
        platform::ShowMessage("This is uncalled-for!-------",
                              std::string("Unexpected error has occurred.") + "\n" + e.what(),
                              platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    }
}

void DrawBackground() {
    ListedPicture& back = RequireBackBuffer();
    back.Blt(BackBufferRect, Require(D.BoardSurface, "The board picture"), BoardRect, false);
}

void PresentFrame() {
    if (!D.PrimarySurface) throw std::runtime_error("The primary picture has not been created");
    for (const platform::Rect& r : RequireBackBuffer().ComposeChanges())
        if (RenderUp.FrameChanged) RenderUp.FrameChanged(r.Left, r.Top, r.Width(), r.Height());
}

void ReleaseAll() {
    D.PrimarySurface = false;
    D.BackBuffer.reset();
    D.BoardSurface.reset();
    D.GemSheetSurface.reset();
    D.TargetSurface.reset();
    D.CursorSurface.reset();
    D.ColorKeysSet = false;
    D.DirectDrawObject = false;
    D.CooperativeLevelSet = false;
    D.DirectXRoot = false;
    if (RenderUp.ReleaseSound) RenderUp.ReleaseSound();
    ClearBoard();
}

const ListedPicture* PrimarySurfaceImage() {
    return D.PrimarySurface ? D.BackBuffer.get() : nullptr;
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
    return {D.DirectXRoot,        D.DirectDrawObject,      D.CooperativeLevelSet,
            D.ColorKeysSet,       PrimarySurfaceImage(),   D.BackBuffer.get(),
            D.BoardSurface.get(), D.GemSheetSurface.get(), D.TargetSurface.get()};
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
    source = {0, 0, 64, 64}; // the target's first frame
    return RequireTarget();
}

platform::Surface& RequireTarget() {
    return Require(D.TargetSurface, "The target picture");
}
