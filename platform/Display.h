// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Whether there is a display to show the game on, checked before the window
// toolkit starts (which would end the program without a word).
#pragma once

namespace platform {

// True when the window system Qt would use can be reached. An explicit
// platform choice is trusted; otherwise an X display must accept a
// connection (tried through the same library Qt's X backend uses), or a
// Wayland display must be named.
bool DisplayAvailable();

} // namespace platform
