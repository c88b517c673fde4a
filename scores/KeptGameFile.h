// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The file of each mode's kept game, in the folder of the score files:
// "kept-normal.game", "kept-frantic.game", "kept-relaxed.game" and
// "kept-marathon.game". Written as the score store writes a file (under the
// folder's lock, a temporary beside it flushed to disk and renamed over it,
// never through a link), read through the bounded reader, relative to the
// folder and without following a link. A file that cannot be trusted (not a
// regular file, too large, unreadable, cut short, of another version, or
// holding a game that cannot be) is never used: it is renamed aside to
// "<name>.refused" (or "<name>.refused-2" and so on, never over anything),
// and nothing else in the folder changes.
#pragma once

#include "core/KeptGame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace keptfile {

std::string FileName(int32_t mode);

struct Loaded {
    std::optional<KeptGame> game; // the mode's kept game, when there is one
    // When a file stood there but was refused: the file, why, and the name
    // it was set aside under (empty when none). For a message to the player.
    std::string refused;
};

// The kept game of a mode in the folder, a refused file set aside.
Loaded Load(const std::string& folder, int32_t mode);

// Replaces the mode's kept game in the folder by this one.
bool Keep(const std::string& folder, const KeptGame& game, std::string* error);

// Removes the mode's kept game from the folder (a finished game keeps
// nothing); a name that is not a regular file is left alone.
bool Forget(const std::string& folder, int32_t mode, std::string* error);

} // namespace keptfile
