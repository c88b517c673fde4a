// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tests/badfiles/BadFileSupport.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace badfiles {

// GoogleTest finds this through the namespace of Spoil and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Spoil& s, std::ostream* os) {
    *os << s.name;
}

// A file that is already missing is no error here; other failures throw.
void Remove(const fs::path& f) {
    fs::remove(f);
}

void Empty(const fs::path& f) {
    WriteBytes(f, "");
}

// The file is read whole before WriteBytes truncates it. The half rounds down, so 5 bytes leave 2
// and a single byte leaves none.
void CutInHalf(const fs::path& f) {
    const std::string bytes = ReadBytes(f);
    WriteBytes(f, bytes.substr(0, bytes.size() / 2));
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since the stream keeps its error state through the write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The redirection is appended to the text, so in a list such as "a; b" it silences only b. A shell
// that cannot be started counts as failure too.
bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The name goes into the command unquoted, so it has to be a plain word.
bool HaveTool(const char* name) {
    return Run(std::string("command -v ") + name);
}

// Single quotes cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const fs::path& path) {
    std::string quoted = "'";
    for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The mask keeps the index in range, so 8 gives the colour of 0. Kinds 0 and 5, 1 and 6, and 2 and
// 7 share a colour, so colour alone does not tell them apart.
uint32_t GemColour(int type) {
    static const uint32_t colours[8] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                        0xFF00FF, 0xFF0000, 0x00FF00, 0x0000FF};
    return colours[type & 7];
}

namespace {

QColor Colour(uint32_t rgb) {
    return QColor::fromRgb(rgb);
}

void Save(const QImage& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    // Qt writes an RGB32 picture as a 24-bit BMP.
    if (!image.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(file), "BMP"))
        throw std::runtime_error("cannot save " + file.string());
}

} // namespace

void MakePictures(const fs::path& programFolder) {
    const fs::path images = programFolder / "images";
    QImage board(512, 576, QImage::Format_RGB32);
    board.fill(Colour(BoardBottomColour));
    // The painter is a temporary, gone before Save reads the picture; the blocks below end theirs
    // in time for the same reason.
    QPainter(&board).fillRect(0, 0, 512, 288, Colour(BoardTopColour));
    Save(board, images / "Board.bmp");

    QImage sheet(1024, 512, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        QPainter p(&sheet);
        // Kind 2, frame 3 gets its square at x 208, y 144, which leaves 16 black pixels on each
        // side within the 64-pixel cell.
        for (int type = 0; type < 8; ++type)
            for (int frame = 0; frame < 16; ++frame)
                p.fillRect(64 * frame + 16, 64 * type + 16, 32, 32, Colour(GemColour(type)));
    }
    Save(sheet, images / "gemsheet1024x512.bmp");

    QImage target(384, 64, QImage::Format_RGB32);
    target.fill(Qt::black);
    {
        QPainter p(&target);
        // Four bars 6 pixels thick leave a black middle of 52 by 52; the far bars start at 58
        // because 58 + 6 = 64.
        for (int frame = 0; frame < 6; ++frame) {
            p.fillRect(64 * frame, 0, 64, 6, Colour(TargetColour));
            p.fillRect(64 * frame, 58, 64, 6, Colour(TargetColour));
            p.fillRect(64 * frame, 0, 6, 64, Colour(TargetColour));
            p.fillRect(64 * frame + 58, 0, 6, 64, Colour(TargetColour));
        }
    }
    Save(target, images / "Target.bmp");
}

namespace {

void PutLE(std::string& s, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

// Zero frames still give a valid header with an empty data chunk. Samples are two bytes each, so
// the data length is always even and needs no padding.
void WriteWav(const fs::path& file, int channels, int rate, int frames) {
    std::string data;
    for (int i = 0; i < frames; ++i) {
        const auto sample = static_cast<int16_t>(2000 * std::sin(i * 0.06));
        // All channels get the same sample. The cast keeps the bits of negative values, so -2 is
        // stored as FE FF.
        for (int c = 0; c < channels; ++c) PutLE(data, static_cast<uint16_t>(sample), 2);
    }
    std::string wav = "RIFF";
    // 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8). An effect of
    // 4410 stereo frames has 17640 bytes of samples, so 17676 is written.
    PutLE(wav, static_cast<uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2); // PCM
    PutLE(wav, static_cast<uint32_t>(channels), 2);
    PutLE(wav, static_cast<uint32_t>(rate), 4);
    PutLE(wav, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLE(wav, static_cast<uint32_t>(channels * 2), 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, static_cast<uint32_t>(data.size()), 4);
    WriteBytes(file, wav + data);
}

void MakeSounds(const fs::path& programFolder) {
    static const char* const names[16] = {
        "select.wav",  "badswap.wav",  "gotset.wav",    "gotsetbig.wav",
        "combo2.wav",  "combo3.wav",   "combo4.wav",    "combo5.wav",
        "combo6.wav",  "combo7.wav",   "excellent.wav", "gemdrop.wav",
        "explode.wav", "gameover.wav", "timerbeep.wav", "gameoverlevel.wav"};
    for (const char* name : names) WriteWav(programFolder / "sounds" / name, 2, 44100, 4410);
    WriteWav(programFolder / "music" / "track.wav", 2, 44100, 88200);
}

// The handler holds a pointer to this object, so the log must stay where it was built. Only yes/no
// questions get the chosen answer.
MessageLog::MessageLog(platform::MsgAnswer yesNoAnswer) {
    platform::SetMessageHandler([this, yesNoAnswer](const platform::MessageRequest& r) {
        shown.push_back(r);
        return r.buttons == platform::MsgButtons::YesNo ? yesNoAnswer : platform::MsgAnswer::Ok;
    });
}

// Without this the handler would outlive the object it points to. It leaves an empty handler
// rather than the previous one, so keep one log alive at a time.
MessageLog::~MessageLog() {
    platform::SetMessageHandler({});
}

} // namespace badfiles
