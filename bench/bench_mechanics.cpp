// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Cost of the board searches and of one clear-and-fall cycle.
#include "core/BoardSetup.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "mechanics/GemMotion.h"
#include "mechanics/Hint.h"
#include "mechanics/MatchingAndScoring.h"
#include "tests/support/ScriptedServices.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// No run and no move anywhere: every search scans the whole board.
const std::vector<const char*> Stuck = {"01230123", "23012301", "01230123", "23012301",
                                        "01230123", "23012301", "01230123", "23012301"};
// A T shape and a run of four: the match search lists and de-duplicates.
const std::vector<const char*> WithRuns = {"01230123", "23555301", "01250123", "23052301",
                                           "01230123", "23012301", "01230123", "44442301"};

void BM_FindMatches(benchmark::State& state) {
    ScriptedWorld world;
    BuildBoard(state.range(0) ? WithRuns : Stuck);
    for (auto _ : state) {
        EmptyList(TG.MatchList);
        benchmark::DoNotOptimize(FindMatches(TG.MatchList));
    }
    state.counters["listed"] = TG.MatchList.Count();
    state.counters["capacity"] = static_cast<double>(TG.MatchList.Capacity());
}
BENCHMARK(BM_FindMatches)->Arg(0)->Arg(1);

void BM_MatchExists(benchmark::State& state) {
    ScriptedWorld world;
    BuildBoard(Stuck);
    for (auto _ : state) benchmark::DoNotOptimize(MatchExists());
}
BENCHMARK(BM_MatchExists);

void BM_MoveIsPossible(benchmark::State& state) {
    ScriptedWorld world;
    BuildBoard(Stuck);
    for (auto _ : state) benchmark::DoNotOptimize(MoveIsPossible());
}
BENCHMARK(BM_MoveIsPossible);

// Arg 0: no move (whole search); arg 1: a fresh level-1 board.
void BM_FindHint(benchmark::State& state) {
    ScriptedWorld world;
    if (state.range(0)) {
        TG.Level = 1;
        NewBoard();
    } else {
        BuildBoard(Stuck);
    }
    for (auto _ : state) benchmark::DoNotOptimize(FindHint());
}
BENCHMARK(BM_FindHint)->Arg(0)->Arg(1);

// From the start of a clear (three gems of a row run in row 5) until the
// fall has landed: 16 clearing frames and the falling frames, board set up
// again for every cycle.
void BM_ClearAndFallCycle(benchmark::State& state) {
    ScriptedWorld world;
    TG.Level = 1;
    TG.NumGemTypes = 4;
    TG.GameMode = ModeRelaxed;
    const std::vector<const char*> rows = {"01230123", "23012301", "01230123", "23012301",
                                           "01230123", "23444301", "01230123", "23012301"};
    long frames = 0;
    for (auto _ : state) {
        BuildBoard(rows);
        EmptyList(TG.MatchList);
        FindMatches(TG.MatchList);
        TG.GameState = PlayState::Clearing;
        TG.MatchesMade = 0;
        while (TG.GameState == PlayState::Clearing) {
            AnimateClear();
            ++frames;
        }
        while (TG.GameState == PlayState::Falling) {
            AnimateFall();
            ++frames;
        }
        benchmark::DoNotOptimize(TG.GameState);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["capacity"] = static_cast<double>(TG.FallList.Capacity());
}
BENCHMARK(BM_ClearAndFallCycle);

} // namespace

// A whole new board: counters, clock, fill, breaking runs, placing the gems.
void BM_NewBoard(benchmark::State& state) {
    ScriptedWorld world;
    TG.Level = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        NewBoard();
        benchmark::DoNotOptimize(TG.Gems[63].GemType);
    }
}
BENCHMARK(BM_NewBoard)->Arg(1)->Arg(26);
