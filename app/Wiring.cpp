// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/Wiring.h"

#include "app/GameKeeping.h"
#include "app/LevelEndScreen.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundEffects.h"
#include "core/BoardSetup.h"
#include "core/CoreHooks.h"
#include "core/GameState.h"
#include "mechanics/GemMotion.h"
#include "mechanics/MechanicsHooks.h"
#include "platform/MessageBox.h"
#include "platform/SystemServices.h"
#include "platform/Translate.h"
#include "platform/interfaces/ApplicationTitle.h"
#include "render/BackBuffer.h"
#include "render/RenderHooks.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoresHooks.h"
#include "windows/NameEntryWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/RememberedSettings.h"
#include "windows/StartWindow.h"

#include <cstdio>

namespace {

OptionsWindow& Options();

// Start remembers the mode it starts with.
std::function<void(bool)> RememberingTheMode(std::function<void(bool)> onStart) {
    return [onStart = std::move(onStart)](bool goOn) {
        Options().RememberGameMode(G.GameMode);
        if (onStart) onStart(goOn);
    };
}

// One message of the score files or the settings: a box, or a line on the
// standard error output where no box may be shown (a quit signal).
void TellPlayer(const std::string& text, bool mayShowBox) {
    if (mayShowBox)
        platform::ShowMessage(ApplicationTitle, text, platform::MsgIcon::Exclamation);
    else
        std::fprintf(stderr, "%s: %s\n", ApplicationTitle, text.c_str());
}

void OpenNameEntry() {
    NameEntryWindow& window = TheNameEntryWindow();
    window.TellPlayer = TellPlayer;
    window.ShowForEntry();
}

// Reset Scores: the question (No is the default, Escape answers No), the
// answer to anything but Yes, or the reset and what went wrong in it. A
// quit while the question is open asks nothing more. The reset is written
// by the score saver; what went wrong is told when it has finished, and the
// keys then go to the options window again.
void AskToResetHighScores() {
    using platform::MsgButtons;
    const platform::MsgAnswer answer =
        platform::ShowMessage(platform::Translate("HighScores", ResetScoresTitle),
                              platform::Translate("HighScores", ResetScoresQuestion),
                              platform::MsgIcon::None, MsgButtons::YesNo);
    if (G.QuitRequested) return;
    if (answer != platform::MsgAnswer::Yes) {
        platform::ShowMessage(ApplicationTitle,
                              platform::Translate("HighScores", ResetScoresNotDone),
                              platform::MsgIcon::None, MsgButtons::Ok);
        return;
    }
    ScoreSaver::Job reset;
    reset.kind = ScoreSaver::Job::Reset;
    TheScoreSaver().Post(reset, [](const SaveResult& result, bool mayShowBox) {
        for (const std::string& text : result.messages) TellPlayer(text, mayShowBox);
        OptionsWindow& options = TheOptionsWindow();
        if (!result.messages.empty() && options.isVisible() && !G.QuitRequested) {
            options.raise();
            options.activateWindow();
        }
    });
}

// The options window with the play flow's answers in it.
OptionsWindow& Options() {
    OptionsWindow& options = TheOptionsWindow();
    options.OnResetScores = AskToResetHighScores;
    options.OnSettingsNotKept = [](const std::string& text) { TellPlayer(text, true); };
    return options;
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
    CoreUp.DrawLevelEnd = DrawLevelEndScreen;
    CoreUp.PlayForegroundSound = [](const std::string& fileName) {
        if (Music) Music->PlayForeground(fileName);
    };
    MechanicsUp.CheckHighScore = CheckHighScore;
    ScoresUp.OpenNameEntry = OpenNameEntry;
}

void ReleaseDrawingAndSound() {
    ReleaseDrawing();
    ReleaseSoundEffects();
    ClearBoard();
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
    Options().ShowModeless();
}

void RememberPlaySound(bool on) {
    Options().RememberPlaySound(on);
}

} // namespace wiring
