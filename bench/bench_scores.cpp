// What a save costs on the window's thread: an entry at rank 1 (ten names
// and ten scores, a journal, every file flushed to disk), the same beside a
// 100 GB sparse score file, and a reset of all 80 files. And what keeping a
// game costs: on the window's thread taking it from the game and finding its
// folder; its text, and on the writing thread the whole file write (lock,
// temporary, fsync, rename, the folder's fsync), reading it back, and going
// on with it, whose streams skip the numbers drawn (a real game's few
// thousand, and the most a file may hold). The folder is under /tmp, or
// under SPARKFALL_BENCH_FOLDER when set (to measure a real disk).
#include "BoardSetup.h"
#include "GameState.h"
#include "HighScoreTable.h"
#include "KeptGame.h"
#include "KeptGameFile.h"
#include "ScoreFolder.h"
#include "ScoreTableFixtures.h"
#include "ScoresHooks.h"
#include "ScriptedServices.h"
#include "SystemServices.h"
#include "WritableGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

struct BenchFolder {
    std::string path;
    BenchFolder() {
        const char* base = std::getenv("SPARKFALL_BENCH_FOLDER");
        std::string pattern = std::string(base ? base : "/tmp") + "/sparkfall-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        std::ofstream(path + "/portable").put('\n');
        TG.AppPath = path;
        ScoresUp.OpenNameEntry = [] {};
        for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode)
            WriteTable(mode, {900, 800, 700, 600, 500, 400, 300, 200, 150, 120}, RankNames("old"));
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        ScoresUp.OpenNameEntry = nullptr;
    }
};

// Arg 1: before each save score file 2 is made a 100 GB sparse file, which
// the save reads the score of and rewrites at its 8 bytes.
void BM_InsertAtRankOne(benchmark::State& state) {
    BenchFolder folder;
    const std::string huge = folder.path + "/score2.qvx";
    double score = 1000;
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            if (truncate(huge.c_str(), 100LL << 30) != 0) std::abort();
            state.ResumeTiming();
        }
        TG.GameMode = ModeNormal;
        TG.Score = score += 1;
        CheckHighScore();
        if (!InsertHighScore("Bench").empty()) state.SkipWithError("a message");
    }
}
BENCHMARK(BM_InsertAtRankOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ResetAllTables(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state)
        if (!ResetHighScores().empty()) state.SkipWithError("a message");
}
BENCHMARK(BM_ResetAllTables)->Unit(benchmark::kMillisecond);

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
    BenchFolder folder;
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

void BM_WriteKeptFile(benchmark::State& state) {
    BenchFolder folder;
    const KeptGame game = AGame();
    std::string error;
    for (auto _ : state)
        if (!keptfile::Keep(folder.path, game, &error)) throw std::runtime_error(error);
}
BENCHMARK(BM_WriteKeptFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadKeptFile(benchmark::State& state) {
    BenchFolder folder;
    std::string error;
    keptfile::Keep(folder.path, AGame(), &error);
    for (auto _ : state) benchmark::DoNotOptimize(keptfile::Load(folder.path, ModeNormal));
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
