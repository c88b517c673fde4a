#include "LevelEndScreen.h"

#include "GameState.h"
#include "Wiring.h"

void DrawLevelEndScreen() {
    const std::string scoreText = "Score: " + wiring::ScoreToText(G.Score);
    const wiring::TextSize size = wiring::MeasureText(scoreText);
    for (const LevelEndLine& line : LevelEndLines(scoreText, size.Width, size.Height)) {
        wiring::DrawTextAt(line.X + 2, line.Y + 2, line.Text, LevelEndShadowColour);
        wiring::DrawTextAt(line.X, line.Y, line.Text, LevelEndTextColour);
    }
}

void ShowLevelEnd() {
    DrawLevelEndScreen();
    LevelEndStep();
}
