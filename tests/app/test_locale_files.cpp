// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The files the game writes do not depend on the player's language: the
// score and name files, the kept game and the settings come out byte for
// byte the same under the C locale and under locales with a decimal comma,
// with Turkish case rules and with Japanese, and each reads back there as
// written. Names in any script are stored as they always were.
//
// The locales are the system's where it has them; otherwise they are
// compiled from Debian's definitions (package "locales") into a folder of
// the test's own, which LOCPATH points to, so nothing of the system changes.
#include "app/GameKeeping.h"
#include "core/BoardSetup.h"
#include "core/Frame.h"
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "scores/KeptGameFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TempFolder.h"
#include "windows/RememberedSettings.h"

#include <QLocale>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* locale; // for setlocale
    const char* qtName; // for QLocale::setDefault
};
const Case Cases[] = {
    {"C", "C"},
    {"de_DE.UTF-8", "de_DE"}, // decimal comma, "." for thousands
    {"tr_TR.UTF-8", "tr_TR"}, // dotted and dotless i in case changes
    {"ja_JP.UTF-8", "ja_JP"},
};

// Names as players type them, and the bytes their name files hold.
struct Name {
    const char* typed;
    std::string stored;
};
const Name Names[] = {
    {"J\xc3\xb6rg", "J\xf6rg\r\n"}, // Latin-1 only: stored in Latin-1
    {"\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e",
     "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e\r\n"}, // Japanese: UTF-8
    {"\xc4\xb0lkay I\xc5\x9f\xc4\xb1k",
     "\xc4\xb0lkay I\xc5\x9f\xc4\xb1k\r\n"}, // Turkish dotted I and dotless i: UTF-8
};

bool LocaleWorks(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    std::setlocale(LC_ALL, "C");
    return true;
}

// Every locale of the table usable, or why not.
std::string MakeLocales(const fs::path& folder) {
    bool all = true;
    for (const Case& c : Cases) all = all && LocaleWorks(c.locale);
    if (all) return {};
    fs::create_directories(folder);
    for (const Case& c : Cases) {
        const std::string name = c.locale;
        if (name == "C") continue;
        const std::string source = name.substr(0, name.find('.'));
        // -c: the definitions' own warnings do not stop the compilation.
        const std::string command = "localedef -c -i " + source + " -f UTF-8 '" +
                                    (folder / name).string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !fs::exists(folder / name))
            return "cannot compile the locale " + name +
                   " (localedef and Debian's package \"locales\" are needed)";
    }
    setenv("LOCPATH", folder.c_str(), 1);
    for (const Case& c : Cases)
        if (!LocaleWorks(c.locale)) return std::string("the locale ") + c.locale + " does not load";
    return {};
}

using Files = std::map<std::string, std::string>;

Files AllFiles(const fs::path& folder) {
    Files out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return out;
}

// Writes every kind of file the game keeps into `folder` under the locale
// now in force, through the writers the game uses, and checks that each
// reads back as written.
void WriteEverything(const fs::path& folder) {
    ScriptedWorld world;
    fs::create_directories(folder / "config");
    std::ofstream(folder / "portable").put('\n');
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    SetProgramFolder(folder.string());
    TG.AppPath = folder.string();

    // The score tables, with names in three scripts.
    WriteFirstTableIfNone();
    double score = 1234;
    for (const Name& name : Names) {
        const SaveResult saved =
            TryInsertHighScore({score, ModeMarathon}, name.typed, std::chrono::seconds(10));
        ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
        score += 1000;
    }
    ReadScoreTable(ModeMarathon);
    EXPECT_EQ(MarathonScores[1], 3234);

    // The settings.
    const RememberedSettings settings{7, false, true, ModeRelaxed};
    ASSERT_EQ(SaveSettings(settings), "");
    EXPECT_EQ(LoadSettings(), settings);

    // A kept game with its clock part-way down (fractions of seconds), kept
    // as the game keeps it.
    TG.GameMode = ModeNormal;
    NewGameReset();
    NewBoard();
    RestartFrameLoop();
    TG.GameState = PlayState::Idle;
    TG.Score = 4350;
    TG.Clock = 12.375f;
    TG.ClockMax = 50.0f;
    TG.TimeBonus = 0.3f;
    keeping::KeepAsItStands();
    keeping::FinishWriting();
    const keptfile::Loaded kept = keptfile::Load(folder.string(), ModeNormal);
    ASSERT_TRUE(kept.game) << kept.refused;
    EXPECT_EQ(kept.game->score, 4350);
    EXPECT_EQ(kept.game->clock, 12.375f);
    EXPECT_EQ(kept.game->timeBonus, 0.3f);
    unsetenv("XDG_CONFIG_HOME");
}

TEST(LocaleFiles, EveryFileIsTheSameWhateverTheLocale) {
    TempFolder folder;
    const std::string problem = MakeLocales(folder.Path() / "locales");
    if (!problem.empty()) GTEST_SKIP() << problem;

    Files english;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.qtName)));
        const fs::path here = folder.Path() / c.locale;
        WriteEverything(here);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        if (HasFatalFailure()) return;
        const Files files = AllFiles(here);
        if (english.empty()) {
            english = files;
            // The names as stored, in the ranks they reached.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(files.at(NamePrefix(ModeMarathon) + std::to_string(3 - i) + ".qvx"),
                          Names[i].stored)
                    << Names[i].typed;
            continue;
        }
        for (const auto& [name, bytes] : english) {
            ASSERT_TRUE(files.count(name)) << name << " is missing";
            EXPECT_EQ(files.at(name), bytes) << name << " differs";
        }
        EXPECT_EQ(files.size(), english.size());
    }
}

} // namespace
