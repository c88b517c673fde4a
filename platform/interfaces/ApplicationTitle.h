// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The program's own title, as its message boxes and its About window show
// it. (The main window's caption is the game's name, Sparkfall.)
#pragma once

constexpr const char* ApplicationTitle = "Glintwick";
