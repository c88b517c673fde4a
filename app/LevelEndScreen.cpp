// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/LevelEndScreen.h"

#include "core/GameState.h"
#include "render/StatusBand.h"

void DrawLevelEndScreen() {
    const std::string scoreText = "Score: " + ScoreToText(G.Score);
    const TextExtent size = MeasureText(scoreText);
    for (const LevelEndLine& line : LevelEndLines(scoreText, size.Width, size.Height)) {
        DrawTextAt(line.X + 2, line.Y + 2, line.Text, LevelEndShadowColour);
        DrawTextAt(line.X, line.Y, line.Text, LevelEndTextColour);
    }
}

void ShowLevelEnd() {
    DrawLevelEndScreen();
    LevelEndStep();
}
