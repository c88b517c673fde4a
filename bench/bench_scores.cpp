// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What a save costs: an entry at rank 1 (ten names and ten scores, a
// journal, every file flushed to disk), the same beside a 100 GB sparse
// score file, and a reset of all 80 files, each run where it is called; then
// the same entry and reset handed to the score saver's thread, with the
// longest time the calling (window's) thread spent in handing over and in
// taking the result back; and the reading of all four tables the high-score
// window does. And what keeping a game costs: on the window's thread taking
// it from the game and finding its folder; its text, and on the writing
// thread the whole file write (lock, temporary, fsync, rename, the folder's
// fsync), reading it back, and going on with it, whose streams skip the
// numbers drawn (a real game's few thousand, and the most a file may hold).
// The folder is under /tmp, or under SPARKFALL_BENCH_FOLDER when set (to
// measure a real disk).
#include "core/BoardSetup.h"
#include "core/GameState.h"
#include "core/KeptGame.h"
#include "core/WritableGame.h"
#include "platform/SystemServices.h"
#include "scores/HighScoreTable.h"
#include "scores/KeptGameFile.h"
#include "scores/ScoreFileStore.h"
#include "scores/ScoreFolder.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoresHooks.h"
#include "tests/support/ScoreTableFixtures.h"
#include "tests/support/ScriptedServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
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

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Arg 0: an entry at rank 1; arg 1: a reset. The time is the whole save;
// window_ms_max is the longest the calling thread was held by one call
// (Post, or Deliver with the result taken into the game's state).
void BM_SaveOnTheSaverThread(benchmark::State& state) {
    BenchFolder folder;
    ScoreSaver saver;
    const bool reset = state.range(0) != 0;
    double score = 1000, longest = 0;
    for (auto _ : state) {
        ScoreSaver::Job job;
        if (reset) {
            job.kind = ScoreSaver::Job::Reset;
        } else {
            state.PauseTiming();
            TG.GameMode = ModeNormal;
            TG.Score = score += 1;
            CheckHighScore(); // the game over's own reading, before any save
            state.ResumeTiming();
            job = {ScoreSaver::Job::Entry, EntryToMake, "Bench", scorestore::FrameLockWait};
        }
        auto start = std::chrono::steady_clock::now();
        const HighScoreEntry entry = job.entry;
        saver.Post(std::move(job), [&state, reset, entry](const SaveResult& result, bool) {
            if (!result.messages.empty()) state.SkipWithError("a message");
            if (!reset) TakeSavedEntry(entry, result);
        });
        longest = std::max(longest, MillisecondsSince(start));
        saver.WaitUntilIdle(std::chrono::steady_clock::now() + std::chrono::seconds(30));
        start = std::chrono::steady_clock::now();
        saver.Deliver(true);
        longest = std::max(longest, MillisecondsSince(start));
    }
    state.counters["window_ms_max"] = longest;
}
BENCHMARK(BM_SaveOnTheSaverThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the high-score window reads each time it is shown: four tables of
// ten scores and ten names, each under the reading lock.
void BM_ReadAllTables(benchmark::State& state) {
    BenchFolder folder;
    std::array<std::string, 11> names;
    for (auto _ : state)
        for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode)
            ReadHighScoreTable(mode, names);
}
BENCHMARK(BM_ReadAllTables)->Unit(benchmark::kMillisecond);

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
