// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the drawing layer calls outside itself: the window that shows the
// back buffer, told each part a frame changed (a rectangle in the picture's
// device pixels, see Density.h). The window fills it in; tests fill in their
// own. A hook left empty does nothing.
#pragma once

#include <functional>

struct RenderHooks {
    std::function<void(int x, int y, int w, int h)> FrameChanged;
};
inline RenderHooks RenderUp;
