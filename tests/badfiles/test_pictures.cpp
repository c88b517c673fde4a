// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The three pictures spoiled one at a time: the drawing set-up reports a file
// it cannot use in its own message, naming the file, and the first drawing
// that needs the picture fails with an error instead of crashing. A picture
// of another BMP kind that the loader reads is a good picture: it must load
// and draw exactly like the 24-bit original.
#include "core/GameState.h"
#include "core/WritableGame.h"
#include "render/BackBuffer.h"
#include "render/BoardDrawing.h"
#include "tests/badfiles/BadFileSupport.h"
#include "tests/support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using namespace badfiles;

// The numeric order matters: SpoilName and KindName use the value as an index into their own
// arrays of names, so a new picture has to be added at the same place in both.
enum class Picture { Board, GemSheet, Target };

const char* FileName(Picture p) {
    switch (p) {
    case Picture::Board:
        return "Board.bmp";
    case Picture::GemSheet:
        return "gemsheet1024x512.bmp";
    case Picture::Target:
        return "Target.bmp";
    }
    return "";
}

// A program folder with good pictures and the game's picture paths set.
class PictureFolder {
  public:
    // The members are built before this body runs, world first and then folder, so the pictures go
    // into a folder that already exists and TG is filled in after ScriptedWorld has been
    // constructed.
    PictureFolder() {
        MakePictures(folder.Path());
        TG.AppPath = folder.Path().string();
        TG.BoardPath = File(Picture::Board).string();
        TG.GemSheetPath = File(Picture::GemSheet).string();
        TG.TargetPath = File(Picture::Target).string();
    }
    // Runs before the members are destroyed, so the drawing objects go while the folder and world
    // still exist. As a destructor it also covers a test that an ASSERT ends early.
    ~PictureFolder() { ReleaseDrawing(); }
    fs::path File(Picture p) const { return folder.Path() / "images" / FileName(p); }

    ScriptedWorld world;
    TempFolder folder;
};

// Gem i in cell (i % 8, i / 8), kinds in a pattern without runs.
void BuildTestBoard() {
    // The character at place c of string k is (k + c) % 5, so neighbours differ in both
    // directions. As the formula is symmetric, the board is the same whether a string is taken as
    // a row or as a column.
    BuildBoard({"01234012", "12340123", "23401234", "34012340", "40123401", "01234012", "12340123",
                "23401234"});
}

// ---- spoiled files ----------------------------------------------------------

void FileHeaderOnly(const fs::path& f) {
    // A BMP file header is 14 bytes long; the info header with width, height and bit depth is cut
    // off entirely.
    WriteBytes(f, ReadBytes(f).substr(0, 14));
}
void HeadersOnly(const fs::path& f) {
    // 54 is the 14-byte file header plus the 40-byte info header: the picture is fully described,
    // but not one pixel follows.
    WriteBytes(f, ReadBytes(f).substr(0, 54));
}
void LastRowMissing(const fs::path& f) {
    const std::string bytes = ReadBytes(f);
    // A BMP with a positive height stores its bottom row first, so the missing 100 bytes belong to
    // the top of the picture. The file must be longer than 100 bytes.
    WriteBytes(f, bytes.substr(0, bytes.size() - 100));
}
void RunLengthCutInHalf(const fs::path& f) {
    // A failing ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(Run("convert " + Quote(f) +
                    " -type palette -compress RLE BMP3:" + Quote(f.string() + ".rle")));
    const std::string bytes = ReadBytes(f.string() + ".rle");
    fs::remove(f.string() + ".rle");
    // Byte 30 starts the compression field, where 1 means 8-bit run-length coding. Without this
    // check an uncompressed result would merely repeat the CutInHalf case.
    ASSERT_EQ(bytes[30], 1) << "not run-length coded";
    WriteBytes(f, bytes.substr(0, bytes.size() / 2));
}
void Text(const fs::path& f) {
    WriteBytes(f, "This is not a picture.\r\n");
}
void PngInside(const fs::path& f) {
    // The result is a valid PNG that takes over the .bmp name, so the case shows that the content
    // decides and not the ending.
    ASSERT_TRUE(Run("convert " + Quote(f) + " PNG:" + Quote(f.string() + ".png")));
    fs::rename(f.string() + ".png", f);
}
// A header that claims a picture of 60000 x 60000 pixels, with no pixels.
void HugeClaim(const fs::path& f) {
    // Only the width (offset 18) and height (offset 22) change. At 3 bytes a pixel the claim comes
    // to 10,800,000,000 bytes, more than a 32-bit size can hold.
    std::string bytes = ReadBytes(f).substr(0, 54);
    const int32_t side = 60000;
    std::memcpy(&bytes[18], &side, 4);
    std::memcpy(&bytes[22], &side, 4);
    WriteBytes(f, bytes);
}
void ZeroWidth(const fs::path& f) {
    std::string bytes = ReadBytes(f);
    // Offset 18 is the width; the height and all pixel data stay as they were, so only this field
    // is at fault.
    std::memset(&bytes[18], 0, 4);
    WriteBytes(f, bytes);
}
void Folder(const fs::path& f) {
    // The file has to go first, because create_directory cannot replace it. The path then exists
    // but cannot be read as a picture.
    fs::remove(f);
    fs::create_directory(f);
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores.
const Spoil Spoils[] = {
    {"Missing", Remove},
    {"Empty", Empty},
    {"FileHeaderOnly", FileHeaderOnly},
    {"HeadersOnly", HeadersOnly},
    {"CutInHalf", CutInHalf},
    {"LastRowMissing", LastRowMissing},
    {"RunLengthCutInHalf", RunLengthCutInHalf},
    {"Text", Text},
    {"PngInside", PngInside},
    {"HugeClaim", HugeClaim},
    {"ZeroWidth", ZeroWidth},
    {"Folder", Folder},
};

void PrintTo(Picture p, std::ostream* os) {
    *os << FileName(p);
}

using SpoilCase = std::tuple<Picture, Spoil>;

class SpoiledPicture : public ::testing::TestWithParam<SpoilCase> {};

// The drawing step that first needs the picture.
void DrawWith(Picture p) {
    switch (p) {
    case Picture::Board:
        DrawBackground();
        break;
    case Picture::GemSheet:
        DrawBoard();
        break;
    case Picture::Target:
        TG.GameState = PlayState::Selected;
        DrawTarget(9);
        break;
    }
}

TEST_P(SpoiledPicture, IsReportedNamingTheFileAndDrawingFailsCleanly) {
    const auto& [picture, spoil] = GetParam();
    if (!HaveTool("convert")) GTEST_SKIP() << "ImageMagick's convert is not installed";
    PictureFolder f;
    // The spoiling has to come between the making of the good pictures and SetUpDrawing, which
    // reads them.
    spoil.apply(f.File(picture));
    MessageLog log;

    const std::string failed = SetUpDrawing();

    EXPECT_TRUE(log.shown.empty()) << "the program shows it, not the drawing layer";
    EXPECT_NE(failed.find(f.File(picture).string()), std::string::npos) << failed;

    // The pictures before the spoiled one stay; the later steps are skipped.
    const DrawingObjects made = CurrentDrawingObjects();
    // The pictures load in the order board, gem sheet, target. With the gem sheet spoiled, for
    // example, BoardSurface is set and the other two are null.
    EXPECT_EQ(made.BoardSurface != nullptr, picture != Picture::Board);
    EXPECT_EQ(made.GemSheetSurface != nullptr, picture == Picture::Target);
    // Null in every case: the target is either the spoiled picture itself or comes after it.
    EXPECT_EQ(made.TargetSurface, nullptr);

    BuildTestBoard();
    EXPECT_THROW(DrawWith(picture), std::runtime_error);
}

// FileName cannot serve here, as test names may not contain a dot. A result looks like
// "GemSheet_HugeClaim".
std::string SpoilName(const ::testing::TestParamInfo<SpoilCase>& info) {
    const auto& [picture, spoil] = info.param;
    const char* names[] = {"Board", "GemSheet", "Target"};
    return std::string(names[static_cast<int>(picture)]) + "_" + spoil.name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, SpoiledPicture,
                         ::testing::Combine(::testing::Values(Picture::Board, Picture::GemSheet,
                                                              Picture::Target),
                                            ::testing::ValuesIn(Spoils)),
                         SpoilName);

// ---- other BMP kinds ----------------------------------------------------------

struct Kind {
    const char* name;
    // Reads the good picture at in and writes the other kind to out; false stops the test before
    // anything is loaded.
    std::function<bool(const fs::path& in, const fs::path& out)> make;
    int tolerance = 0; // per colour channel, for kinds with fewer bits
};

bool ConvertTo(const std::string& options, const std::string& format, const fs::path& in,
               const fs::path& out) {
    // The prefix before the colon, such as BMP3 or BMP2, tells convert which format to write,
    // whatever the ending of the output name.
    return Run("convert " + Quote(in) + " " + options + " " + format + ":" + Quote(out));
}

uint32_t Le32(const std::string& b, size_t at) {
    uint32_t v;
    // The bytes are copied in the machine's own order, which matches the BMP's on a little-endian
    // machine. memcpy is used because offsets such as 10, 18 and 22 are not multiples of four.
    std::memcpy(&v, &b[at], 4);
    return v;
}

// The same rows stored top row first, marked by a negative height.
bool TopDown(const fs::path& in, const fs::path& out) {
    std::string b = ReadBytes(in);
    const uint32_t offset = Le32(b, 10);
    const int32_t width = static_cast<int32_t>(Le32(b, 18));
    const int32_t height = static_cast<int32_t>(Le32(b, 22));
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    // A copy is needed because the loop overwrites the rows in b: row 0 receives the last row, and
    // later steps still need the old row 0.
    std::string rows = b.substr(offset, stride * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y)
        b.replace(offset + stride * static_cast<size_t>(y), stride,
                  rows.substr(stride * static_cast<size_t>(height - 1 - y), stride));
    const int32_t negative = -height;
    std::memcpy(&b[22], &negative, 4);
    WriteBytes(out, b);
    return true;
}

// Run-length coded 4-bit picture, written here from the 24-bit original
// (convert writes run-length pictures at 8 bits only): a palette of the
// picture's colours, each row as runs of two pixels, then the end-of-line
// and end-of-picture codes.
bool Rle4(const fs::path& in, const fs::path& out) {
    const std::string b = ReadBytes(in);
    // The stride and the three-byte slices below hold for 24-bit pixels only.
    if (b[28] != 24) return false;
    const uint32_t offset = Le32(b, 10);
    const int32_t width = static_cast<int32_t>(Le32(b, 18));
    const int32_t height = static_cast<int32_t>(Le32(b, 22));
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    std::vector<std::string> palette;
    // Gives a colour's place in the palette, adding it at the end when first seen. The number may
    // pass 15 here; the size check after the loop then rejects the whole picture.
    auto index = [&](const std::string& bgr) {
        for (size_t i = 0; i < palette.size(); ++i)
            if (palette[i] == bgr) return static_cast<int>(i);
        palette.push_back(bgr);
        return static_cast<int>(palette.size() - 1);
    };
    std::string packed;
    for (int32_t y = 0; y < height; ++y) {
        // Rows are taken in file order, bottom row first, which is also the order run-length coded
        // BMPs use.
        const size_t row = offset + stride * static_cast<size_t>(y);
        for (int32_t x = 0; x < width; x += 2) {
            const int a = index(b.substr(row + 3 * static_cast<size_t>(x), 3));
            const int c =
                x + 1 < width ? index(b.substr(row + 3 * static_cast<size_t>(x + 1), 3)) : 0;
            // One run is a count and a byte with two palette indexes, the left pixel in the high
            // half: indexes 3 and 5 give the bytes 02 35.
            packed += '\x02';
            packed += static_cast<char>((a << 4) | c);
        }
        // The explicit length keeps the zero bytes, at which a plain literal would end.
        packed += std::string("\0\0", 2);
    }
    packed += std::string("\0\1", 2);
    if (palette.size() > 16) return false;
    // Filling up with black fixes the palette at 16 entries of 4 bytes, so the pixel data starts
    // at 54 + 64 = 118.
    palette.resize(16, std::string(3, '\0'));
    std::string header = b.substr(0, 54);
    for (const std::string& bgr : palette) header += bgr + '\0';
    // These sizes are right only once the palette has been appended to the header, since
    // dataOffset is the header's length at this point.
    const uint32_t bits = 4, rle4 = 2, size = static_cast<uint32_t>(packed.size()),
                   dataOffset = static_cast<uint32_t>(header.size()),
                   total = static_cast<uint32_t>(header.size() + packed.size()), colours = 16;
    std::memcpy(&header[2], &total, 4);
    std::memcpy(&header[10], &dataOffset, 4);
    // The bit depth is a two-byte field; copying four bytes would overwrite the start of the
    // compression field at offset 30.
    std::memcpy(&header[28], &bits, 2);
    std::memcpy(&header[30], &rle4, 4);
    std::memcpy(&header[34], &size, 4);
    std::memcpy(&header[46], &colours, 4);
    std::memcpy(&header[50], &colours, 4);
    WriteBytes(out, header + packed);
    return true;
}

const Kind Kinds[] = {
    {"Palette8",
     [](auto& i, auto& o) { return ConvertTo("-type palette -compress None", "BMP3", i, o); }},
    {"Palette4",
     [](auto& i, auto& o) {
         return ConvertTo("-colors 16 -type palette -compress None", "BMP3", i, o);
     }},
    {"Rle8",
     [](auto& i, auto& o) { return ConvertTo("-type palette -compress RLE", "BMP3", i, o); }},
    {"Rle4", Rle4},
    {"Argb32Bmp4",
     [](auto& i, auto& o) { return ConvertTo("-alpha set -define bmp:format=bmp4", "BMP", i, o); }},
    {"Argb32Bmp5", [](auto& i, auto& o) { return ConvertTo("-alpha set", "BMP", i, o); }},
    // Five or six bits per channel: 255 comes back as 248 or 252.
    {"Rgb565",
     [](auto& i, auto& o) { return ConvertTo("-define bmp:subtype=RGB565", "BMP", i, o); }, 7},
    {"Os2", [](auto& i, auto& o) { return ConvertTo("", "BMP2", i, o); }},
    {"TopDown", TopDown},
};

// Without this, googletest would print a failing parameter as raw bytes, since Kind has no output
// operator.
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

using KindCase = std::tuple<Picture, Kind>;
class OtherBmpKind : public ::testing::TestWithParam<KindCase> {};

uint32_t Pixel(int x, int y) {
    return BackBufferSurface()->PixelRgb(x, y);
}

::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance) {
    // The three colour bytes are compared one by one and the top byte is ignored. With a tolerance
    // of 7, F8 passes for FF, but F7 does not.
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "%06X is not %06X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_P(OtherBmpKind, LoadsAndDrawsLikeTheOriginal) {
    const auto& [picture, kind] = GetParam();
    if (!HaveTool("convert")) GTEST_SKIP() << "ImageMagick's convert is not installed";
    PictureFolder f;
    const fs::path file = f.File(picture);
    // The new kind is written beside the original, since make still reads that file, and then
    // renamed over it so that the game finds it under the usual name.
    const fs::path converted = file.string() + ".new.bmp";
    ASSERT_TRUE(kind.make(file, converted));
    fs::rename(converted, file);
    MessageLog log;

    SetUpDrawing();
    for (const auto& m : log.shown) ADD_FAILURE() << m.title << ": " << m.text;
    // The target is loaded last, so its surface shows that the earlier two steps went through as
    // well.
    ASSERT_TRUE(CurrentDrawingObjects().TargetSurface);

    BuildTestBoard();
    TG.GameState = PlayState::Selected;
    // The order is that of the layers: gems over the background, the ring over the gems. The pixel
    // checks below rely on seeing each layer through the keyed parts of those above.
    DrawBackground();
    DrawBoard();
    DrawTarget(9); // the gem in cell (1, 1)

    // The board picture, status band included, and its black-keyed gems.
    const int t = kind.tolerance;
    EXPECT_TRUE(Near(Pixel(3, 3), BoardTopColour, t));
    // The eight rows of 64-pixel cells end at 512, so y = 570 lies in the status band below them.
    EXPECT_TRUE(Near(Pixel(3, 570), BoardBottomColour, t));
    EXPECT_TRUE(Near(Pixel(64 * 3 + 5, 64 * 6 + 5), BoardBottomColour, t)); // a gem's black corner
    for (int i : {0, 9, 27, 63}) {
        const int x = i % 8, y = i / 8;
        // Samples the centre of each cell: gem 27 is in cell (3, 3), so its pixel is (224, 224).
        // Gem 9 also shows that the ring drawn over it leaves its centre visible.
        EXPECT_TRUE(Near(Pixel(64 * x + 32, 64 * y + 32), GemColour(TG.Board[x][y].GemType), t))
            << "gem " << i;
    }
    // The target ring over gem 9, its black inside keyed out.
    EXPECT_TRUE(Near(Pixel(64 + 2, 64 + 32), TargetColour, t));
    // Pixel (74, 74) lies inside the ring but off the gem, so the board shows only if the black of
    // both pictures was keyed out.
    EXPECT_TRUE(Near(Pixel(64 + 10, 64 + 10), BoardTopColour, t));
}

std::string KindName(const ::testing::TestParamInfo<KindCase>& info) {
    const auto& [picture, kind] = info.param;
    const char* names[] = {"Board", "GemSheet", "Target"};
    return std::string(names[static_cast<int>(picture)]) + "_" + kind.name;
}

// Three pictures times nine kinds: each run converts a single picture and leaves the other two as
// 24-bit originals, so a failure's name tells which loading step and kind are concerned.
INSTANTIATE_TEST_SUITE_P(Pictures, OtherBmpKind,
                         ::testing::Combine(::testing::Values(Picture::Board, Picture::GemSheet,
                                                              Picture::Target),
                                            ::testing::ValuesIn(Kinds)),
                         KindName);

} // namespace
