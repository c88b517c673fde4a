// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// What the mechanics call in the layers above them: the score check of a
// finished game, which the high-score tables run. The program's wiring
// (app/Wiring) fills it in; tests count the calls. Left empty, it does
// nothing.
#pragma once

#include <functional>

struct MechanicsHooks {
    std::function<void()> CheckHighScore;
};
inline MechanicsHooks MechanicsUp;
