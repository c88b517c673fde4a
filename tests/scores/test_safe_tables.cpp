// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Nothing lost, nothing mixed: an insertion or a reset killed at any moment
// leaves every table wholly old or wholly new, in the program folder and in
// the player's own folder alike; two copies of the game inserting at once
// both get their entries in; an unwritable program folder sends the scores
// to the player's own folder, carrying its table over once; when neither
// can be written, one clear message names both and no file changes.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "platform/MessageBox.h"
#include "scores/HighScoreTable.h"
#include "scores/ScoreFileStore.h"
#include "scores/ScoreFolder.h"
#include "scores/ScoresHooks.h"
#include "tests/support/ScoreTableFixtures.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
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

constexpr uid_t Nobody = 65534;

// In a forked child: gives up root, so that folders without write access
// for others cannot be written.
void BecomeNobody() {
    if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(2);
}

// Runs `work` in a child that has given up root; returns what it reports.
std::string RunAsNobody(const std::function<std::string()>& work) {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        BecomeNobody();
        const std::string out = work();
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed with status " + std::to_string(status);
    return got;
}

// Finishes any interrupted change in the folder, as the next reader or
// writer would, and returns its files.
FolderSnapshot SettledSnapshot(const std::string& folder) {
    {
        scorestore::FolderLock lock(folder);
        scorestore::Recover(folder);
    }
    return Snapshot(folder);
}

// Puts the folder's files back as they were; the portable mark stays.
void Restore(const std::string& folder, const FolderSnapshot& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "portable") std::filesystem::remove_all(entry.path());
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
        ScoresUp.OpenNameEntry = [] {};
        platform::SetMessageHandler([this](const platform::MessageRequest& r) {
            messages.push_back(r);
            return r.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes
                                                            : platform::MsgAnswer::Ok;
        });
    }
    void TearDown() override {
        ScoresUp.OpenNameEntry = nullptr;
        platform::SetMessageHandler({});
    }
    // What the program shows of the messages the scores give back.
    void Tell(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) messages.push_back({"Glintwick", text});
    }

    // Four different tables, one score file with bytes beyond offset 8, in
    // the given folder (the program folder unless told).
    void LayOutTables(std::string in = "") {
        if (in.empty()) in = folder.path;
        for (int32_t mode = 0; mode < 4; ++mode)
            for (int r = 1; r <= 10; ++r) {
                const double score = 1000.0 * (mode + 1) - 50.0 * r;
                WriteBytes(in + "/" + ScoreName(mode, r), ScoreBytes(score));
                WriteBytes(in + "/" + NameName(mode, r),
                           "m" + std::to_string(mode) + "-" + std::to_string(r) + "\r\n");
            }
        WriteBytes(in + "/" + ScoreName(ModeNormal, 3), ScoreBytes(850) + "tail");
    }

    // Every table in the folder wholly old or wholly new, no file left over;
    // counts which.
    void ExpectOldOrNew(const std::string& where, const FolderSnapshot& before,
                        const FolderSnapshot& after, int32_t watchedMode, int* olds, int* news,
                        const std::string& trial) {
        const FolderSnapshot now = SettledSnapshot(where);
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
// Killed at random moments, in either folder
// ---------------------------------------------------------------------------

enum class Place { ProgramFolder, UserFolder };

// The tables stand in the program folder, or in the player's own folder
// while the program folder cannot be written (the changes then run as an
// ordinary user).
struct KilledFixture : SafeTablesFixture, ::testing::WithParamInterface<Place> {
    TempFolder data;
    std::string tables;

    void SetUp() override {
        SafeTablesFixture::SetUp();
        tables = folder.path;
        if (GetParam() == Place::UserFolder) {
            chmod(data.Path().c_str(), 0755);
            setenv("XDG_DATA_HOME", data.Str().c_str(), 1);
            tables = scorefolder::UserFolder();
            std::filesystem::create_directory(tables);
            ASSERT_EQ(chown(tables.c_str(), Nobody, Nobody), 0);
            chmod(folder.path.c_str(), 0555);
        }
        LayOutTables(tables);
    }
    void TearDown() override {
        chmod(folder.path.c_str(), 0755);
        unsetenv("XDG_DATA_HOME");
        SafeTablesFixture::TearDown();
    }
    // The change as the child makes it.
    std::function<void()> AsPlayer(std::function<void()> change) const {
        if (GetParam() == Place::ProgramFolder) return change;
        return [change] {
            BecomeNobody();
            change();
        };
    }
    void ExpectProgramFolderUntouched() const {
        if (GetParam() == Place::UserFolder) {
            EXPECT_TRUE(Snapshot(folder.path).empty());
        }
    }
};

TEST_P(KilledFixture, KilledInsertionLeavesEachTableOldOrNew) {
    EntryToMake = {925, ModeNormal}; // rank 2: name files 2..10 and all score files change
    TG.HighScoreRank = 2;
    const auto insert = AsPlayer([] { InsertHighScore("Killed?"); });

    const FolderSnapshot before = Snapshot(tables);
    const pid_t reference = StartTracedChild(insert);
    const auto [totalStops, finished] = RunTraced(reference, 0);
    ASSERT_TRUE(finished);
    const FolderSnapshot after = Snapshot(tables);
    ASSERT_NE(ModeFiles(after, ModeNormal), ModeFiles(before, ModeNormal));
    ASSERT_EQ(after.at("scorename2.qvx"), "Killed?\r\n");
    ASSERT_GT(totalStops, 100);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> stopAt(1, totalStops);
    int olds = 0, news = 0;
    for (int trial = 0; trial < 220; ++trial) {
        Restore(tables, before);
        const int k = stopAt(random);
        RunTraced(StartTracedChild(insert), k);
        ExpectOldOrNew(tables, before, after, ModeNormal, &olds, &news,
                       "syscall stop " + std::to_string(k));
    }
    // The kills fell both before and after the moment the change counts.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);

    // Kills after random delays, without tracing.
    Restore(tables, before);
    const auto span = RunKilledAfter(insert, std::chrono::microseconds(-1));
    ASSERT_EQ(Snapshot(tables), after);
    std::uniform_int_distribution<long> delay(0, std::max<long>(1000, span.count()));
    for (int trial = 0; trial < 60; ++trial) {
        Restore(tables, before);
        const long us = delay(random);
        RunKilledAfter(insert, std::chrono::microseconds(us));
        ExpectOldOrNew(tables, before, after, ModeNormal, &olds, &news, std::to_string(us) + " us");
    }
    ExpectProgramFolderUntouched();
}

TEST_P(KilledFixture, KilledResetLeavesEachTableOldOrNew) {
    const auto reset = AsPlayer([] { ResetHighScores(); });
    const FolderSnapshot before = Snapshot(tables);
    const auto [totalStops, finished] = RunTraced(StartTracedChild(reset), 0);
    ASSERT_TRUE(finished);
    const FolderSnapshot after = Snapshot(tables);
    ASSERT_EQ(after.at("scorenamema7.qvx"), "Vintro Games\r\n");

    std::mt19937 random(7);
    std::uniform_int_distribution<int> stopAt(1, totalStops);
    int olds = 0, news = 0;
    for (int trial = 0; trial < 80; ++trial) {
        Restore(tables, before);
        const int k = stopAt(random);
        RunTraced(StartTracedChild(reset), k);
        ExpectOldOrNew(tables, before, after, ModeMarathon, &olds, &news,
                       "reset stop " + std::to_string(k));
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    ExpectProgramFolderUntouched();
}

INSTANTIATE_TEST_SUITE_P(Folders, KilledFixture,
                         ::testing::Values(Place::ProgramFolder, Place::UserFolder),
                         [](const auto& info) {
                             return info.param == Place::ProgramFolder ? "ProgramFolder"
                                                                       : "UserFolder";
                         });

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
                    Tell(InsertHighScore("p" + WholeScoreText(TG.Score)));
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
// A program folder that cannot be written
// ---------------------------------------------------------------------------

// An ordinary user may read the program folder but not write it; the
// player's data folder is given by XDG_DATA_HOME.
struct ReadOnlyFixture : SafeTablesFixture {
    TempFolder data;
    std::string user;
    void SetUp() override {
        SafeTablesFixture::SetUp();
        chmod(data.Path().c_str(), 0755);
        setenv("XDG_DATA_HOME", (data.Str() + "/share").c_str(), 1);
        user = scorefolder::UserFolder();
        LayOutTables();
        chmod(folder.path.c_str(), 0555);
    }
    void TearDown() override {
        chmod(folder.path.c_str(), 0755);
        unsetenv("XDG_DATA_HOME");
        SafeTablesFixture::TearDown();
    }
    // A Frantic game over with this score and the name typed, as the player;
    // reports the rank, the lowest score read and every message shown.
    std::string GameOverAsPlayer(double score, const std::string& name) {
        return RunAsNobody([&] {
            TG.GameMode = ModeFrantic;
            TG.Score = score;
            CheckHighScore();
            std::string out = "rank " + std::to_string(G.HighScoreRank) + " lowest " +
                              WholeScoreText(FranticScores[10]) + "\n";
            Tell(InsertHighScore(name));
            for (const auto& m : messages) out += "message " + m.text + "\n";
            return out;
        });
    }
};

TEST_F(ReadOnlyFixture, ScoresGoToTheUserFolderWithTheTableCarriedOverOnce) {
    ASSERT_EQ(chown(data.Path().c_str(), Nobody, Nobody), 0);
    const FolderSnapshot program = Snapshot(folder.path);

    // The first game over: the program folder's table is copied, then the
    // entry is made in the copy.
    EXPECT_EQ(GameOverAsPlayer(5000, "Nobody"), "rank 1 lowest 1500\n");
    EXPECT_EQ(Snapshot(folder.path), program);
    FolderSnapshot expected = program;
    for (int r = 2; r <= 10; ++r) {
        expected[ScoreName(ModeFrantic, r)] = program.at(ScoreName(ModeFrantic, r - 1));
        expected[NameName(ModeFrantic, r)] = program.at(NameName(ModeFrantic, r - 1));
    }
    expected[ScoreName(ModeFrantic, 1)] = ScoreBytes(5000);
    expected[NameName(ModeFrantic, 1)] = "Nobody\r\n";
    FolderSnapshot inUser = Snapshot(user);
    inUser.erase("scores.lock");
    EXPECT_EQ(inUser, expected);
    struct stat st {};
    ASSERT_EQ(stat(user.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the data folder is the player's own";

    // The user folder's table now wins: a changed program folder is not
    // copied again, and the next entry goes into the user folder's table.
    WriteBytes(folder.File(ScoreName(ModeFrantic, 1)), ScoreBytes(1e9));
    EXPECT_EQ(GameOverAsPlayer(2500, "Again"), "rank 2 lowest 1550\n");
    EXPECT_EQ(ReadBytes(user + "/" + NameName(ModeFrantic, 2)), "Again\r\n");
    EXPECT_EQ(ReadBytes(user + "/" + ScoreName(ModeFrantic, 1)), ScoreBytes(5000));
}

TEST_F(ReadOnlyFixture, NeitherFolderWritableGivesOneMessageNamingBoth) {
    chmod(data.Path().c_str(), 0555); // the user folder cannot be created
    const FolderSnapshot before = Snapshot(folder.path);
    const std::string got = RunAsNobody([&] {
        TG.GameMode = ModeFrantic;
        TG.Score = 5000;
        CheckHighScore();
        std::string out = "rank " + std::to_string(G.HighScoreRank) + "\n";
        Tell(InsertHighScore("Nobody"));
        out += "insert " + std::to_string(messages.size()) + " " +
               (messages.empty() ? "" : messages.back().text) + "\n";
        Tell(ResetHighScores()); // the one failure
        out += "reset " + std::to_string(messages.size()) + " " + messages.back().text + "\n";
        WriteFirstTableIfNone(); // silent
        out += "start " + std::to_string(messages.size()) + "\n";
        return out;
    });
    const std::string both =
        " Neither the folder " + folder.path + " nor the folder " + user + " can be written (";
    EXPECT_NE(got.find("rank 1\n"), std::string::npos) << got;
    EXPECT_NE(got.find("insert 1 Your high score could not be saved." + both), std::string::npos)
        << got;
    EXPECT_NE(got.find("reset 2 The high scores could not be reset." + both), std::string::npos)
        << got;
    EXPECT_NE(got.find("start 2\n"), std::string::npos) << got;
    EXPECT_EQ(Snapshot(folder.path), before);
    EXPECT_FALSE(std::filesystem::exists(user));
}

// ---------------------------------------------------------------------------
// Hostile plants in the score folder
// ---------------------------------------------------------------------------

// What someone else may leave in the score folder. Nothing is ever written
// outside it or through a symlink; a lock that cannot be opened, or a file
// of the table that cannot be read, stops the entry with one message naming
// it and leaves every file as it was.
struct HostilePlant {
    const char* name;
    void (*plant)(const std::string& folder, const std::string& outside);
    bool asNobody;
    const char* message; // a part of the one message, or "" when it is saved
};
void PrintTo(const HostilePlant& p, std::ostream* os) {
    *os << p.name;
}

void LinkIn(const std::string& folder, const std::string& name, const std::string& to) {
    std::filesystem::create_symlink(to, folder + "/" + name);
}

const HostilePlant HostilePlants[] = {
    {"DanglingLockAndLinkedTemporary",
     [](const std::string& f, const std::string& out) {
         LinkIn(f, "scores.lock", "/nonexistent-dir/lock");
         LinkIn(f, ScoreName(ModeFrantic, 1) + ".new", out + "/victim");
     },
     false, "scores.lock: Too many levels of symbolic links"},
    {"LockLinkedToACreatablePath",
     [](const std::string& f, const std::string& out) { LinkIn(f, "scores.lock", out + "/lock"); },
     false, "scores.lock: Too many levels of symbolic links"},
    {"LockIsAFifo",
     [](const std::string& f, const std::string&) { mkfifo((f + "/scores.lock").c_str(), 0644); },
     false, "scores.lock is not a plain file"},
    {"LinkedTemporariesBesideAGoodLock",
     [](const std::string& f, const std::string& out) {
         LinkIn(f, ScoreName(ModeFrantic, 1) + ".new", out + "/victim");
         LinkIn(f, "scores.journal.new", out + "/victim");
     },
     false, ""},
    {"UnreadableScoreFile",
     [](const std::string& f, const std::string&) {
         chmod((f + "/" + ScoreName(ModeFrantic, 1)).c_str(), 0);
     },
     true, "scorefr1.qvx cannot be read: Permission denied; it has been left as it is."},
    {"UnreadableNameFile",
     [](const std::string& f, const std::string&) {
         chmod((f + "/" + NameName(ModeFrantic, 2)).c_str(), 0);
     },
     true, "scorenamefr2.qvx cannot be read: Permission denied; it has been left as it is."},
    {"NameFileIsAFifo",
     [](const std::string& f, const std::string&) {
         const std::string path = f + "/" + NameName(ModeFrantic, 2);
         std::filesystem::remove(path);
         mkfifo(path.c_str(), 0644);
     },
     false, "scorenamefr2.qvx is not a regular file"},
};

class HostileFolder : public SafeTablesFixture, public ::testing::WithParamInterface<HostilePlant> {
  protected:
    TempFolder outside;
};

TEST_P(HostileFolder, NothingIsWrittenOutsideAndNoScoreIsLostSilently) {
    const HostilePlant& p = GetParam();
    LayOutTables();
    chmod(outside.Path().c_str(), 0777);
    WriteBytes(outside.Str() + "/victim", "victim");
    p.plant(folder.path, outside.Str());
    if (p.asNobody) {
        ASSERT_EQ(chown(folder.path.c_str(), Nobody, Nobody), 0);
    }
    const FolderSnapshot before = Snapshot(folder.path);

    const auto enter = [&] {
        TG.GameMode = ModeFrantic;
        TG.Score = 5000;
        CheckHighScore();
        Tell(InsertHighScore("Hostile"));
        std::string out;
        for (const auto& m : messages) out += m.text + "\n";
        return out;
    };
    const std::string said = p.asNobody ? RunAsNobody(enter) : enter();

    EXPECT_EQ(ReadBytes(outside.Str() + "/victim"), "victim");
    EXPECT_FALSE(std::filesystem::exists(outside.Str() + "/lock"));
    if (*p.message == '\0') {
        EXPECT_EQ(said, "");
        EXPECT_EQ(ReadBytes(folder.File(NameName(ModeFrantic, 1))), "Hostile\r\n");
        EXPECT_FALSE(std::filesystem::is_symlink(folder.File(ScoreName(ModeFrantic, 1))));
        return;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(p.message), std::string::npos) << said;
    if (p.asNobody) chmod(folder.path.c_str(), 0755); // root reads the snapshot anyway
    FolderSnapshot after = Snapshot(folder.path);
    after.erase("scores.lock"); // made empty by the attempt, where it could be
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Plants, HostileFolder, ::testing::ValuesIn(HostilePlants),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
