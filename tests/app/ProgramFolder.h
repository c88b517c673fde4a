// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// A temporary program folder for the window tests: the three pictures in
// plain colours, the sixteen sound effects as short silences and an empty
// music folder, marked portable so that it keeps its own score tables.
// Removed with everything in it at the end.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class ProgramFolder {
  public:
    static constexpr QRgb BoardColour = qRgb(10, 20, 90);

    ProgramFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("sparkfall_flow_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        std::filesystem::create_directories(path_ / "images");
        std::filesystem::create_directories(path_ / "sounds");
        std::filesystem::create_directories(path_ / "music");
        std::ofstream(path_ / "portable").put('\n');
        SavePicture(512, 576, BoardColour, "Board.bmp");
        SavePicture(1024, 512, qRgb(200, 200, 40), "gemsheet1024x512.bmp");
        SavePicture(384, 64, qRgb(40, 200, 200), "Target.bmp");
        for (const char* name :
             {"select.wav", "badswap.wav", "gotset.wav", "gotsetbig.wav", "combo2.wav",
              "combo3.wav", "combo4.wav", "combo5.wav", "combo6.wav", "combo7.wav", "excellent.wav",
              "gemdrop.wav", "explode.wav", "gameover.wav", "timerbeep.wav", "gameoverlevel.wav"})
            WriteSilence(path_ / "sounds" / name);
    }
    ~ProgramFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string Str() const { return path_.string(); }
    std::string Picture(const char* name) const { return (path_ / "images" / name).string(); }
    void Remove(const std::string& relative) { std::filesystem::remove(path_ / relative); }

  private:
    void SavePicture(int w, int h, QRgb colour, const char* name) {
        QImage image(w, h, QImage::Format_RGB888);
        image.fill(colour);
        image.save(QString::fromStdString((path_ / "images" / name).string()), "BMP");
    }
    // 0.05 s of 16-bit stereo silence at 44.1 kHz.
    static void WriteSilence(const std::filesystem::path& file) {
        const uint32_t frames = 2205, dataBytes = frames * 4;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(44100);
        u32(44100 * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        const std::string silence(dataBytes, '\0');
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }

    std::filesystem::path path_;
    static inline int count_ = 0;
};
