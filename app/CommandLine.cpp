// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include "core/GameState.h"
#include "generated/Version.h"
#include "platform/Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct ModeName {
    const char* name;
    int mode;
};
constexpr ModeName Modes[] = {{"normal", ModeNormal},
                              {"frantic", ModeFrantic},
                              {"marathon", ModeMarathon},
                              {"relaxed", ModeRelaxed}};

// A whole number from 0, in decimal, nothing before or after it.
std::optional<uint64_t> ReadSeed(const char* text) {
    if (text[0] < '0' || text[0] > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return seed;
}

int ReadMode(const char* text) {
    for (const ModeName& m : Modes)
        if (std::strcmp(text, m.name) == 0) return m.mode;
    return -1;
}

CommandLine Wrong(std::string what) {
    CommandLine line;
    line.action = CommandLine::Action::Wrong;
    line.wrong = std::move(what);
    return line;
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--help" || option == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (option == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (option == "--seed") {
            if (!value || !(line.seed = ReadSeed(value)))
                return Wrong(
                    platform::Translate("CommandLine", "--seed needs a whole number from 0"));
            ++i;
        } else if (option == "--start") {
            if (!value || (line.startMode = ReadMode(value)) < 0)
                //: The mode names are typed on the command line: keep them in English.
                return Wrong(platform::Translate(
                    "CommandLine", "--start needs normal, frantic, marathon or relaxed"));
            ++i;
        } else if (option == "--continue") {
            line.goOn = true;
        } else {
            return Wrong(
                platform::Fill(platform::Translate("CommandLine", "unknown option %1"), {option}));
        }
    }
    if (line.goOn && line.startMode < 0)
        return Wrong(platform::Translate("CommandLine", "--continue needs --start MODE"));
    return line;
}

// In blocks, so that a change to one leaves the others translated; each
// block's last line break is the program's, so that no translation can lose
// it. The options, keys and file names in them are typed as they stand.
std::string UsageText() {
    //: The synopsis of --help: translate "usage" only.
    return platform::Translate("CommandLine", "usage: sparkfall [--seed N] [--start "
                                              "normal|frantic|marathon|relaxed [--continue]]\n"
                                              "       sparkfall --help | --version") +
           "\n\n" +
           platform::Translate(
               "CommandLine",
               "Sparkfall, a gem-swapping puzzle game. Swap two neighbouring gems so that\n"
               "three or more equal gems stand in a row.") +
           "\n\n" +
           //: --help: the options stay as they are; keep the columns lined up.
           platform::Translate(
               "CommandLine",
               "Options:\n"
               "  --seed N       make the games repeatable: the first game's boards come\n"
               "                 from seed N (a whole number from 0), the next from N + 1\n"
               "  --start MODE   press Start at once with that mode chosen\n"
               "  --continue     with --start: go on at once with the game kept for that\n"
               "                 mode (a new game when none is kept)\n"
               "  -h, --help     print this text and end\n"
               "  --version      print the version and end") +
           "\n\n" +
           //: --help: the keys as the keyboard names them; keep the columns lined up.
           platform::Translate(
               "CommandLine",
               "Keys:\n"
               "  arrows         show the cursor on the board, then move it\n"
               "  Space, Enter   pick the gem under the cursor; on a neighbour, swap them\n"
               "  F1             how to play\n"
               "  F2             new game\n"
               "  F3             hint: the cursor on a gem that can move\n"
               "  F4             pause\n"
               "  Ctrl+P         sound effects on or off\n"
               "  Ctrl+S         high scores\n"
               "  Alt+O          options\n"
               "  Ctrl+A         about\n"
               "  Ctrl+Q         quit\n"
               "  Tab, Space, Enter, Escape   move, press, confirm and close in side windows") +
           "\n\n" +
           //: --help: file and folder names stay as they are.
           platform::Translate(
               "CommandLine",
               "Files:\n"
               "  $XDG_DATA_HOME/sparkfall (~/.local/share/sparkfall)   the high scores\n"
               "  $XDG_CONFIG_HOME/sparkfall/sparkfall.conf (~/.config)  the settings\n"
               "  kept-MODE.game beside the high scores   the game in progress of each\n"
               "  mode, kept at every settled move and at quit; the start window's\n"
               "  Continue (Alt+C) goes on with it, paused\n"
               "  A file named \"portable\" beside the program keeps the high scores\n"
               "  beside the program instead.") +
           "\n";
}

std::string VersionText() {
    return std::string("sparkfall ") + ProgramVersion + "\n";
}
