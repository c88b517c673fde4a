// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The whole set of generated files and where each one goes.

#include <string>

namespace assets {

// Writes images/, sounds/ and music/ under programFolder, the pictures with
// words also in each language in images/<language>/, worded from the
// catalogs in catalogFolder (a language without one keeps the English
// words); also writes a review sheet of every picture to contactSheet when
// it is not empty.
void WriteAssetSet(const std::string& programFolder, const std::string& catalogFolder,
                   const std::string& contactSheet);

} // namespace assets
