// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/LevelEndScreen.h"

#include "core/GameState.h"
#include "platform/Translate.h"
#include "render/StatusBand.h"

void DrawLevelEndScreen() {
    //: The score on the drawn level-end screen; %1 is the score.
    const std::string scoreText =
        platform::Fill(platform::Translate("StatusBand", "Score: %1"), {ScoreToText(G.Score)});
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
