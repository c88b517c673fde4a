// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The level-won and game-over screen as drawn: its texts on the back buffer,
// then the screen's rules (mechanics/LevelEnd).
#pragma once

#include "mechanics/LevelEnd.h"
#include "render/StatusBand.h"

#include <cstdint>
#include <vector>

// Colours of the screen's texts and their shadows (0xRRGGBB).
constexpr uint32_t LevelEndTextColour = 0x00F000;
constexpr uint32_t LevelEndShadowColour = 0xC80000;

// The screen's texts where they are drawn, each with its measured size (the
// shadows lie 2 px right and below).
std::vector<PlacedText> LevelEndScreenTexts();

// The screen's texts, drawn on the back buffer.
void DrawLevelEndScreen();

// The handler of the level-end state: draws the screen into the back buffer
// and runs one frame of its rules.
void ShowLevelEnd();
