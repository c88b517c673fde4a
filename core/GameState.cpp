// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "core/GameState.h"

#include <cstring>

namespace game_storage {
// Holds the one instance of the game's variables and the pointers to the outside services. The
// setters write to the storage directly, and readers see each change at once because G refers to
// the same object. The service helpers return 0 or do nothing while their service is not wired, so
// the core runs without them.
GameVars Game;
} // namespace game_storage

Services Svc;

void ResetAllVariables() {
    // The fresh value also nulls the cells' gem pointers, and its new lists reserve their 128
    // entries again.
    game_storage::Game = GameVars{};
}

const char* PlayStateName(PlayState s) {
    static constexpr const char* Names[PlayStateCount] = {
        "Loading",  "Idle",    "DropIn",  "Selected", "Swapping",
        "Clearing", "Falling", "Shaking", "Flying",   "LevelEnd"};
    // A value past the last state gives "?" rather than a read beyond the table.
    return Index(s) < PlayStateCount ? Names[Index(s)] : "?";
}

void SetGameMode(int32_t mode) {
    game_storage::Game.GameMode = mode;
}

void SetSoundOn(bool on) {
    game_storage::Game.SoundOn = on;
}

void SetMusicVolume(double decibels) {
    game_storage::Game.MusicVolume = decibels;
}

void SetProgramFolder(const std::string& folder) {
    PathsPart& paths = game_storage::Game;
    paths.AppPath = folder;
    const std::string images = platform::JoinPath(folder, "images");
    using asset_table::FileOf, asset_table::Picture;
    paths.BoardPath = platform::JoinPath(images, FileOf(Picture::Board));
    paths.GemSheetPath = platform::JoinPath(images, FileOf(Picture::GemSheet));
    paths.TargetPath = platform::JoinPath(images, FileOf(Picture::Target));
}

float Rnd() {
    return Svc.Random ? Svc.Random->Rnd() : 0.0f;
}

float CosmeticRnd() {
    return Svc.Cosmetic ? Svc.Cosmetic->Rnd() : 0.0f;
}

double Now() {
    return Svc.Clock ? Svc.Clock->Seconds() : 0.0;
}

void SetGameSeed(uint64_t seed) {
    Svc.SeedGiven = true;
    Svc.NextSeed = seed;
}

uint64_t SeedGameStream() {
    // With a given seed of 7 the first game gets 7 and the next 8.
    uint64_t seed = Svc.NextSeed++;
    if (!Svc.SeedGiven && Svc.Clock) {
        // The time of day, with the count of games so that two games begun
        // within one tick of the clock still differ.
        const double now = Svc.Clock->TimeOfDay() + Svc.Clock->Seconds();
        // Copies the double's bits, since a conversion to an integer would drop the fractions of a
        // second.
        std::memcpy(&seed, &now, sizeof seed);
        seed ^= Svc.NextSeed << 32;
    }
    if (Svc.Random) Svc.Random->Seed(seed);
    return seed;
}

void PlayEffect(int16_t effect) {
    if (Svc.Effects) Svc.Effects->Play(effect);
}
