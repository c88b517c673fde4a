#include "LevelEnd.h"

#include "BoardSetup.h"
#include "Frame.h"
#include "GameState.h"
#include "LookingAway.h"
#include "Wiring.h"

void (*LevelEndHighScoreCheck)() = nullptr;

namespace {

double Now() {
    return Svc.Clock ? Svc.Clock->Seconds() : 0.0;
}

void DrawScreen() {
    const std::string scoreText = "Score: " + wiring::ScoreToText(G.Score);
    const wiring::TextSize size = wiring::MeasureText(scoreText);
    for (const LevelEndLine& line : LevelEndLines(scoreText, size.Width, size.Height)) {
        wiring::DrawTextAt(line.X + 2, line.Y + 2, line.Text, LevelEndShadowColour);
        wiring::DrawTextAt(line.X, line.Y, line.Text, LevelEndTextColour);
    }
}

} // namespace

std::vector<LevelEndLine> LevelEndLines(const std::string& scoreText, int scoreWidth,
                                        int scoreHeight) {
    // All lines share the score line's x; integer division rounds toward zero.
    const int32_t x = (512 - scoreWidth) / 2;
    const int32_t y = (576 - scoreHeight) / 2;
    std::vector<LevelEndLine> lines;
    lines.push_back({x, y, scoreText});
    lines.push_back({x, y - 50, "Level: " + std::to_string(G.Level - 1)});
    if (G.LevelComplete) lines.push_back({x - 25, y + 100, "Click to Continue"});
    return lines;
}

void ShowLevelEnd() {
    DrawScreen();

    // The first half second: clicks made before or during it do not count.
    const double now = Now();
    if (!G.LevelEndWaiting) {
        G.LevelEndWaiting = True;
        G.LevelEndShownAt = now;
    }
    // While the player looks away the half second does not count.
    if (LookingAway().Away || now - G.LevelEndShownAt < LevelEndIgnoreClicks) {
        G.BoardClicked = False;
        return;
    }

    if (!G.LevelComplete && !G.HighScoreChecked) {
        G.HighScoreChecked = True;
        if (LevelEndHighScoreCheck) LevelEndHighScoreCheck();
    }

    if (!G.BoardClicked) return;
    G.BoardClicked = False;
    if (G.LevelComplete) {
        G.LevelComplete = False;
        StartNewBoard();
    } else {
        // Game over: the next frame shows the same screen and waits anew.
        G.LevelEndWaiting = False;
    }
}

void StartNewBoard() {
    NewBoard();
    G.LevelEndWaiting = False;
    G.BoardClicked = False;
    RestartFrameLoop();
}
