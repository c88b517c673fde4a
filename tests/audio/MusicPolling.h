// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Runs the music player's frames (a Poll every 5 ms) until `done` or the
// time is up; true when `done` came.
#pragma once

#include "audio/MusicPlayer.h"

#include <chrono>
#include <functional>
#include <thread>

inline bool PollUntil(MusicPlayer& music, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        music.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}
