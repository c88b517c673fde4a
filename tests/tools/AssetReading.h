// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Plain readers for the generated files, written independently of the
// generator so the tests check the bytes the game will actually read.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace assettest {

// Loads BMP and WAV files whole into memory and decodes them into plain structs that tests can
// compare. A path usually starts from the program folder, where a non-empty SPARKFALL_PROGRAM_DIR
// wins over the folder compiled in. ReadBmp and ReadWav both take their bytes from ReadBytes and
// pick little-endian fields out with U16 and U32. Failures surface as exceptions: runtime_error
// for an unreadable file or wrong signature, out_of_range from the checked at() when a field lies
// past the end.
inline std::string ProgramDir() {
    const char* dir = std::getenv("SPARKFALL_PROGRAM_DIR");
    return dir && *dir ? dir : SPARKFALL_BUILT_PROGRAM_DIR;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    // Opening at the end makes tellg() give the file's size, so the buffer is sized once before
    // seeking back to the start.
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) throw std::runtime_error("cannot open " + path);
    std::vector<uint8_t> bytes(static_cast<size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot read " + path);
    return bytes;
}

// Low byte first: the bytes 0x34 0x12 give 0x1234.
inline uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b.at(at) | (b.at(at + 1) << 8));
}
inline uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

struct Rgb {
    int r, g, b;
    // Pure black alone is the key; a pixel of (1, 0, 0) already counts as picture.
    bool IsKey() const { return r == 0 && g == 0 && b == 0; }
    double Grey() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// A 24-bit uncompressed BMP, with the header fields the tests look at.
struct Bmp {
    uint32_t fileSizeField = 0, pixelOffset = 0, infoSize = 0, planes = 0, bitsPerPixel = 0,
             compression = 0;
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // top row first
    const Rgb& At(int x, int y) const { return pixels.at(static_cast<size_t>(y * width + x)); }
};

inline Bmp ReadBmp(const std::string& path) {
    const std::vector<uint8_t> b = ReadBytes(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error(path + ": no BMP");
    Bmp bmp;
    bmp.fileSizeField = U32(b, 2);
    bmp.pixelOffset = U32(b, 10);
    bmp.infoSize = U32(b, 14);
    bmp.width = static_cast<int32_t>(U32(b, 18));
    const int32_t rawHeight = static_cast<int32_t>(U32(b, 22));
    bmp.planes = U16(b, 26);
    bmp.bitsPerPixel = U16(b, 28);
    bmp.compression = U32(b, 30);
    // Other depths return with the header fields filled in but height 0 and no pixels, so a test
    // can still report the depth it found.
    if (bmp.bitsPerPixel != 24) return bmp;
    // A positive height means the file stores its bottom row first; a negative one means top row
    // first.
    const bool bottomUp = rawHeight > 0;
    bmp.height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const size_t row = (static_cast<size_t>(bmp.width) * 3 + 3) & ~size_t{3};
    bmp.pixels.resize(static_cast<size_t>(bmp.width) * static_cast<size_t>(bmp.height));
    for (int y = 0; y < bmp.height; ++y) {
        const size_t src =
            bmp.pixelOffset + row * static_cast<size_t>(bottomUp ? bmp.height - 1 - y : y);
        for (int x = 0; x < bmp.width; ++x) {
            const size_t p = src + static_cast<size_t>(x) * 3;
            // The file stores blue, green, red, hence the reversed offsets.
            bmp.pixels[static_cast<size_t>(y * bmp.width + x)] = {b.at(p + 2), b.at(p + 1),
                                                                  b.at(p)};
        }
    }
    return bmp;
}

// A RIFF/WAVE file: the fmt fields and the 16-bit samples of channel 0.
struct Wav {
    uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
    // Samples hold one channel only, so the channel count plays no part: 22050 samples at 44100 Hz
    // last 0.5 s.
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

inline Wav ReadWav(const std::string& path) {
    const std::vector<uint8_t> b = ReadBytes(path);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        throw std::runtime_error(path + ": no RIFF/WAVE");
    Wav w;
    // Walks the chunks in file order, skipping unknown ones. The fmt chunk must precede data,
    // since until then bits is 0 and the samples are passed over.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at),
                             b.begin() + static_cast<long>(at) + 4);
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            w.format = U16(b, body);
            w.channels = U16(b, body + 2);
            w.rate = U32(b, body + 4);
            w.bits = U16(b, body + 14);
        } else if (id == "data" && w.bits == 16 && w.channels > 0) {
            const size_t frame = 2 * w.channels;
            // Stepping by a whole frame keeps channel 0; the second bound stops at the file's end
            // if the chunk claims more.
            for (size_t p = body; p + frame <= body + size && p + frame <= b.size(); p += frame)
                w.samples.push_back(static_cast<int16_t>(U16(b, p)));
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: body 20 with
        // size 5 leads to 26.
        at = body + size + (size & 1);
    }
    return w;
}

} // namespace assettest
