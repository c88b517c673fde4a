/*
 * Joins the window side to the game's parts: it fills the service and hook slots, and its wrappers
 * pass calls on to global functions, the music object and the windows. Control also runs back, as
 * changed rectangles reported to Forwarder reach the stored callback. Many wrappers share the name
 * of the global function they call, so the leading :: is needed; without it such a wrapper would
 * call itself without end.
 */
#include "Wiring.h"

#include "DXAudio.h"
#include "HighScoreFiles.h"
#include "LevelEnd.h"
#include "ModesAndClock.h"
#include "StatusText.h"
#include "Surface.h"
#include "SystemServices.h"
#include "basDeclarations.h"
#include "basDirectDrawStuff.h"
#include "basDirectSoundStuff.h"
#include "basMainGameLoop.h"
#include "basManipulatingGems.h"
#include "frmAbout.h"
#include "frmHighScores.h"
#include "frmLearn.h"
#include "frmOptions.h"
#include "frmWelcome.h"
#include "picBoardEvents.h"

#include <QImage>

namespace {

// Passes the drawing layer's reports of changed parts to the window.
struct PresentForwarder : IPresentTarget {
    std::function<void(int, int, int, int)> changed;
    void FrameChanged(int x, int y, int w, int h) override {
        // Calling an empty std::function throws, so a report that comes without a callback is
        // dropped.
        if (changed) changed(x, y, w, h);
    }
};
PresentForwarder Forwarder;

} // namespace

namespace wiring {

void UseSystemServices() {
    // Static because Svc keeps their addresses after this returns; the clock comes first because
    // random is built on it.
    static platform::SystemClock clock;
    static platform::SystemRandom random(clock);
    // Only empty slots are filled, so services put in earlier stay.
    if (!Svc.Clock) Svc.Clock = &clock;
    if (!Svc.Random) Svc.Random = &random;
}

void InstallGameHooks() {
    InstallDrawingHooks();
    Hooks.MusicPoll = ::MusicPoll;
    InstallMechanicsHandlers();
    // Set after InstallMechanicsHandlers, so this entry stands whatever that call put in the slot.
    Hooks.StateHandler[StateLevelEnd] = ShowLevelEnd;
    ForegroundSound = PlayForeground;
    LevelEndHighScoreCheck = CheckHighScore;
}

void SetMainFont() {
    ::SetMainFont("Arial", 26);
}
void InitSound() {
    ::InitSound();
}
void InitDirectDraw() {
    ::InitDirectDraw();
}
void ReleaseAll() {
    ::ReleaseAll();
}

const QImage* PrimaryImage() {
    // The result points into the surface and is no copy; it is null while there is no primary
    // surface.
    const platform::Surface* primary = PrimarySurfaceImage();
    return primary ? &primary->Image() : nullptr;
}

void SetPresentTarget(std::function<void(int, int, int, int)> changed) {
    // The member is tested below because the parameter has been moved from; an empty callback
    // passes null instead of the forwarder.
    Forwarder.changed = std::move(changed);
    ::SetPresentTarget(Forwarder.changed ? &Forwarder : nullptr);
}

TextSize MeasureText(const std::string& text) {
    const TextExtent e = ::MeasureText(text);
    return {e.Width, e.Height};
}
void DrawTextAt(int32_t x, int32_t y, const std::string& text, uint32_t rgb) {
    ::DrawTextAt(x, y, text, rgb);
}
std::string ScoreToText(double score) {
    return ::ScoreToText(score);
}

void PlayForeground(const std::string& fileName) {
    if (Music) Music->PlayForeground(fileName);
}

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
void ShowOptionsWindow() {
    frmOptions& options = OptionsWindow();
    options.OnResetScores = ResetHighScores;
    options.ShowModeless();
}
void ShowLearnWindow() {
    ::ShowLearnWindow();
}
void ShowAboutWindow() {
    ::ShowAboutWindow();
}

} // namespace wiring
