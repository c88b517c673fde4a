// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Writes the high score files on a thread of its own. A save flushes some
// twenty files to disk (eighty for a reset), which on a busy disk takes
// longer than the window may stop answering; the window's thread only hands
// the save over and later takes its result back.
//
// One save runs at a time, in the order they were handed over. A save owns
// what it was given (copied in) and hands back only its result: the worker
// touches nothing of the game's state. Results wait in the saver until the
// window's thread takes them (Deliver); the worker only tells that one is
// ready (the notifier, called on the worker's thread).
#pragma once

#include "scores/HighScoreTable.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class ScoreSaver {
  public:
    // What a save is: an entry made with a name, or a reset of every table.
    struct Job {
        enum Kind { Entry, Reset } kind = Entry;
        HighScoreEntry entry;
        std::string name;
        std::chrono::milliseconds wait{0}; // for another copy's lock
    };
    // Run by Deliver on the thread that calls it, with the job's result.
    // mayShowBox is Deliver's own: false where no box may open (a quit
    // signal).
    using Then = std::function<void(const SaveResult& result, bool mayShowBox)>;

    ScoreSaver() = default;
    // Waits for the save under way, if any, and ends the thread.
    ~ScoreSaver();
    ScoreSaver(const ScoreSaver&) = delete;
    ScoreSaver& operator=(const ScoreSaver&) = delete;

    // Called on the worker's thread each time a result is ready; it should
    // only ask the window's thread to Deliver. Empty: nobody is told (the
    // program is ending, or the caller waits with WaitUntilIdle).
    void SetNotifier(std::function<void()> notify);

    // Hands over a save; `then` runs when its result is delivered.
    void Post(Job job, Then then);
    // Runs `then` of every save that has finished, in order. Safe to call
    // again from inside a `then` (a message box's loop).
    void Deliver(bool mayShowBox);

    // True while a save waits, runs, or has a result not yet delivered.
    bool Busy();
    // Waits until no save waits or runs, no longer than the deadline; true
    // when none does.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

  private:
    struct Task {
        Job job;
        Then then;
        SaveResult result;
    };

    void Run();
    static SaveResult Save(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_; // a save handed over, or the end
    std::condition_variable idle_; // a save finished
    std::deque<Task> waiting_;
    std::deque<Task> finished_;
    bool running_ = false; // the worker has a save in hand
    bool stop_ = false;
    std::function<void()> notify_;
    std::thread thread_;
};
