// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Fuzzes the picture loading path: bytes as a BMP file, loaded into a
// Surface exactly as the drawing set-up loads the three pictures, then keyed
// and copied the way the frame uses them. A file that is not a picture must
// end in a std::runtime_error naming the file; anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include "fuzz/FuzzSupport.h"
#include "platform/Surface.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

void UseLikeTheFrame(platform::Surface& picture) {
    static platform::Surface back(512, 576);
    const platform::Rect whole{0, 0, picture.Width(), picture.Height()};
    // The board picture is stretched over the back buffer (here over an
    // eighth of each side: the same stretching code, at a fraction of the
    // cost per input) ...
    back.StretchCopy({0, 0, 64, 72}, picture, whole, false);
    // ... gem frames and target frames are 64 x 64 keyed copies.
    picture.SetColorKeyBlack();
    back.CopyAt(64, 64, picture, {0, 0, 64, 64}, true);
    back.CopyAt(448, 448, picture,
                {picture.Width() - 64, picture.Height() - 64, picture.Width(), picture.Height()},
                true);
    (void)picture.PixelRgb(0, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "/picture.bmp";
    fuzz::WriteWholeFile(path, data, size);
    std::unique_ptr<platform::Surface> picture;
    try {
        picture = platform::Surface::FromBmp(path);
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).find(path) == std::string::npos) {
            std::fprintf(stderr, "load error does not name the file: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) {
        std::fprintf(stderr, "loaded an empty picture without an error\n");
        std::abort();
    }
    UseLikeTheFrame(*picture);
    return 0;
}
