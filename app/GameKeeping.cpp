#include "GameKeeping.h"

#include "GameState.h"
#include "KeptGame.h"
#include "KeptGameFile.h"
#include "ScoreFolder.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace keeping {

namespace {

std::optional<KeptGame> Kept[4];
PlayState LastState = PlayState::Loading;
bool LevelKept = false;
bool GameEnded = false;
double WriteSeconds = 0;

bool IsMode(int32_t mode) {
    return mode >= ModeNormal && mode <= ModeMarathon;
}

// A keeping that cannot be written is said on the error output only: the
// game goes on, and the next settled move tries again.
void Write(const KeptGame& game) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const auto folder = scorefolder::WritingFolder(&error);
    if (!folder || !keptfile::Keep(*folder, game, &error))
        std::fprintf(stderr, "sparkfall: the game could not be kept: %s\n", error.c_str());
    WriteSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Keep(KeptGame::Stage stage) {
    if (!IsMode(G.GameMode)) return;
    Kept[G.GameMode] = KeepGame(stage);
    Write(*Kept[G.GameMode]);
}

void Forget(int32_t mode) {
    if (!IsMode(mode)) return;
    Kept[mode].reset();
    std::string error;
    const std::string folder = scorefolder::ReadingFolder();
    if (!keptfile::Forget(folder, mode, &error))
        std::fprintf(stderr, "sparkfall: a finished game's file stays: %s\n", error.c_str());
}

bool MoveMoving(PlayState s) {
    return s >= PlayState::Swapping && s <= PlayState::Falling;
}

} // namespace

std::string ReadKeptGames() {
    std::string refused;
    const std::string folder = scorefolder::ReadingFolder();
    for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode) {
        keptfile::Loaded loaded = keptfile::Load(folder, mode);
        Kept[mode] = std::move(loaded.game);
        if (!loaded.refused.empty()) refused += loaded.refused + "\n";
    }
    return refused;
}

bool HasKeptGame(int32_t mode) {
    return IsMode(mode) && Kept[mode].has_value();
}

bool GoOn(int32_t mode) {
    if (!HasKeptGame(mode)) return false;
    GoOnWith(*Kept[mode]);
    LastState = G.GameState;
    LevelKept = GameEnded = false;
    return true;
}

void AfterPlay() {
    const PlayState s = G.GameState;
    if (s == PlayState::DropIn || s == PlayState::Idle) LevelKept = GameEnded = false;
    if (s == PlayState::Idle && MoveMoving(LastState)) Keep(KeptGame::Stage::Settled);
    const bool boardEnding = s >= PlayState::Shaking && s <= PlayState::LevelEnd;
    if (boardEnding && G.LevelComplete && !LevelKept) {
        LevelKept = true;
        Keep(KeptGame::Stage::NextBoard);
    }
    if (boardEnding && !G.LevelComplete && !GameEnded) {
        GameEnded = true;
        Forget(G.GameMode);
    }
    LastState = s;
}

void KeepAsItStands() {
    const PlayState s = G.GameState;
    if (s == PlayState::Idle || s == PlayState::Selected) Keep(KeptGame::Stage::Settled);
}

double LastWriteSeconds() {
    return WriteSeconds;
}

} // namespace keeping
