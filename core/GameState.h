// The game's one set of variables: gem records, board, work lists and every
// counter and flag of play. Plain data; every module reads and writes it in
// place on the window's thread.
#pragma once

#include "PlatformServices.h"

#include <cstdint>
#include <string>
#include <vector>

using Bool16 = int16_t;
constexpr Bool16 True = -1;
constexpr Bool16 False = 0;

// One gem. Field order is the record's slot order.
struct CGem {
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
    CGem* Gem = nullptr;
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

// Play states.
enum : int32_t {
    StateLoading = 0,
    StateIdle = 1,
    StateDropIn = 2,
    StateSelected = 3,
    StateSwapping = 4,
    StateClearing = 5,
    StateFalling = 6,
    StateShaking = 7,
    StateFlying = 8,
    StateLevelEnd = 9,
};

// Game modes.
enum : int32_t { ModeNormal = 0, ModeFrantic = 1, ModeRelaxed = 2, ModeMarathon = 3 };

// Sound effect identifiers, in the order the files are loaded.
enum : int16_t {
    EffectSelect = 0,
    EffectBadSwap,
    EffectGotSet,
    EffectGotSetBig,
    EffectCombo2,
    EffectCombo3,
    EffectCombo4,
    EffectCombo5,
    EffectCombo6,
    EffectCombo7,
    EffectExcellent,
    EffectGemDrop,
    EffectExplode,
    EffectGameOver,
    EffectTimerBeep,
    EffectGameOverLevel,
    EffectCount
};

struct GameVars {
    CGem Gems[64];
    BoardCell Board[8][8]; // Board[x][y]
    GemList MatchList;
    GemList FallList;

    // Play control
    int32_t GameState = StateLoading;
    int32_t GameMode = ModeNormal;
    Bool16 QuitRequested = False;
    Bool16 SoundOn = False;

    // Score and progress
    double Score = 0;
    int16_t Level = 0;
    int16_t MatchesMade = 0;
    int16_t NumGemTypes = 0;
    Bool16 LevelComplete = False;
    Bool16 LevelUpSound = False;
    Bool16 HighScoreChecked = False;
    int16_t HighScoreRank = 0;
    int16_t ComboCount = 0;

    // Clock
    float Clock = 0;
    float ClockMax = 0;
    Bool16 ClockRunning = False;
    float TimeBonus = 0;
    float LastClockTick = 0;
    float LastBeep = 0;
    Bool16 Paused = False;
    float PauseClock = 0;

    // Selection and input
    int16_t FirstGem = 0;
    int16_t SecondGem = 0;
    int16_t SelectCount = 0;
    Bool16 MouseIsDown = False;
    Bool16 BoardClicked = False;

    // Animation counters
    int16_t DropFrame = 0;
    int16_t SwapCount = 0;
    int16_t SwapFrame = 0;
    int16_t ClearFrame = 0;
    int16_t FallFrame = 0;
    int16_t ShakeFrame = 0;
    int16_t FlightFrame = 0;
    int16_t TargetTick = 0;
    int16_t TargetFrame = 0;

    // Music volume in hundredths of a decibel (0 full, -10000 silent)
    int32_t MusicVolume = 0;

    // Folder of the program and the three picture paths
    std::string AppPath;
    std::string BoardPath;
    std::string GemSheetPath;
    std::string TargetPath;

    // Waits that other designs run as nested loops are states the frame
    // checks: the pause holds the frame while PauseHeld; the level-end screen
    // keeps the time it was first shown and whether its half second is over.
    Bool16 PauseHeld = False;
    double LevelEndShownAt = 0;
    Bool16 LevelEndWaiting = False; // the screen has been shown, waiting
    Bool16 FrameAborted = False;    // a handler restarted the loop mid-frame
    uint32_t FrameStartTick = 0;
};

extern GameVars G;

// Resets every variable to its program-start value (tests call it between
// cases). The gem lists keep their capacity.
void ResetAllVariables();

// Outside services, wired by the program at start-up and by tests.
struct Services {
    platform::IClock* Clock = nullptr;
    platform::IRandom* Random = nullptr;
    platform::IEffectPlayer* Effects = nullptr;
};
extern Services Svc;

// Thin helpers over the services.
void Randomize();                // re-seed the random source from the time of day
float Rnd();                     // uniform in [0, 1)
void PlayEffect(int16_t effect); // request a sound effect (gated by the player)
