// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The score store meeting faults of the disk and things in its way: a
// failure after an entry counts never says the score was lost, a journal or
// temporary of the wrong kind is moved aside (told once) and the entry goes
// on, and a huge or sparse score file costs no more than its largest size.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFileStore.h"
#include "scores/ScoresHooks.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScoreTableFixtures.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One failure to inject: the nth call of renameat whose source is a score
// file's temporary, or the nth unlinkat of the journal, fails with err.
struct Injection {
    enum Call { None, TemporaryRename, JournalRemoval } call = None;
    int nth = 0;
    int err = 0;
    int seen = 0;
} Inject;

bool EndsWith(const char* s, const char* tail) {
    const size_t n = std::strlen(s), t = std::strlen(tail);
    return n >= t && std::strcmp(s + n - t, tail) == 0;
}

bool Fails(Injection::Call call) {
    if (Inject.call != call || ++Inject.seen != Inject.nth) return false;
    Inject.call = Injection::None; // once
    errno = Inject.err;
    return true;
}

} // namespace

// The store's own calls, failed on demand.
extern "C" int renameat(int from, const char* old, int to, const char* now) {
    using Real = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat"));
    if (EndsWith(old, ".qvx.new") && Fails(Injection::TemporaryRename)) return -1;
    return real(from, old, to, now);
}

extern "C" int unlinkat(int dir, const char* name, int flags) {
    using Real = int (*)(int, const char*, int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "unlinkat"));
    if (std::strcmp(name, scorestore::JournalFileName) == 0 && Fails(Injection::JournalRemoval))
        return -1;
    return real(dir, name, flags);
}

namespace {

struct StoreFaults : ::testing::Test {
    TempProgramFolder folder;
    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        ScoresUp.OpenNameEntry = [] {};
        WriteTable(ModeNormal, {900, 800, 700, 600, 500, 400, 300, 200, 150, 120},
                   RankNames("old"));
    }
    void TearDown() override {
        Inject = {};
        ScoresUp.OpenNameEntry = nullptr;
    }
    // A game over in Normal with this score; what the entry told.
    std::vector<std::string> Enter(double score, const std::string& name) {
        TG.GameMode = ModeNormal;
        TG.Score = score;
        CheckHighScore();
        return InsertHighScore(name);
    }
    std::string File(const std::string& name) const { return folder.path + "/" + name; }
};

// ENOSPC or EIO at the first rename after the journal, at the last one and
// at the journal's removal: the entry counts, nothing says it was lost, and
// the next reader finishes it.
TEST_F(StoreFaults, AFailureAfterTheCommitIsNoLostScore) {
    const Injection cases[] = {
        {Injection::TemporaryRename, 1, ENOSPC},
        {Injection::TemporaryRename, 20, EIO}, // rank 1: 10 names and 10 scores
        {Injection::JournalRemoval, 1, EIO},
    };
    for (const Injection& c : cases) {
        WriteTable(ModeNormal, {900, 800, 700, 600, 500, 400, 300, 200, 150, 120},
                   RankNames("old"));
        Inject = c;
        const std::vector<std::string> told = Enter(5000, "After");
        EXPECT_EQ(Inject.call, Injection::None) << c.call << " " << c.nth << ": not reached";
        EXPECT_TRUE(told.empty()) << c.call << " " << c.nth << ": " << told.front();
        std::array<std::string, 11> names;
        ReadHighScoreTable(ModeNormal, names); // finishes the change
        EXPECT_EQ(names[1], "After") << c.call << " " << c.nth;
        EXPECT_EQ(names[2], "old1") << c.call << " " << c.nth;
        EXPECT_EQ(NormalScores[1], 5000) << c.call << " " << c.nth;
        EXPECT_FALSE(std::filesystem::exists(File(scorestore::JournalFileName)));
    }
}

// A folder as the journal and as a temporary: each is renamed aside with
// what it holds, told once, and the entry is made; the next entry says
// nothing.
TEST_F(StoreFaults, AJournalOrTemporaryOfTheWrongKindIsSetAside) {
    std::filesystem::create_directories(File(scorestore::JournalFileName) + "/inside");
    std::filesystem::create_directories(File("score1.qvx.new") + "/inside");
    const std::vector<std::string> told = Enter(5000, "Aside");
    ASSERT_EQ(told.size(), 2u) << (told.empty() ? "" : told[0]);
    EXPECT_NE(told[0].find(File(scorestore::JournalFileName) +
                           " was not a plain file; it has been renamed scores.journal.aside."),
              std::string::npos)
        << told[0];
    EXPECT_NE(told[1].find("score1.qvx.new was not a plain file"), std::string::npos) << told[1];
    EXPECT_TRUE(std::filesystem::exists(File("scores.journal.aside/inside")));
    EXPECT_TRUE(std::filesystem::exists(File("score1.qvx.new.aside/inside")));
    EXPECT_EQ(LoadText(File(NameName(ModeNormal, 1))), "Aside");
    EXPECT_TRUE(Enter(6000, "Next").empty());
    EXPECT_EQ(LoadText(File(NameName(ModeNormal, 1))), "Next");
}

// A 100 GB sparse score file: its score is read, the entry rewrites it at
// the 8 bytes of its format, and a small file keeps its tail as before.
TEST_F(StoreFaults, AHugeScoreFileIsRewrittenAtItsLegalSize) {
    WriteBytes(File(ScoreName(ModeNormal, 4)), ScoreBytes(600) + "tail");
    const std::string huge = File(ScoreName(ModeNormal, 2));
    ASSERT_EQ(truncate(huge.c_str(), 100LL << 30), 0);
    EXPECT_TRUE(Enter(5000, "Huge").empty());
    EXPECT_EQ(std::filesystem::file_size(huge), 8u);
    EXPECT_EQ(ReadBytes(huge), ScoreBytes(900)); // rank 1's old score moved down
    EXPECT_EQ(ReadBytes(File(ScoreName(ModeNormal, 4))), ScoreBytes(700) + "tail");
}

} // namespace
