// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The name of the picture drawn for twice the pixel density, which stands
// beside the ordinary one, named the way Qt names such pictures:
// "images/Board.bmp" -> "images/Board@2x.bmp", a name without an extension
// gets "@2x" at its end. The asset generator writes the pictures under this
// name and the drawing reads them back by it.
#pragma once

#include <string>

inline std::string TwiceDensityName(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}
