// What a save costs on the window's thread: an entry at rank 1 (ten names
// and ten scores, a journal, every file flushed to disk), the same beside a
// 100 GB sparse score file, and a reset of all 80 files. The folder is under
// /tmp, or under SPARKFALL_BENCH_FOLDER when set (to measure a real disk).
#include "GameState.h"
#include "HighScoreTable.h"
#include "ScoreTableFixtures.h"
#include "ScoresHooks.h"
#include "WritableGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

} // namespace
