// Nothing lost, nothing mixed: an insertion or a reset killed at any moment
// leaves every table wholly old or wholly new; two copies of the game
// inserting at once both get their entries in; a folder that cannot be
// written gets one clear message and keeps its files.
#include "GameState.h"
#include "HighScoreTable.h"
#include "MessageBox.h"
#include "ScoreFileStore.h"
#include "ScoreTableFixtures.h"
#include "WritableGame.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void Restore(const std::string& folder, const FolderSnapshot& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files) WriteBytes(folder + "/" + name, bytes);
}

// Forks a child that runs `work` and exits; it first stops so the parent can
// trace it.
pid_t StartTracedChild(const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ptrace(PTRACE_SETOPTIONS, pid, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    return pid;
}

// Lets a traced child run from system call to system call and kills it at
// the killAt-th stop (entry or exit of a call); 0 lets it finish. Returns
// the stops seen and whether the child finished by itself.
std::pair<int, bool> RunTraced(pid_t pid, int killAt) {
    int stops = 0;
    int pass = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
        pass = 0;
        int status = 0;
        if (waitpid(pid, &status, 0) < 0) return {stops, false};
        if (WIFEXITED(status)) return {stops, WEXITSTATUS(status) == 0};
        if (WIFSIGNALED(status)) return {stops, false};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status);
            continue;
        }
        if (++stops == killAt) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {stops, false};
        }
    }
}

// Forks a child that runs `work`; once it reports it is about to start, waits
// `delay` and kills it (a negative delay lets it finish). Returns the time
// from its start to its end or kill.
std::chrono::microseconds RunKilledAfter(const std::function<void()>& work,
                                         std::chrono::microseconds delay) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const char go = 'g';
        (void)!write(ready[1], &go, 1);
        work();
        _exit(0);
    }
    close(ready[1]);
    char go = 0;
    (void)!read(ready[0], &go, 1);
    close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    if (delay.count() >= 0) {
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

struct SafeTablesFixture : ::testing::Test {
    TempProgramFolder folder;
    std::vector<platform::MessageRequest> messages;

    void SetUp() override {
        ResetAllVariables();
        TG.AppPath = folder.path;
        SetNameEntryOpener([] {});
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return r.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes
                                                            : platform::MsgAnswer::Ok;
        });
    }
    void TearDown() override {
        SetNameEntryOpener({});
        platform::SetMessageHandler({});
    }

    // Four different tables, one score file with bytes beyond offset 8.
    void LayOutTables() {
        for (int32_t mode = 0; mode < 4; ++mode) {
            std::vector<double> scores;
            for (int r = 1; r <= 10; ++r) scores.push_back(1000.0 * (mode + 1) - 50.0 * r);
            WriteTable(mode, scores, RankNames("m" + std::to_string(mode) + "-"));
        }
        WriteBytes(ScoreFilePath(ModeNormal, 3), ScoreBytes(850) + "tail");
    }

    // What a reader sees after the operation, once it has settled the folder.
    FolderSnapshot SettledSnapshot() {
        std::array<std::string, 11> names;
        for (int32_t mode = 0; mode < 4; ++mode) ReadHighScoreTable(mode, names);
        return Snapshot(folder.path);
    }

    // Every table wholly old or wholly new, no file left over; counts which.
    void ExpectOldOrNew(const FolderSnapshot& before, const FolderSnapshot& after,
                        int32_t watchedMode, int* olds, int* news, const std::string& trial) {
        const FolderSnapshot now = SettledSnapshot();
        for (int32_t mode = 0; mode < 4; ++mode) {
            const auto files = ModeFiles(now, mode);
            const bool isOld = files == ModeFiles(before, mode);
            const bool isNew = files == ModeFiles(after, mode);
            EXPECT_TRUE(isOld || isNew) << "mode " << mode << " mixed after " << trial;
            if (mode == watchedMode && isOld && !isNew) ++*olds;
            if (mode == watchedMode && isNew && !isOld) ++*news;
        }
        for (const auto& [name, bytes] : now)
            EXPECT_TRUE(before.count(name) || after.count(name) || name == "scores.lock")
                << name << " left after " << trial;
    }
};

// ---------------------------------------------------------------------------
// Killed at random moments
// ---------------------------------------------------------------------------

TEST_F(SafeTablesFixture, KilledInsertionLeavesEachTableOldOrNew) {
    LayOutTables();
    TG.GameMode = ModeNormal;
    TG.Score = 925; // rank 2: name files 2..10 and all score files change
    CheckHighScore();
    ASSERT_EQ(TG.HighScoreRank, 2);
    const auto insert = [] { InsertHighScore("Killed?"); };

    const FolderSnapshot before = Snapshot(folder.path);
    const pid_t reference = StartTracedChild(insert);
    const auto [totalStops, finished] = RunTraced(reference, 0);
    ASSERT_TRUE(finished);
    const FolderSnapshot after = Snapshot(folder.path);
    ASSERT_NE(ModeFiles(after, ModeNormal), ModeFiles(before, ModeNormal));
    ASSERT_GT(totalStops, 100);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> stopAt(1, totalStops);
    int olds = 0, news = 0;
    for (int trial = 0; trial < 220; ++trial) {
        Restore(folder.path, before);
        const int k = stopAt(random);
        RunTraced(StartTracedChild(insert), k);
        ExpectOldOrNew(before, after, ModeNormal, &olds, &news,
                       "syscall stop " + std::to_string(k));
    }
    // The kills fell both before and after the moment the change counts.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);

    // Kills after random delays, without tracing.
    Restore(folder.path, before);
    const auto span = RunKilledAfter(insert, std::chrono::microseconds(-1));
    ASSERT_EQ(Snapshot(folder.path), after);
    std::uniform_int_distribution<long> delay(0, std::max<long>(1000, span.count()));
    for (int trial = 0; trial < 60; ++trial) {
        Restore(folder.path, before);
        const long us = delay(random);
        RunKilledAfter(insert, std::chrono::microseconds(us));
        ExpectOldOrNew(before, after, ModeNormal, &olds, &news, std::to_string(us) + " us");
    }
}

TEST_F(SafeTablesFixture, KilledResetLeavesEachTableOldOrNew) {
    LayOutTables();
    const auto reset = [] { ResetHighScores(); };
    const FolderSnapshot before = Snapshot(folder.path);
    const auto [totalStops, finished] = RunTraced(StartTracedChild(reset), 0);
    ASSERT_TRUE(finished);
    const FolderSnapshot after = Snapshot(folder.path);
    ASSERT_EQ(after.at("scorenamema7.qvx"), "Vintro Games\r\n");

    std::mt19937 random(7);
    std::uniform_int_distribution<int> stopAt(1, totalStops);
    int olds = 0, news = 0;
    for (int trial = 0; trial < 80; ++trial) {
        Restore(folder.path, before);
        const int k = stopAt(random);
        RunTraced(StartTracedChild(reset), k);
        ExpectOldOrNew(before, after, ModeMarathon, &olds, &news,
                       "reset stop " + std::to_string(k));
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}

TEST_F(SafeTablesFixture, ReaderFinishesACommittedChangeAndDropsAnUncommittedOne) {
    LayOutTables();
    // Committed: the journal names a temporary that was not yet renamed.
    WriteBytes(folder.File("score1.qvx.new"), ScoreBytes(5000));
    WriteBytes(folder.File("scorename1.qvx.new"), "Forward\r\n");
    WriteBytes(folder.File("scores.journal"),
               "sparkfall score journal 1\nscore1.qvx\nscorename1.qvx\nend\n");
    // Never committed: a temporary without a journal entry.
    WriteBytes(folder.File("scorefr2.qvx.new"), ScoreBytes(1));
    std::array<std::string, 11> names;
    ReadHighScoreTable(ModeNormal, names);
    EXPECT_EQ(NormalScores[1], 5000);
    EXPECT_EQ(names[1], "Forward");
    EXPECT_EQ(DecodeScore(ReadBytes(ScoreFilePath(ModeFrantic, 2))), 1900);
    for (const char* leftover : {"score1.qvx.new", "scores.journal", "scorefr2.qvx.new"})
        EXPECT_FALSE(std::filesystem::exists(folder.File(leftover))) << leftover;
}

// ---------------------------------------------------------------------------
// Two copies of the game at once
// ---------------------------------------------------------------------------

TEST_F(SafeTablesFixture, TwoInsertersAtOnceBothGetTheirEntries) {
    const std::vector<double> defaults(10, 100);
    for (int round = 0; round < 12; ++round) {
        Restore(folder.path, {});
        WriteTable(ModeNormal, defaults, std::vector<std::string>(10, "Vintro Games"));
        int barrier[2];
        ASSERT_EQ(pipe(barrier), 0);
        std::set<double> inserted;
        pid_t children[2];
        for (int copy = 0; copy < 2; ++copy) {
            for (int i = 0; i < 5; ++i) inserted.insert(200.0 + 10 * i + copy + round);
            children[copy] = fork();
            if (children[copy] == 0) {
                close(barrier[1]);
                char go;
                (void)!read(barrier[0], &go, 1); // returns when the parent closes its end
                for (int i = 0; i < 5; ++i) {
                    TG.GameMode = ModeNormal;
                    TG.Score = 200.0 + 10 * i + copy + round;
                    CheckHighScore();
                    InsertHighScore("p" + WholeScoreText(TG.Score));
                }
                _exit(messages.empty() ? 0 : 1);
            }
        }
        close(barrier[0]);
        close(barrier[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        std::array<std::string, 11> names;
        ReadHighScoreTable(ModeNormal, names);
        std::set<double> found;
        for (int r = 1; r <= 10; ++r) {
            found.insert(NormalScores[r]);
            EXPECT_EQ(names[r], "p" + WholeScoreText(NormalScores[r])) << "round " << round;
            if (r > 1) {
                EXPECT_GT(NormalScores[r - 1], NormalScores[r]) << "round " << round;
            }
        }
        EXPECT_EQ(found, inserted) << "round " << round;
    }
}

// ---------------------------------------------------------------------------
// A folder that cannot be written
// ---------------------------------------------------------------------------

TEST_F(SafeTablesFixture, ReadOnlyFolderGivesOneMessageAndKeepsEveryFile) {
    LayOutTables();
    const FolderSnapshot before = Snapshot(folder.path);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
        // An ordinary user may read the folder but not write it.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const int probe = open(folder.File("probe").c_str(), O_CREAT | O_WRONLY, 0644);
        if (probe >= 0) _exit(3);
        std::string out;
        TG.GameMode = ModeFrantic;
        TG.Score = 5000;
        CheckHighScore();
        out += "rank " + std::to_string(TG.HighScoreRank) + " lowest " +
               WholeScoreText(FranticScores[10]) + "\n";
        InsertHighScore("Nobody");
        out += "insert " + std::to_string(messages.size()) + " " +
               (messages.empty() ? "" : messages.back().text) + "\n";
        ResetHighScores(); // answered Yes: the question, then the failure
        out += "reset " + std::to_string(messages.size()) + " " + messages.back().text + "\n";
        (void)!write(report[1], out.data(), out.size());
        _exit(0);
    }
    close(report[1]);
    std::string got;
    char buffer[1024];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "2: cannot drop privileges, 3: folder still writable";

    // Reading still works; one message per failed change, naming the folder.
    const std::string folderText = " The folder " + folder.path + " cannot be written (";
    EXPECT_NE(got.find("rank 1 lowest 1500\n"), std::string::npos) << got;
    EXPECT_NE(got.find("insert 1 Your high score could not be saved." + folderText),
              std::string::npos)
        << got;
    EXPECT_NE(got.find("reset 3 The high scores could not be reset." + folderText),
              std::string::npos)
        << got;
    EXPECT_EQ(Snapshot(folder.path), before);
}

} // namespace
