#include "BackBuffer.h"

#include "BoardDrawing.h"
#include "BoardSetup.h"
#include "Frame.h"
#include "GameState.h"
#include "MessageBox.h"
#include "StatusBand.h"

#include <QGuiApplication>

#include <memory>
#include <stdexcept>

platform::Rect BackBufferRect;
platform::Rect BoardRect;
void (*ReleaseSoundObjects)() = nullptr;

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
    bool Clipper = false;
    bool ClipperAttached = false;
    std::unique_ptr<platform::Surface> PrimarySurface;
    std::unique_ptr<platform::Surface> BackBuffer;
    std::unique_ptr<platform::Surface> BoardSurface;
    std::unique_ptr<platform::Surface> GemSheetSurface;
    std::unique_ptr<platform::Surface> TargetSurface;
};
Objects D;
IPresentTarget* PresentTarget = nullptr;

platform::Surface& Require(const std::unique_ptr<platform::Surface>& s, const char* what) {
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
    D.PrimarySurface = std::make_unique<platform::Surface>(BackBufferWidth, BackBufferHeight);
    D.BackBuffer = std::make_unique<platform::Surface>(BackBufferWidth, BackBufferHeight);
    // Only the parts of a frame whose drawing steps differ from the last
    // presented frame are then composed and copied.
    D.BackBuffer->SetDeferred(true);
    BackBufferRect = {0, 0, D.BackBuffer->Width(), D.BackBuffer->Height()};
}

void LoadPictures() {
    D.BoardSurface = platform::Surface::FromBmp(G.BoardPath);
    BoardRect = {0, 0, D.BoardSurface->Width(), D.BoardSurface->Height()};
    D.GemSheetSurface = platform::Surface::FromBmp(G.GemSheetPath);
    D.TargetSurface = platform::Surface::FromBmp(G.TargetPath);
}

void AttachClipperAndKeys() {
    D.Clipper = true;
    D.ClipperAttached = true;
    D.BoardSurface->SetColorKeyBlack();
    D.GemSheetSurface->SetColorKeyBlack();
    D.TargetSurface->SetColorKeyBlack();
}

} // namespace

void InitDirectDraw() {
    try {
        CreateDrawingObject();
        D.CooperativeLevelSet = true;
        CreateSurfaces();
        LoadPictures();
        AttachClipperAndKeys();
    } catch (const std::exception& e) {
        platform::ShowMessage("This is uncalled-for!-------",
                              std::string("Unexpected error has occurred.") + "\n" + e.what(),
                              platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    }
}

void DrawBackground() {
    platform::Surface& back = RequireBackBuffer();
    back.Blt(BackBufferRect, Require(D.BoardSurface, "The board picture"), BoardRect, false);
}

void PresentFrame() {
    platform::Surface& primary = Require(D.PrimarySurface, "The primary picture");
    for (const platform::Rect& r : primary.CopyChangedFrom(RequireBackBuffer()))
        if (PresentTarget) PresentTarget->FrameChanged(r.Left, r.Top, r.Width(), r.Height());
}

void ReleaseAll() {
    D.PrimarySurface.reset();
    D.BackBuffer.reset();
    D.BoardSurface.reset();
    D.GemSheetSurface.reset();
    D.TargetSurface.reset();
    D.Clipper = false;
    D.ClipperAttached = false;
    D.DirectDrawObject = false;
    D.CooperativeLevelSet = false;
    D.DirectXRoot = false;
    if (ReleaseSoundObjects) ReleaseSoundObjects();
    ClearBoard();
}

void SetPresentTarget(IPresentTarget* target) {
    PresentTarget = target;
}

const platform::Surface* PrimarySurfaceImage() {
    return D.PrimarySurface.get();
}

platform::Surface* BackBufferSurface() {
    return D.BackBuffer.get();
}

void InstallDrawingHooks() {
    Hooks.DrawBackground = DrawBackground;
    Hooks.DrawTarget = DrawTarget;
    Hooks.DrawBoard = DrawBoard;
    Hooks.DrawBoardShrinking = DrawBoardShrinking;
    Hooks.DrawStatus = DrawStatus;
    Hooks.PresentFrame = PresentFrame;
}

DrawingObjects CurrentDrawingObjects() {
    return {D.DirectXRoot,        D.DirectDrawObject,      D.CooperativeLevelSet,
            D.ClipperAttached,    D.PrimarySurface.get(),  D.BackBuffer.get(),
            D.BoardSurface.get(), D.GemSheetSurface.get(), D.TargetSurface.get()};
}

platform::Surface& RequireBackBuffer() {
    return Require(D.BackBuffer, "The back buffer");
}

platform::Surface& RequireGemSheet() {
    return Require(D.GemSheetSurface, "The gem picture");
}

platform::Surface& RequireTarget() {
    return Require(D.TargetSurface, "The target picture");
}
