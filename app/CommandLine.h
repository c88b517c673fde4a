// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The program's command line: what it asks for (play, the usage, the
// version) and the options of play. Read before any window or thread
// exists, so that --help and --version need no display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    enum class Action { Play, Help, Version, Wrong };
    Action action = Action::Play;
    std::optional<uint64_t> seed; // --seed N
    int startMode = -1;           // --start MODE, a game mode; -1 when absent
    bool goOn = false;            // --continue: the mode's kept game, when it has one
    std::string wrong;            // what was wrong, for Action::Wrong
};

// --help / -h, --version, --seed N, --start normal|frantic|marathon|relaxed,
// --continue (with --start only).
// Anything else makes it Wrong. The first of --help and --version wins over
// everything after it.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The usage line, the options, the keys of the game and its files.
std::string UsageText();
// "sparkfall <version>".
std::string VersionText();
