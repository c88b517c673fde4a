#pragma once

#include "JoinPath.h"

#include <string>

namespace platform {

// The folder that holds the running executable; the game's pictures,
// sounds, music and score files are found there.
std::string ProgramFolder();

} // namespace platform
