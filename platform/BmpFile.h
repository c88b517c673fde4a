// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Reading a BMP picture file.
#pragma once

#include <QImage>

#include <string>

namespace platform {

// The picture in the BMP file at `path`, in whatever format Qt's reader
// gives. Throws std::runtime_error naming the file when it is missing, not a
// regular file, unreadable, not a BMP picture or cut short.
QImage ReadBmpFile(const std::string& path);

} // namespace platform
