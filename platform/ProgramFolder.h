// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/interfaces/JoinPath.h"

#include <string>

namespace platform {

// The folder that holds the running executable.
std::string ProgramFolder();

// The folder of the game's images, sounds and music: the program folder
// when they stand beside the program (the build's folder, a portable copy),
// otherwise the installed data folder, which an install keeps apart from
// the program (<prefix>/share/sparkfall beside <prefix>/libexec/sparkfall).
// The program folder when neither holds them.
std::string DataFolder();

} // namespace platform
