// The drawing surfaces: the back buffer the frame is composed in, the three
// pictures, and the copy of each frame to the window.
#pragma once

#include <cstdint>

namespace platform {
class Surface;
}

void InitDirectDraw();
void DrawBackground();
void PresentFrame();
void ReleaseAll();

struct IPresentTarget {
    virtual ~IPresentTarget() = default;
    virtual void FrameChanged(int x, int y, int w, int h) = 0;
};
void SetPresentTarget(IPresentTarget*);

const platform::Surface* PrimarySurfaceImage();
platform::Surface* BackBufferSurface();

// Set by the sound set-up; ReleaseAll calls it after the drawing objects.
extern void (*ReleaseSoundObjects)();

void InstallDrawingHooks();
