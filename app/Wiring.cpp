#include "Wiring.h"

#include "AboutWindow.h"
#include "BackBuffer.h"
#include "Clock.h"
#include "Counters.h"
#include "Frame.h"
#include "GameState.h"
#include "GemMotion.h"
#include "HighScoreTable.h"
#include "HighScoresWindow.h"
#include "HowToPlayWindow.h"
#include "KeyboardInput.h"
#include "LevelEndScreen.h"
#include "MusicPlayer.h"
#include "NameEntryWindow.h"
#include "OptionsWindow.h"
#include "PointerInput.h"
#include "RememberedSettings.h"
#include "SideWindowSupport.h"
#include "SoundEffects.h"
#include "StartWindow.h"
#include "StatusBand.h"
#include "Surface.h"
#include "SystemServices.h"

#include <QImage>

namespace {

// Passes the drawing layer's reports of changed parts to the window.
struct PresentForwarder : IPresentTarget {
    std::function<void(int, int, int, int)> changed;
    void FrameChanged(int x, int y, int w, int h) override {
        if (changed) changed(x, y, w, h);
    }
};
PresentForwarder Forwarder;

// Start remembers the mode it starts with.
std::function<void()> RememberingTheMode(std::function<void()> onStart) {
    return [onStart = std::move(onStart)] {
        TheOptionsWindow().RememberGameMode(G.GameMode);
        if (onStart) onStart();
    };
}

} // namespace

namespace wiring {

void UseSystemServices() {
    static platform::SystemClock clock;
    static platform::SystemRandom game;
    static platform::SystemRandom cosmetic;
    if (!Svc.Clock) Svc.Clock = &clock;
    if (!Svc.Random) Svc.Random = &game;
    if (!Svc.Cosmetic) {
        cosmetic.Seed(platform::SeedFromTimeOfDay(*Svc.Clock));
        Svc.Cosmetic = &cosmetic;
    }
}

void InstallGameHooks() {
    InstallDrawingHooks();
    Hooks.MusicPoll = ::MusicPoll;
    InstallMechanicsHandlers();
    Hooks.StateHandler[Index(PlayState::LevelEnd)] = ShowLevelEnd;
    ForegroundSound = PlayForeground;
    LevelEndHighScoreCheck = CheckHighScore;
    SetNameEntryOpener(ShowNameEntryWindow);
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
void StartReadingPictures() {
    ::StartReadingPictures();
}
void ReleaseAll() {
    ::ReleaseAll();
}

const QImage* PrimaryImage() {
    const platform::Surface* primary = PrimarySurfaceImage();
    return primary ? &primary->Pixels() : nullptr;
}

void SetPresentTarget(std::function<void(int, int, int, int)> changed) {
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

void BoardMouseDown(float x, float y) {
    HideKeyboardCursor();
    ::BoardMouseDown(x, y);
}
void BoardMouseMove(float x, float y) {
    ::BoardMouseMove(x, y);
}
void BoardMouseUp() {
    ::BoardMouseUp();
}
void BoardClick() {
    ::BoardClick();
}
void MenuHintClick() {
    KeyboardHint();
}
void PlayerLooksAway() {
    ::PlayerLooksAway();
}
void PlayerLooksBack() {
    ::PlayerLooksBack();
    LevelEndSeenAgain();
}
void KeyboardArrow(int dx, int dy) {
    ::KeyboardArrow(dx, dy);
}
void KeyboardSelect() {
    ::KeyboardSelect();
}

void CheckHighScore() {
    ::CheckHighScore();
}
void WriteFirstHighScoreTable() {
    WriteFirstTableIfNone();
}

void RestoreRememberedSound() {
    ::RestoreRememberedSound();
}
void RememberPlaySound(bool on) {
    TheOptionsWindow().RememberPlaySound(on);
}

void ShowStartWindowAtProgramStart(std::function<void()> onStart) {
    // Read from the file; the options window is made when first needed.
    TheStartWindow().SelectMode(LoadSettings().GameMode);
    TheStartWindow().SetOnStart(RememberingTheMode(std::move(onStart)));
    TheStartWindow().ShowAtProgramStart();
}
void ShowStartWindowForNewGame(std::function<void()> onStart) {
    TheStartWindow().SetOnStart(RememberingTheMode(std::move(onStart)));
    TheStartWindow().ShowModalForNewGame();
}
void PressStart(int32_t mode) {
    TheStartWindow().StartWith(mode);
}
bool StartWindowOpen() {
    return StartWindowIsOpen();
}
void ShowHighScoresWindow() {
    ::ShowHighScoresWindow();
}
void ShowOptionsWindow() {
    OptionsWindow& options = TheOptionsWindow();
    options.OnResetScores = ResetHighScores;
    options.ShowModeless();
}
void ShowHowToPlayWindow() {
    ::ShowHowToPlayWindow();
}
void ShowAboutWindow() {
    ::ShowAboutWindow();
}
void SetMainWindowForSideWindows(QWidget* main) {
    ::SetMainWindowForSideWindows(main);
}

} // namespace wiring
