// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/BmpFile.h"

#include "platform/RegularFile.h"
#include "platform/Translate.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

// The largest picture the game's own could be (the gem sheet, 1024 x 512,
// 32 bits a pixel at twice the size is 8 MB), with room to spare.
constexpr size_t PictureCap = 32 * 1024 * 1024;

// Qt's BMP reader leaves the rows a cut-short file lacks black and reports
// success. The headers tell how many bytes of pixels the picture holds:
// width x height rows for an uncompressed picture, the stated image size for
// a run-length coded one. Returns the shortfall, 0 when the file is whole or
// its headers are not understood (the reader then judges the file).
uint64_t MissingPixelBytes(const std::string& bytes) {
    char h[54] = {};
    const size_t got = std::min(bytes.size(), sizeof h);
    bytes.copy(h, got);
    if (got < 26 || h[0] != 'B' || h[1] != 'M') return 0;
    const auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(h[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(h[at + 1])) << 8;
    };
    const auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    const uint32_t dataOffset = u32(10), infoSize = u32(14);
    uint64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) { // OS/2 core header
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else if (infoSize >= 40 && got >= 54) {
        width = static_cast<uint64_t>(std::llabs(static_cast<int32_t>(u32(18))));
        height = static_cast<uint64_t>(std::llabs(static_cast<int32_t>(u32(22))));
        bits = u16(28);
        compression = u32(30);
        imageSize = u32(34);
    } else {
        return 0;
    }
    uint64_t needed = 0;
    if (compression == 0 || compression == 3 || compression == 6) // plain and bit fields
        needed = (width * bits + 31) / 32 * 4 * height;
    else if (compression == 1 || compression == 2) // RLE8, RLE4
        needed = imageSize;
    else
        return 0;
    const uint64_t size = bytes.size();
    if (size <= dataOffset) return needed;
    const uint64_t available = size - dataOffset;
    return needed > available ? needed - available : 0;
}

} // namespace

QImage ReadBmpFile(const std::string& path) {
    // Read whole into memory first, and only from a regular file within the
    // cap: a FIFO or device in its place would hold up the start for good.
    const FileRead file = ReadRegularFile(path, PictureCap);
    if (file.problem == FileProblem::Missing || file.problem == FileProblem::NotRegular)
        throw std::runtime_error(Fill(Translate("Pictures", "File not found: \"%1\""), {path}));
    if (!file.Ok())
        //: %1 is the picture's file, %2 what is wrong with it ("is not a regular file").
        throw std::runtime_error(Fill(Translate("Pictures", "Cannot read \"%1\": it %2"),
                                      {path, ProblemText(file.problem, file.error, PictureCap)}));
    QByteArray bytes =
        QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setDecideFormatFromContent(false);
    QImage loaded = reader.read();
    if (loaded.isNull())
        throw std::runtime_error(
            Fill(Translate("Pictures", "Cannot read \"%1\" as a BMP picture: %2"),
                 {path, reader.errorString().toStdString()}));
    if (const uint64_t missing = MissingPixelBytes(file.bytes))
        throw std::runtime_error(Fill(
            Translate("Pictures",
                      "The BMP picture \"%1\" is cut short: %2 bytes of its pixels are missing"),
            {path, std::to_string(missing)}));
    return loaded;
}

} // namespace platform
