// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The drawing objects of the game: the back buffer every frame is composed
// in, which is also the picture the window shows, and the pictures loaded
// at start. Created once by SetUpDrawing, released together by
// ReleaseDrawing. The back buffer presents only the parts of a frame whose
// drawing steps changed (Presentation.h).
#pragma once

#include "platform/Surface.h"
#include "render/Presentation.h"
#include "render/RenderHooks.h"

// Whole back buffer, (0, 0, 512, 576) once created, and the board picture's
// own size as loaded, both in picture pixels whatever the density.
extern platform::Rect BackBufferRect;
extern platform::Rect BoardRect;

// Creates the back buffer and loads G.BoardPath, G.GemSheetPath and
// G.TargetPath (and the cursor beside the target). A failing step gives back
// what went wrong (naming the file where a picture failed); the steps after
// it are skipped and the objects made before it stay. Empty when all went
// well.
std::string SetUpDrawing();

// Starts reading the pictures SetUpDrawing loads (the picture paths as
// they are now, and the cursor beside the target) on two helper threads, so
// that the window can be shown meanwhile. SetUpDrawing then takes each
// picture from there, or the reader's error, exactly as if it had read the
// file itself; a picture whose path changed since is read again.
void StartReadingPictures();

// Copies the board picture over the whole back buffer, stretched to fit.
void DrawBackground();

// Composes the frames for a screen of the given density (device pixels to
// a pixel of the picture, as Qt reports it): the back buffer is made at
// that density and the pictures read again, drawn for it. True when that
// changed the density; the frame must then be drawn again. Before
// SetUpDrawing it only chooses the density the set-up makes things at.
bool SetDrawingDensity(double screenDensity);

// Composes the parts of the back buffer whose drawing steps changed since
// the last presented frame and reports each rectangle to
// RenderUp.FrameChanged, which repaints it; nothing changed, no report.
void PresentFrame();

// Releases the drawing objects; nothing can be drawn until SetUpDrawing.
void ReleaseDrawing();

const ListedPicture* WindowPicture();
ListedPicture* BackBufferSurface();

// Plugs the drawing routines into the frame.
void InstallDrawingHooks();

// What exists at the moment, for the window and for checks.
struct DrawingObjects {
    const ListedPicture* WindowPicture = nullptr;
    const ListedPicture* BackBuffer = nullptr;
    const platform::Surface* BoardSurface = nullptr;
    const platform::Surface* GemSheetSurface = nullptr;
    const platform::Surface* TargetSurface = nullptr;
};
DrawingObjects CurrentDrawingObjects();

// The surfaces a drawing routine needs; each throws std::runtime_error when
// its surface was never created.
ListedPicture& RequireBackBuffer();
platform::Surface& RequireGemSheet();
platform::Surface& RequireTarget();
// The keyboard cursor's picture and the part of it to draw (the target's
// first frame when Cursor.bmp is missing).
const platform::Surface& RequireCursorPicture(platform::Rect& source);
