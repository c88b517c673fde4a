#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable; the game's pictures,
// sounds, music and score files are found there.
std::string ProgramFolder();

// Joins a folder and a name with the directory separator.
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace platform
