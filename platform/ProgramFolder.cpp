// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/ProgramFolder.h"

#include <filesystem>
#include <system_error>

// Where an install puts the data, seen from the program's folder; the build
// gives the layout of its install rules.
#ifndef SPARKFALL_DATA_FROM_PROGRAM
#define SPARKFALL_DATA_FROM_PROGRAM "../../share/sparkfall"
#endif

namespace platform {

namespace {

bool HoldsImages(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "images", ec);
}

} // namespace

std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

std::string DataFolder() {
    const std::filesystem::path program = ProgramFolder();
    if (HoldsImages(program)) return program.string();
    const std::filesystem::path installed =
        (program / SPARKFALL_DATA_FROM_PROGRAM).lexically_normal();
    return HoldsImages(installed) ? installed.string() : program.string();
}

} // namespace platform
