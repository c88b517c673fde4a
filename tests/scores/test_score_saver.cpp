// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The score saver's thread: saves run one at a time in the order handed
// over, their results come back only through Deliver on the caller's
// thread, and the worker leaves the game's state alone while the caller
// goes on using it (the ThreadSanitizer build runs this too).
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreSaver.h"
#include "tests/support/ScoreTableFixtures.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct SaverFixture : ::testing::Test {
    TempProgramFolder folder;
    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        WriteTable(ModeNormal, {900, 800, 700, 600, 500, 400, 300, 200, 150, 120},
                   RankNames("old"));
    }
};

ScoreSaver::Job Entry(double score, const char* name) {
    return {ScoreSaver::Job::Entry, {score, ModeNormal}, name, std::chrono::milliseconds(15)};
}

TEST_F(SaverFixture, SavesInOrderAndHandsResultsBackOnlyThroughDeliver) {
    ScoreSaver saver;
    std::atomic<int> told{0};
    saver.SetNotifier([&] { ++told; });
    std::vector<std::string> order;
    std::vector<int16_t> ranks;
    const auto keep = [&](const char* what) {
        return [&, what](const SaveResult& result, bool mayShowBox) {
            EXPECT_TRUE(mayShowBox);
            EXPECT_TRUE(result.messages.empty()) << what;
            order.push_back(what);
            if (result.rank) ranks.push_back(*result.rank);
        };
    };
    saver.Post(Entry(1000, "first"), keep("first"));
    saver.Post(Entry(850, "second"), keep("second")); // third only once "first" is in
    ScoreSaver::Job reset;
    reset.kind = ScoreSaver::Job::Reset;
    saver.Post(reset, keep("reset"));
    saver.Post(Entry(150, "after reset"), keep("after reset"));
    // The caller's thread goes on with the game's state meanwhile: a worker
    // that wrote it would race with these.
    while (!saver.WaitUntilIdle(std::chrono::steady_clock::now())) {
        TG.Score += 1;
        MutableRecords().HighScoreRank = 7;
        NormalScores[1] += 1;
    }
    EXPECT_TRUE(order.empty()) << "a result was handed over outside Deliver";
    EXPECT_EQ(told.load(), 4);
    EXPECT_TRUE(saver.Busy()) << "results not yet taken";
    saver.Deliver(true);
    EXPECT_FALSE(saver.Busy());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "reset", "after reset"}));
    EXPECT_EQ(ranks, (std::vector<int16_t>{1, 3, 1}));
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "after reset");
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 2)), "Vintro Games");
    EXPECT_EQ(MutableRecords().HighScoreRank, 7) << "the worker set the game's rank";
}

// Ending the saver finishes what was handed over; a saver never used ends
// at once.
TEST_F(SaverFixture, EndingFinishesWhatWasHandedOver) {
    { ScoreSaver unused; }
    {
        ScoreSaver saver;
        saver.Post(Entry(1000, "kept"), {});
    }
    EXPECT_EQ(LoadText(NameFilePath(ModeNormal, 1)), "kept");
}

} // namespace
