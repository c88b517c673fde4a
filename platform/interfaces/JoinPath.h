// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Joining a folder and a file name: plain string work, shared by every layer.
#pragma once

#include <string>

namespace platform {

// Joins a folder and a name with the directory separator.
inline std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

} // namespace platform
