// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A temporary program folder for the high score tests, and small helpers to
// lay out and inspect the score and name files in it.
#pragma once

#include "core/GameState.h"
#include "core/WritableGame.h"
#include "scores/HighScoreTable.h"
#include "tests/support/FileBytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

// Makes a fresh folder under /tmp, marked portable so that it keeps its
// tables, and points TG.AppPath at it; removes it on destruction. Other
// users may enter and read it (0755), so a test child that gives up root
// privileges still reads the tables.
struct TempProgramFolder {
    std::string path;
    TempProgramFolder() {
        char name[] = "/tmp/sparkfall-records-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
        path = name;
        chmod(name, 0755);
        std::ofstream(path + "/portable").put('\n');
        TG.AppPath = path;
    }
    ~TempProgramFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        TG.AppPath.clear();
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every file of a folder and its bytes, but for the portable mark.
using FolderSnapshot = std::map<std::string, std::string>;
inline FolderSnapshot Snapshot(const std::string& folder) {
    FolderSnapshot files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "portable")
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

inline std::string ScoreName(int32_t mode, int rank) {
    return ScorePrefix(mode) + std::to_string(rank) + ".qvx";
}
inline std::string NameName(int32_t mode, int rank) {
    return NamePrefix(mode) + std::to_string(rank) + ".qvx";
}

// The 8 bytes of a score file holding this value.
inline std::string ScoreBytes(double score) {
    return EncodeScore(score, "");
}

// Writes a mode's ten entries.
inline void WriteTable(int32_t mode, const std::vector<double>& scores,
                       const std::vector<std::string>& names) {
    for (int r = 1; r <= 10; ++r) {
        WriteBytes(ScoreFilePath(mode, r), ScoreBytes(scores[static_cast<size_t>(r - 1)]));
        WriteBytes(NameFilePath(mode, r), names[static_cast<size_t>(r - 1)] + "\r\n");
    }
}

// Names "<stem>1" .. "<stem>10".
inline std::vector<std::string> RankNames(const std::string& stem) {
    std::vector<std::string> names;
    for (int r = 1; r <= 10; ++r) names.push_back(stem + std::to_string(r));
    return names;
}

// The twenty files of one mode, as found in a snapshot ("" when missing).
inline std::vector<std::string> ModeFiles(const FolderSnapshot& s, int32_t mode) {
    std::vector<std::string> files;
    for (int r = 1; r <= 10; ++r) {
        const auto score = s.find(ScoreName(mode, r));
        const auto name = s.find(NameName(mode, r));
        files.push_back(score == s.end() ? "<missing>" : score->second);
        files.push_back(name == s.end() ? "<missing>" : name->second);
    }
    return files;
}
