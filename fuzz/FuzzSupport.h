// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Helpers shared by the fuzz harnesses: the game reads its files by path, so
// each input is written to a scratch file in memory-backed storage first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A folder of this process for scratch files (on /dev/shm when it exists),
// created on first use.
const std::string& ScratchFolder();

// Writes the bytes as the whole file at path; aborts when it cannot.
void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size);

// Removes every plain file directly inside folder.
void EmptyFolder(const std::string& folder);

} // namespace fuzz
