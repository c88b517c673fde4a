// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The game's variables: gem records, board, work lists and every counter and
// flag of play, as plain data split into parts by owner. Everyone reads the
// whole state through the const view G; each part is written only by the
// files named above it, through its Mutable... accessor, so that
// "grep -rn MutableClock" lists everything that changes the clock. Windows,
// drawing and sound change the game only by calling the owners' functions.
#pragma once

#include "platform/interfaces/AssetTable.h"
#include "platform/interfaces/JoinPath.h"
#include "platform/interfaces/PlatformServices.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
// The picture's geometry, in picture pixels: eight by eight cells, the
// square board they fill, the status band of one cell's height below it and
// the whole picture (512 by 576).
constexpr int CellSize = 64;
constexpr int BoardPixels = 8 * CellSize;
constexpr int PictureWidth = BoardPixels;
constexpr int PictureHeight = BoardPixels + CellSize;

// One gem. Field order is the record's slot order.
struct Gem {
    int16_t GemID = 0;
    int16_t GemType = 0;
    int16_t XCoord = 0;
    int16_t YCoord = 0;
    int16_t XPos = 0;
    int16_t YPos = 0;
    int16_t XDirection = 0;
    int16_t YDirection = 0;
    int16_t YDest = 0;
    int16_t SourceTop = 0;
    int16_t ShrinkStep = 0;
    int16_t RotFrame = 0;
    int16_t Speed = 0;
    float XInitial = 0;
    float YInitial = 0;
    float Velocity = 0;
    float Angle = 0;
};

struct BoardCell {
    Gem* Record = nullptr; // the gem standing in the cell
    int16_t GemIndex = 0;
    int16_t GemType = 0;
};

// Ordered list of gem numbers, positions counted from 1. Keeps its capacity
// when emptied so that play never allocates.
class GemList {
  public:
    GemList() { items_.reserve(128); }
    void Add(int16_t gem) { items_.push_back(gem); }
    int Count() const { return static_cast<int>(items_.size()); }
    int16_t Item(int position) const { return items_.at(static_cast<size_t>(position - 1)); }
    void Remove(int position) { items_.erase(items_.begin() + (position - 1)); }
    void Clear() { items_.clear(); }
    size_t Capacity() const { return items_.capacity(); }

  private:
    std::vector<int16_t> items_;
};

// Play states. The frame runs the handler of the current one.
enum class PlayState : int32_t {
    Loading,  // before the first board
    Idle,     // waiting for the player to pick a gem
    DropIn,   // the gems of a new board drop into place
    Selected, // one gem picked and spinning
    Swapping, // two gems change places (or slide back)
    Clearing, // the gems of the runs shrink away
    Falling,  // the gems above the holes and the new ones fall
    Shaking,  // the board shakes before it breaks up
    Flying,   // the gems fly off the board
    LevelEnd, // the level-won or game-over screen
};
constexpr size_t PlayStateCount = static_cast<size_t>(PlayState::LevelEnd) + 1;

constexpr size_t Index(PlayState s) {
    return static_cast<size_t>(s);
}

// The name of a state, for messages and test output.
const char* PlayStateName(PlayState s);

// Game modes. The number is stored in the score files and is the index of
// the mode's table.
enum : int32_t { ModeNormal = 0, ModeFrantic = 1, ModeRelaxed = 2, ModeMarathon = 3 };

// Marathon plays every board at this level (its kinds of gems, its score
// bonuses); its level never rises, since Marathon has no levels to win.
constexpr int16_t MarathonLevel = 18;

// In Normal, Frantic and Relaxed a level is won by this many clears.
constexpr int ClearsToWinLevel(int level) {
    return 2 * level + 15;
}

// Sound effect identifiers (EffectSelect, EffectBadSwap, ...), in the order
// the files are loaded: one for each entry of the asset table.
#define SPARKFALL_EFFECT_IDENTIFIER(name, file) Effect##name,
enum : int16_t { SPARKFALL_SOUND_EFFECTS(SPARKFALL_EFFECT_IDENTIFIER) EffectCount };
#undef SPARKFALL_EFFECT_IDENTIFIER

// The board: gem records, cells and the two work lists. Written by the
// board set-up (core/BoardSetup) and the gem mechanics (mechanics/).
struct BoardPart {
    Gem Gems[64];
    BoardCell Board[8][8]; // Board[x][y]
    GemList MatchList;
    GemList FallList;
};

// The play state and the frame's own bookkeeping. Written by the frame
// (core/Frame) and the state handlers, which move play on.
struct PlayPart {
    PlayState GameState = PlayState::Loading;
    bool QuitRequested = false;
    bool FrameAborted = false; // a handler restarted the loop mid-frame
    // The level-end screen keeps the time it was first shown and whether it
    // is waiting for its half second to pass.
    double LevelEndShownAt = 0;
    bool LevelEndWaiting = false;
};

// Score and progress. Written by scoring (mechanics/MatchingAndScoring),
// reset for a new game or board by core/BoardSetup, and by the level end.
struct ScorePart {
    double Score = 0;
    int16_t Level = 0;
    int16_t MatchesMade = 0;
    int16_t NumGemTypes = 0;
    bool LevelComplete = false;
    bool LevelUpSound = false;
    bool HighScoreChecked = false;
    int16_t ComboCount = 0;
};

// The rank a finished game earned in its table. Written by the score tables
// (scores/HighScoreTable).
struct RecordsPart {
    int16_t HighScoreRank = 0;
};

// The clock of the modes. Written by the clock rules.
struct ClockPart {
    float Clock = 0;
    float ClockMax = 0;
    bool ClockRunning = false;
    float TimeBonus = 0;
    double LastClockTick = 0; // in clock seconds: when the clock last took a step
    double LastBeep = 0;      // in clock seconds: the last warning beep
    bool Paused = false;
    float PauseClock = 0;
    bool PauseHeld = false; // the pause (or the player looking away) holds the frame
    // The player looking away (main window minimised, or no window of the
    // game active) holds a running clock as a pause does.
    bool LookingAway = false;
    double LookingAwaySince = 0; // in clock seconds, kept after looking back
    float LookingAwayClock = 0;  // the clock as it stood then
};

// Selection and pointer input. Written by mechanics/PointerInput (a new
// board clears the selection count).
struct InputPart {
    int16_t FirstGem = 0;
    int16_t SecondGem = 0;
    int16_t SelectCount = 0;
    bool MouseIsDown = false;
    bool BoardClicked = false;
    // The keyboard cursor's board cell, and whether it is drawn. Written by
    // mechanics/KeyboardInput.
    int16_t CursorX = 3;
    int16_t CursorY = 3;
    bool CursorShown = false;
};

// Animation counters. Written by the frame's handlers; reset by a new board.
struct AnimationPart {
    int16_t DropFrame = 0;
    int16_t SwapCount = 0;
    int16_t SwapFrame = 0;
    int16_t ClearFrame = 0;
    int16_t FallFrame = 0;
    int16_t ShakeFrame = 0;
    int16_t FlightFrame = 0;
    int16_t TargetTick = 0;
    int16_t TargetFrame = 0;
};

// The player's choices. Written only by the Set... functions below.
struct SettingsPart {
    int32_t GameMode = ModeNormal;
    bool SoundOn = false;
    // Music volume in decibels (0 full, -100 and below silent)
    double MusicVolume = 0;
};

// The program's folder and the three picture paths. Written only by
// SetProgramFolder.
struct PathsPart {
    std::string AppPath;
    std::string BoardPath;
    std::string GemSheetPath;
    std::string TargetPath;
};

struct GameVars : BoardPart,
                  PlayPart,
                  ScorePart,
                  RecordsPart,
                  ClockPart,
                  InputPart,
                  AnimationPart,
                  SettingsPart,
                  PathsPart {};

namespace game_storage {
// The one instance. Use G to read and the accessors below to write.
extern GameVars Game;
} // namespace game_storage

// The read-only view of the game that every module uses.
inline const GameVars& G = game_storage::Game;

// Write access to one part, for its owners only (see each part).
inline BoardPart& MutableBoard() {
    return game_storage::Game;
}
inline PlayPart& MutablePlay() {
    return game_storage::Game;
}
inline ScorePart& MutableScore() {
    return game_storage::Game;
}
inline RecordsPart& MutableRecords() {
    return game_storage::Game;
}
inline ClockPart& MutableClock() {
    return game_storage::Game;
}
inline InputPart& MutableInput() {
    return game_storage::Game;
}
inline AnimationPart& MutableAnimation() {
    return game_storage::Game;
}

// The settings, changed by the start window, the options window and the
// Play Sound menu item.
void SetGameMode(int32_t mode);
void SetSoundOn(bool on);
void SetMusicVolume(double decibels);

// Sets the program's folder and the picture paths inside it (images/).
void SetProgramFolder(const std::string& folder);

// Resets every variable to its program-start value (tests call it between
// cases). The gem lists keep their capacity.
void ResetAllVariables();

// Outside services, wired by the program at start-up and by tests. Two
// random streams: Random, the game stream, decides everything that changes
// play (the boards, the new gems) and is seeded once per game; Cosmetic
// drives what only looks or sounds different (the shake, the flights, the
// music pick).
struct Services {
    platform::IClock* Clock = nullptr;
    platform::IRandom* Random = nullptr;
    platform::IRandom* Cosmetic = nullptr;
    platform::IEffectPlayer* Effects = nullptr;
    // The seed of the next game when the command line gave one.
    bool SeedGiven = false;
    uint64_t NextSeed = 0;
};
extern Services Svc;

// Thin helpers over the services.
float Rnd();         // the game stream, uniform in [0, 1)
float CosmeticRnd(); // the cosmetic stream, uniform in [0, 1)
double Now();        // the monotonic clock, in seconds (0 without a clock)

// Asks for repeatable games (the command line's --seed N): the games of the
// run are seeded N, N + 1, ... instead of from the time of day.
void SetGameSeed(uint64_t seed);

// Seeds the game stream for a new game; returns the seed used.
uint64_t SeedGameStream();
void PlayEffect(int16_t effect); // request a sound effect (gated by the player)
