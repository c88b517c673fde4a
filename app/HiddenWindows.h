// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Side windows are hidden rather than closed and keep their state, but a
// hidden window needs no picture of itself: its window-system window, and
// with it the backing store that holds its painted pixels, is released once
// it is hidden and made again when it is shown.
#pragma once

class QObject;
class QWidget;

// Watches every top-level window but `keep` (the main window) from now on.
// Returns the watch, owned by the application; deleting it ends the watch.
QObject* ReleaseHiddenWindowStores(QWidget* keep);
