// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Frame start times of a benchmark program and their summary.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

struct FrameLog {
    std::vector<std::chrono::steady_clock::time_point> starts;
    std::chrono::steady_clock::time_point from{}; // frames before this are warm-up

    void Mark() { starts.push_back(std::chrono::steady_clock::now()); }

    // Prints "<label> frames N min X median Y max Z" (milliseconds).
    void Print(const char* label) const {
        std::vector<double> ms;
        for (size_t i = 1; i < starts.size(); ++i)
            if (starts[i - 1] >= from)
                ms.push_back(
                    std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
        std::sort(ms.begin(), ms.end());
        if (ms.empty()) {
            std::printf("%s frames 0\n", label);
            return;
        }
        std::printf("%s frames %zu min %.3f median %.3f p99 %.3f max %.3f\n", label, ms.size() + 1,
                    ms.front(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back());
    }
};
