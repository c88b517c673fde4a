// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "mechanics/LevelEnd.h"

#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "mechanics/MechanicsHooks.h"
#include "mechanics/PointerInput.h"

#include <algorithm>

std::vector<LevelEndLine> LevelEndLines(const std::string& scoreText, int scoreWidth,
                                        int scoreHeight) {
    // All lines share the score line's x; integer division rounds toward zero.
    const int32_t x = (PictureWidth - scoreWidth) / 2;
    const int32_t y = (PictureHeight - scoreHeight) / 2;
    std::vector<LevelEndLine> lines;
    lines.push_back({x, y, scoreText});
    lines.push_back({x, y - 50, "Level: " + std::to_string(G.Level - 1)});
    if (G.LevelComplete) lines.push_back({x - 25, y + 100, "Click to Continue"});
    return lines;
}

void LevelEndStep() {
    // The first half second: clicks made before or during it do not count.
    const double now = Now();
    PlayPart& play = MutablePlay();
    if (!play.LevelEndWaiting) {
        play.LevelEndWaiting = true;
        play.LevelEndShownAt = now;
    }
    // While the player looks away the half second does not count.
    if (G.LookingAway || now - play.LevelEndShownAt < LevelEndIgnoreClicks) {
        TakeBoardClick();
        return;
    }

    if (!G.LevelComplete && !G.HighScoreChecked) {
        MutableScore().HighScoreChecked = true;
        if (MechanicsUp.CheckHighScore) MechanicsUp.CheckHighScore();
    }

    if (!TakeBoardClick()) return;
    if (G.LevelComplete) {
        MutableScore().LevelComplete = false;
        StartNewBoard();
    } else {
        // Game over: the next frame shows the same screen and waits anew.
        play.LevelEndWaiting = false;
    }
}

void LevelEndSeenAgain() {
    PlayPart& play = MutablePlay();
    if (!play.LevelEndWaiting || G.LookingAway) return;
    play.LevelEndShownAt += Now() - std::max(G.LookingAwaySince, play.LevelEndShownAt);
}

void StartNewBoard() {
    NewBoard();
    TakeBoardClick();
    RestartFrameLoop();
}
