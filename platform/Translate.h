// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The player's language for the texts the layers below the windows give back
// (messages of the score files, the settings, the sound): each English text
// is looked up in the loaded catalogs under a context a translator reads as
// where the text appears. Without a catalog the English text comes back
// byte for byte.

#include <initializer_list>
#include <string>

namespace platform {

// The catalogs' form of `english` in `context` (the build's lupdate reads
// calls of this function as it reads QCoreApplication::translate), or
// `english` itself. `disambiguation` tells apart two uses of one English text.
std::string Translate(const char* context, const char* english,
                      const char* disambiguation = nullptr);

// `text` with its place markers %1 ... %9 replaced by `values`, in one pass:
// a value that holds a marker itself is left as it is. The values are put
// in as bytes, so a file name that is not UTF-8 stays as it was.
std::string Fill(const std::string& text, std::initializer_list<std::string> values);

} // namespace platform
