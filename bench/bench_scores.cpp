// Cost of keeping a game: on the window's thread taking it from the game and
// finding its folder; its text, and on the writing thread the whole file write (temporary, fsync,
// rename, the folder's fsync, under the lock) into a folder on the disk the game uses, reading it
// back, and going on with it, whose streams skip the numbers drawn (a real game's few thousand, and
// the most a file may hold).
#include "BoardSetup.h"
#include "GameState.h"
#include "KeptGame.h"
#include "KeptGameFile.h"
#include "ScoreFolder.h"
#include "ScriptedServices.h"
#include "SystemServices.h"
#include "TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// A Normal game on a new board, at rest.
KeptGame AGame() {
    ScriptedWorld world;
    TG.GameMode = ModeNormal;
    NewGameReset();
    NewBoard();
    KeptGame k = KeepGame(KeptGame::Stage::Settled);
    k.clockRunning = true;
    return k;
}

// What the window's thread does for a keeping: take the game and find the
// folder it goes to (the file is written on a thread of its own).
void BM_KeepHandOver(benchmark::State& state) {
    ScriptedWorld world;
    TempFolder folder;
    SetProgramFolder(folder.Str());
    std::ofstream(folder.Path() / scorefolder::PortableMark).flush();
    TG.GameMode = ModeNormal;
    NewGameReset();
    NewBoard();
    std::string error;
    for (auto _ : state) {
        std::optional<KeptGame> kept = KeepGame(KeptGame::Stage::Settled);
        benchmark::DoNotOptimize(kept);
        benchmark::DoNotOptimize(scorefolder::WritingFolder(&error));
    }
}
BENCHMARK(BM_KeepHandOver)->Unit(benchmark::kMicrosecond);

void BM_KeepGameText(benchmark::State& state) {
    ScriptedWorld world;
    TG.GameMode = ModeNormal;
    NewGameReset();
    NewBoard();
    for (auto _ : state) benchmark::DoNotOptimize(KeptGameText(KeepGame(KeptGame::Stage::Settled)));
}
BENCHMARK(BM_KeepGameText);

// In a folder beside the build (on its disk, not a memory-backed /tmp).
void BM_WriteKeptFile(benchmark::State& state) {
    TempFolder folder;
    const KeptGame game = AGame();
    std::string error;
    for (auto _ : state)
        if (!keptfile::Keep(folder.Str(), game, &error)) throw std::runtime_error(error);
}
BENCHMARK(BM_WriteKeptFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadKeptFile(benchmark::State& state) {
    TempFolder folder;
    std::string error;
    keptfile::Keep(folder.Str(), AGame(), &error);
    for (auto _ : state) benchmark::DoNotOptimize(keptfile::Load(folder.Str(), ModeNormal));
}
BENCHMARK(BM_ReadKeptFile)->Unit(benchmark::kMicrosecond);

void BM_StreamSkip(benchmark::State& state) {
    platform::SystemRandom stream;
    const platform::StreamPosition at{12345, static_cast<uint64_t>(state.range(0))};
    for (auto _ : state) stream.MoveTo(at);
}
BENCHMARK(BM_StreamSkip)
    ->Arg(5000)
    ->Arg(static_cast<int64_t>(KeptStreamLimit))
    ->Unit(benchmark::kMillisecond);

} // namespace
