// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the high-score tables call in the layers above them: the name entry
// window, opened for a score that earns a place. The program's wiring
// (app/Wiring) fills it in; tests count the openings or enter a name
// themselves. Left empty, nothing opens.
#pragma once

#include <functional>

struct ScoresHooks {
    std::function<void()> OpenNameEntry;
};
inline ScoresHooks ScoresUp;
