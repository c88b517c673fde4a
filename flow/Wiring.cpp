#include "Wiring.h"

#include "HighScoreFiles.h"
#include "LevelEnd.h"
#include "ModesAndClock.h"
#include "SystemServices.h"
#include "basDeclarations.h"
#include "basMainGameLoop.h"
#include "basManipulatingGems.h"
#include "frmAbout.h"
#include "frmHighScores.h"
#include "frmLearn.h"
#include "frmWelcome.h"
#include "picBoardEvents.h"

#include <QImage>
#include <cstdio>

// Modules that have not landed yet are marked "not wired yet"; their calls do
// nothing until then.

namespace wiring {

void UseSystemServices() {
    static platform::SystemClock clock;
    static platform::SystemRandom random(clock);
    if (!Svc.Clock) Svc.Clock = &clock;
    if (!Svc.Random) Svc.Random = &random;
}

void InstallGameHooks() {
    InstallMechanicsHandlers();
    Hooks.StateHandler[StateLevelEnd] = ShowLevelEnd;
    ForegroundSound = PlayForeground;
    LevelEndHighScoreCheck = CheckHighScore;
    // Not wired yet: drawing hooks, music poll.
}

void SetMainFont() {}    // not wired yet: status text
void InitSound() {}      // not wired yet: sound
void InitDirectDraw() {} // not wired yet: drawing
void ReleaseAll() {}     // not wired yet: drawing and sound

const QImage* PrimaryImage() {
    return nullptr;
} // not wired yet: drawing
void SetPresentTarget(std::function<void(int, int, int, int)>) {} // not wired yet: drawing

TextSize MeasureText(const std::string&) {
    return {};
} // not wired yet
void DrawTextAt(int32_t, int32_t, const std::string&, uint32_t) {} // not wired yet

std::string ScoreToText(double score) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", score);
    return text;
}

void PlayForeground(const std::string&) {} // not wired yet: music player

void PicBoardMouseDown(float x, float y) {
    ::PicBoardMouseDown(x, y);
}
void PicBoardMouseMove(float x, float y) {
    ::PicBoardMouseMove(x, y);
}
void PicBoardMouseUp() {
    ::PicBoardMouseUp();
}
void PicBoardClick() {
    ::PicBoardClick();
}
void MenuHintClick() {
    ::MenuHintClick();
}

void CheckHighScore() {
    ::CheckHighScore();
}

bool HasStartWindow() {
    return true;
}
void ShowStartWindowAtProgramStart(std::function<void()> onStart) {
    WelcomeWindow().SetOnStart(std::move(onStart));
    WelcomeWindow().ShowAtProgramStart();
}
void ShowStartWindowForNewGame(std::function<void()> onStart) {
    WelcomeWindow().SetOnStart(std::move(onStart));
    WelcomeWindow().ShowModalForNewGame();
}
bool StartWindowOpen() {
    return WelcomeWindow().IsOpen();
}
void ShowHighScoresWindow() {
    ::ShowHighScoresWindow();
}
void ShowOptionsWindow() {} // not wired yet: sound
void ShowLearnWindow() {
    ::ShowLearnWindow();
}
void ShowAboutWindow() {
    ::ShowAboutWindow();
}

} // namespace wiring
