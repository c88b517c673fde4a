// What the drawing layer calls outside itself: the window that shows the
// primary picture, told each part a frame changed (a rectangle in the
// picture's device pixels, see Density.h), and the release of the
// sound objects, which follows that of the drawing objects (ReleaseAll).
// The program's wiring (app/Wiring) fills them in; tests fill in their own.
// A hook left empty does nothing.
#pragma once

#include <functional>

struct RenderHooks {
    std::function<void(int x, int y, int w, int h)> FrameChanged;
    std::function<void()> ReleaseSound;
};
inline RenderHooks RenderUp;
