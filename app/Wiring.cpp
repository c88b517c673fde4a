#include "Wiring.h"

#include "AudioHooks.h"
#include "BackBuffer.h"
#include "CoreHooks.h"
#include "GameKeeping.h"
#include "GameState.h"
#include "GemMotion.h"
#include "HighScoreTable.h"
#include "LevelEndScreen.h"
#include "MechanicsHooks.h"
#include "MusicPlayer.h"
#include "NameEntryWindow.h"
#include "OptionsWindow.h"
#include "RememberedSettings.h"
#include "RenderHooks.h"
#include "ScoresHooks.h"
#include "SoundEffects.h"
#include "StartWindow.h"
#include "SystemServices.h"

namespace {

// Start remembers the mode it starts with.
std::function<void(bool)> RememberingTheMode(std::function<void(bool)> onStart) {
    return [onStart = std::move(onStart)](bool goOn) {
        TheOptionsWindow().RememberGameMode(G.GameMode);
        if (onStart) onStart(goOn);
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
    CoreUp.MusicPoll = MusicPoll;
    InstallMechanicsHandlers();
    CoreUp.StateHandler[Index(PlayState::LevelEnd)] = ShowLevelEnd;
    CoreUp.PlayForegroundSound = [](const std::string& fileName) {
        if (Music) Music->PlayForeground(fileName);
    };
    MechanicsUp.CheckHighScore = CheckHighScore;
    ScoresUp.OpenNameEntry = ShowNameEntryWindow;
    RenderUp.ReleaseSound = ReleaseSoundEffects;
    AudioUp.ReleaseAll = ReleaseAll;
}

void ShowStartWindowAtProgramStart(std::function<void(bool goOn)> onStart) {
    // Read from the file; the options window is made when first needed.
    TheStartWindow().SelectMode(LoadSettings().GameMode);
    TheStartWindow().SetKeptGames(keeping::HasKeptGame);
    TheStartWindow().SetOnStart(RememberingTheMode(std::move(onStart)));
    TheStartWindow().ShowAtProgramStart();
}

void ShowStartWindowForNewGame(std::function<void(bool goOn)> onStart) {
    TheStartWindow().SetKeptGames(keeping::HasKeptGame);
    TheStartWindow().SetOnStart(RememberingTheMode(std::move(onStart)));
    TheStartWindow().ShowModalForNewGame();
}

void ShowOptionsWindow() {
    OptionsWindow& options = TheOptionsWindow();
    options.OnResetScores = ResetHighScores;
    options.ShowModeless();
}

} // namespace wiring
