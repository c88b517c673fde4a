// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/AssetFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assets {

namespace {

// Turns pictures and sounds into complete file contents in memory and puts finished bytes on disk.
// The BMP and WAV encoders append from front to back through the small Put helpers, low byte first
// whatever the processor's own byte order. Nothing goes back to patch a header, so sizes are
// worked out before the first byte is appended. MakeFolder has to come before WriteFile for a new
// folder, as opening a file does not create one.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Low half first, so 2835 (0x0B13) becomes 13 0B 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Reads exactly four characters and no terminator; a shorter name needs its padding, as in "fmt ".
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

void MakeFolder(const std::string& path) {
    std::error_code ec;
    // A folder that already exists leaves ec clear, so repeated runs pass.
    std::filesystem::create_directories(path, ec);
    if (ec) throw std::runtime_error("cannot create folder " + path + ": " + ec.message());
}

std::vector<uint8_t> EncodeBmp24(const QImage& image) {
    // Gives 32 bits to a pixel whatever the input format, which the QRgb cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const uint32_t width = static_cast<uint32_t>(rgb.width());
    const uint32_t height = static_cast<uint32_t>(rgb.height());
    // Rounds up to a multiple of 4: width 5 gives 15 + 3 = 18, cut to 16, so one pad byte; width 4
    // stays at 12.
    const uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * height;
    const uint32_t headerBytes = 14 + 40;

    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, headerBytes + pixelBytes); // file size
    PutU32(out, 0);                        // reserved
    PutU32(out, headerBytes);              // offset of the pixels
    PutU32(out, 40);                       // info header size
    PutU32(out, width);
    PutU32(out, height); // positive: rows stored bottom-up
    PutU16(out, 1);      // planes
    PutU16(out, 24);     // bits per pixel
    PutU32(out, 0);      // no compression
    PutU32(out, pixelBytes);
    PutU32(out, 2835); // 72 dpi
    PutU32(out, 2835);
    PutU32(out, 0); // colours used
    PutU32(out, 0); // important colours

    // Last row first, to match the positive height. y is signed because an unsigned one would
    // never fall below 0 and end the loop.
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<uint8_t>(qBlue(line[x])));
            out.push_back(static_cast<uint8_t>(qGreen(line[x])));
            out.push_back(static_cast<uint8_t>(qRed(line[x])));
        }
        for (uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

namespace {

// A premultiplied picture with straight alpha, as PNG keeps it. Converted
// here, with the same rounding on every processor: Qt's own conversion
// rounds some faint pixels differently with different vector instructions.
QImage StraightAlpha(const QImage& image) {
    // Only premultiplied pixels need dividing by their alpha; other formats pass through
    // unchanged.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return image;
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(from[x]);
            auto straight = [a](int v) {
                // Adding a / 2 rounds to nearest: v = 64 with a = 128 gives 16384 / 128 = 128.
                // Zero alpha would divide by zero, and a colour above its alpha would pass 255,
                // hence the two guards.
                return a == 0 ? 0 : std::min(255, (v * 255 + a / 2) / a);
            };
            to[x] = qRgba(straight(qRed(from[x])), straight(qGreen(from[x])),
                          straight(qBlue(from[x])), a);
        }
    }
    return out;
}

} // namespace

std::vector<uint8_t> EncodePng(const QImage& image, int effort) {
    QImage copy = StraightAlpha(image);
    // Setting the resolution detaches the copy, so the caller's image keeps its own.
    copy.setDotsPerMeterX(2835);
    copy.setDotsPerMeterY(2835);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer takes the zlib effort as 0..100.
    writer.setCompression(effort);
    if (!writer.write(copy)) throw std::runtime_error("PNG encoding failed");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Samples are written in the order given, so several channels must arrive interleaved.
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, int sampleRate,
                                 int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the 8 of the tag and the size
    // itself, plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, static_cast<uint32_t>(channels));
    PutU32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz mono gives 44100 * 2 = 88200.
    PutU32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE, stored as FE FF.
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

// Replaces an existing file. A failed open leaves the stream in a failed state, so the test after
// the write catches that too.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace assets
