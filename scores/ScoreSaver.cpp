// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "scores/ScoreSaver.h"

#include <utility>

// Moves each save through two queues under one mutex: Post appends to waiting_, the loop in Run
// takes the front, saves it with the mutex released and appends it to finished_, and Deliver pops
// it on the caller's thread. The first Post starts the worker, which lives until the destructor
// sets stop_ and joins it.
ScoreSaver::~ScoreSaver() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        notify_ = nullptr;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void ScoreSaver::SetNotifier(std::function<void()> notify) {
    std::lock_guard<std::mutex> lock(mutex_);
    notify_ = std::move(notify);
}

void ScoreSaver::Post(Job job, Then then) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back({std::move(job), std::move(then), {}});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void ScoreSaver::Deliver(bool mayShowBox) {
    for (;;) {
        Task task;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (finished_.empty()) return;
            task = std::move(finished_.front());
            finished_.pop_front();
        }
        // Runs with the mutex free and the task already out of finished_, so a nested Deliver
        // neither deadlocks nor runs it twice.
        if (task.then) task.then(task.result, mayShowBox);
    }
}

bool ScoreSaver::Busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ || !waiting_.empty() || !finished_.empty();
}

bool ScoreSaver::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Results not yet delivered don't count here, so Busy may still be true afterwards.
    return idle_.wait_until(lock, deadline, [this] { return !running_ && waiting_.empty(); });
}

void ScoreSaver::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) return; // stopped with nothing left
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        lock.unlock();
        task.result = Save(task.job);
        lock.lock();
        running_ = false;
        finished_.push_back(std::move(task));
        idle_.notify_all();
        // Runs with mutex_ held, so a notifier that called back into the saver would lock the
        // mutex twice.
        if (notify_) notify_();
    }
}

SaveResult ScoreSaver::Save(const Job& job) {
    if (job.kind == Job::Reset) return {SaveOutcome::Saved, ResetHighScores(), {}, {}};
    return SaveHighScoreEntry(job.entry, job.name, job.wait);
}
