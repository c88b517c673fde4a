// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/GameKeeping.h"

#include "core/GameState.h"
#include "core/KeptGame.h"
#include "platform/Translate.h"
#include "scores/KeptGameFile.h"
#include "scores/ScoreFolder.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

namespace keeping {

namespace {

// Said on the error output after "sparkfall: ".
std::string NotKept(const std::string& error) {
    return platform::Fill(platform::Translate("GameKeeping", "the game could not be kept: %1"),
                          {error});
}

// The files are written on a thread of their own: the fsync of a write takes
// milliseconds, on a busy disk more than a frame. The window's thread only
// hands over the game; a newer game of a mode replaces one still waiting.
class KeptFileWriter {
  public:
    // A std::thread destroyed while still joinable ends the program, so the writer joins it first.
    ~KeptFileWriter() { Finish(); }

    // game: the mode's game to keep; nothing: the mode keeps nothing.
    void Post(int32_t mode, std::string folder, std::optional<KeptGame> game) {
        std::lock_guard<std::mutex> lock(mutex_);
        // One slot per mode: a newer job, a forgetting included, overwrites one not yet begun, so
        // an outdated game is not written after it.
        waiting_[mode] = Job{std::move(folder), std::move(game)};
        // The thread starts with the first job, and again with the first one after Finish, whose
        // join leaves thread_ not joinable.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    // Writes what waits, then ends the thread (at quit).
    void Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            wake_.notify_one();
        }
        // Joined without the mutex, which Run needs to take the last jobs and see stop_.
        if (thread_.joinable()) thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        // Left set, stop_ would make a thread started by a later Post end after its first jobs
        // while still joinable, and Post would then start no other.
        stop_ = false;
    }

    double LastWriteSeconds() {
        std::lock_guard<std::mutex> lock(mutex_);
        return writeSeconds_;
    }

  private:
    struct Job {
        std::string folder;
        std::optional<KeptGame> game;
    };

    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // The condition is tested before sleeping, so a job posted before the thread got here
            // is not missed.
            wake_.wait(lock, [this] { return stop_ || AnyWaiting(); });
            for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode) {
                if (!waiting_[mode]) continue;
                // The job leaves its slot before the lock is released: Post can then fill the slot
                // again during the slow write, and the next pass finds the newer job.
                Job job = std::move(*waiting_[mode]);
                waiting_[mode].reset();
                lock.unlock();
                const double took = Write(mode, job);
                lock.lock();
                writeSeconds_ = took;
            }
            // A stop still writes whatever was posted meanwhile; the thread ends only with all
            // slots empty.
            if (stop_ && !AnyWaiting()) return;
        }
    }

    bool AnyWaiting() const {
        for (const auto& job : waiting_)
            if (job) return true;
        return false;
    }

    // A keeping that cannot be written is said on the error output only:
    // the game goes on, and the next settled move tries again.
    static double Write(int32_t mode, const Job& job) {
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        if (job.game && !keptfile::Keep(job.folder, *job.game, &error))
            std::fprintf(stderr, "sparkfall: %s\n", NotKept(error).c_str());
        if (!job.game && !keptfile::Forget(job.folder, mode, &error))
            std::fprintf(
                stderr, "sparkfall: %s\n",
                platform::Fill(
                    platform::Translate("GameKeeping", "a finished game's file stays: %1"), {error})
                    .c_str());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> waiting_[4];
    bool stop_ = false;
    double writeSeconds_ = 0;
    std::thread thread_;
};

KeptFileWriter Writer;
// The window thread's own copy, indexed by mode: HasKeptGame and GoOn answer from it without
// waiting for the writing thread.
std::optional<KeptGame> Kept[4];
PlayState LastState = PlayState::Loading;
// An ending lasts many frames; these two let AfterPlay keep the won level, or forget the lost
// game, once per ending.
bool LevelKept = false;
bool GameEnded = false;
double HandOverSeconds = 0;

bool IsMode(int32_t mode) {
    return mode >= ModeNormal && mode <= ModeMarathon;
}

// The copy in memory is replaced before the folder is looked up, so GoOn has the newest game in
// this run even when no file can be written.
void Keep(KeptGame::Stage stage) {
    if (!IsMode(G.GameMode)) return;
    const auto start = std::chrono::steady_clock::now();
    Kept[G.GameMode] = KeepGame(stage);
    std::string error;
    if (const auto folder = scorefolder::WritingFolder(&error)) {
        Writer.Post(G.GameMode, *folder, Kept[G.GameMode]);
    } else {
        std::fprintf(stderr, "sparkfall: %s\n", NotKept(error).c_str());
    }
    HandOverSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Forget(int32_t mode) {
    if (!IsMode(mode)) return;
    Kept[mode].reset();
    Writer.Post(mode, scorefolder::ReadingFolder(), std::nullopt);
}

// Relies on the order of PlayState: the states of a moving board must stay between Swapping and
// Falling.
bool MoveMoving(PlayState s) {
    return s >= PlayState::Swapping && s <= PlayState::Falling;
}

} // namespace

std::string ReadKeptGames() {
    std::string refused;
    const std::string folder = scorefolder::ReadingFolder();
    for (int32_t mode = ModeNormal; mode <= ModeMarathon; ++mode) {
        keptfile::Loaded loaded = keptfile::Load(folder, mode);
        Kept[mode] = std::move(loaded.game);
        if (!loaded.refused.empty()) refused += loaded.refused + "\n";
    }
    return refused;
}

bool HasKeptGame(int32_t mode) {
    return IsMode(mode) && Kept[mode].has_value();
}

bool GoOn(int32_t mode) {
    if (!HasKeptGame(mode)) return false;
    GoOnWith(*Kept[mode]);
    // Without this, a LastState left from a move of the previous game could make the next
    // AfterPlay take the restored board for a freshly settled move.
    LastState = G.GameState;
    LevelKept = GameEnded = false;
    return true;
}

void AfterPlay() {
    const PlayState s = G.GameState;
    if (s == PlayState::DropIn || s == PlayState::Idle) LevelKept = GameEnded = false;
    // Only the step from a moving state to Idle counts, so LastState must be updated at the end of
    // every call.
    if (s == PlayState::Idle && MoveMoving(LastState)) Keep(KeptGame::Stage::Settled);
    // LevelComplete tells the two endings apart: set, the next board is kept; clear, the game is
    // over and its mode forgotten.
    const bool boardEnding = s >= PlayState::Shaking && s <= PlayState::LevelEnd;
    if (boardEnding && G.LevelComplete && !LevelKept) {
        LevelKept = true;
        Keep(KeptGame::Stage::NextBoard);
    }
    if (boardEnding && !G.LevelComplete && !GameEnded) {
        GameEnded = true;
        Forget(G.GameMode);
    }
    LastState = s;
}

// Selected counts as settled too, since a picked gem has not moved yet. In other states nothing is
// posted and the last keeping stands.
void KeepAsItStands() {
    const PlayState s = G.GameState;
    if (s == PlayState::Idle || s == PlayState::Selected) Keep(KeptGame::Stage::Settled);
}

void FinishWriting() {
    Writer.Finish();
}

// No mutex guards this value, unlike the write time, so it must be read on the thread that does
// the keeping.
double LastHandOverSeconds() {
    return HandOverSeconds;
}

double LastWriteSeconds() {
    return Writer.LastWriteSeconds();
}

} // namespace keeping
