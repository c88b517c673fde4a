// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/LevelEndScreen.h"

#include "core/GameState.h"
#include "platform/Translate.h"
#include "render/StatusBand.h"

// Reads G.Score anew on each call; the translated score line is measured first, because its size
// places the lines.
std::vector<PlacedText> LevelEndScreenTexts() {
    //: The score on the drawn level-end screen; %1 is the score.
    const std::string scoreText =
        platform::Fill(platform::Translate("StatusBand", "Score: %1"), {ScoreToText(G.Score)});
    const TextExtent size = MeasureText(scoreText);
    std::vector<PlacedText> texts;
    for (const LevelEndLine& line : LevelEndLines(scoreText, size.Width, size.Height))
        texts.push_back({line.X, line.Y, MeasureText(line.Text), line.Text});
    return texts;
}

void DrawLevelEndScreen() {
    for (const PlacedText& text : LevelEndScreenTexts()) {
        // The shadow goes first so that the text covers it where they overlap: text at (100, 40)
        // has its shadow at (102, 42).
        DrawTextAt(text.X + 2, text.Y + 2, text.Text, LevelEndShadowColour);
        DrawTextAt(text.X, text.Y, text.Text, LevelEndTextColour);
    }
}

void ShowLevelEnd() {
    // Drawn before the rules run, so the frame shows the score as it stood before LevelEndStep.
    DrawLevelEndScreen();
    LevelEndStep();
}
