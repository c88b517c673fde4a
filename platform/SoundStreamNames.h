// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// How the game's sound stream introduces itself to the desktop's sound
// server, so that its volume mixer lists it under the game's name and
// icon, with the role of a game.
#pragma once

namespace platform {

constexpr const char* StreamApplicationName = "Sparkfall";
constexpr const char* StreamIconName = "org.sparkfall.Sparkfall";
constexpr const char* StreamMediaRole = "game";

} // namespace platform
