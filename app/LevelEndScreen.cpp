#include "LevelEndScreen.h"

#include "GameState.h"
#include "StatusBand.h"

namespace {

void DrawScreen() {
    const std::string scoreText = "Score: " + ScoreToText(G.Score);
    const TextExtent size = MeasureText(scoreText);
    for (const LevelEndLine& line : LevelEndLines(scoreText, size.Width, size.Height)) {
        DrawTextAt(line.X + 2, line.Y + 2, line.Text, LevelEndShadowColour);
        DrawTextAt(line.X, line.Y, line.Text, LevelEndTextColour);
    }
}

} // namespace

void ShowLevelEnd() {
    DrawScreen();
    LevelEndStep();
}
