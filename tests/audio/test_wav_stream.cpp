// The reader of plain WAV files for music on its own device: which files it
// takes, and reading them a block at a time.
#include "SoundFixtures.h"
#include "WavStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::WavFormat;
using Sample = WavFormat::Sample;

// Writes the low byte first, as RIFF numbers are stored: Put(out, 22050, 2) takes 0x5622 and
// appends 0x22, then 0x56.
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// The size field counts the body alone, and an odd body gets a zero byte after it that the size
// leaves out. "odd" gives a size of 3 but fills 12 bytes: four of id, four of size, three of body,
// one of padding. A reader that trusts the size alone would look for the next chunk one byte
// early.
std::string Chunk(const char* id, const std::string& body) {
    std::string out = id;
    Put(out, static_cast<uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

// A format chunk's body; `extensible` wraps the tag in the long form.
std::string Fmt(uint16_t tag, int channels, int rate, int bits, bool extensible = false) {
    std::string f;
    Put(f, extensible ? 0xFFFE : tag, 2), Put(f, channels, 2), Put(f, rate, 4);
    // Bytes per second, then bytes per frame: 16-bit mono at 22050 gives 44100 and 2. The 4-bit
    // case rounds down to a frame of 0 bytes.
    Put(f, rate * channels * bits / 8, 4), Put(f, channels * bits / 8, 2), Put(f, bits, 2);
    if (extensible) {
        // 22 is the length of what follows it: 2 bytes of bits, 4 of zero, 2 of tag and the 14
        // below.
        Put(f, 22, 2), Put(f, bits, 2), Put(f, 0, 4), Put(f, tag, 2);
        // The length is given because the literal holds zero bytes, at the first of which a plain
        // conversion would stop.
        f += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return f;
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The size covers "WAVE" and the chunks, but not "RIFF" or the size field itself, hence the 4.
    Put(out, static_cast<uint32_t>(chunks.size() + 4), 4);
    return out + "WAVE" + chunks;
}

const std::string Samples = "abcdefghijklmnopqrstuvwx"; // 24 bytes

// The format is compared only when the file is taken, so refused cases leave it empty.
struct Case {
    const char* name;
    std::string file;
    bool takes;
    WavFormat format;
};

TEST(WavStream, TakesOnlyPlainSamplesWholeInTheFile) {
    // The "cut short" file would be 68 bytes long. Its first 50 keep the 44 bytes of headers and 6
    // bytes of samples, while the data chunk still promises 24.
    const std::vector<Case> cases = {
        {"16-bit mono",
         Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", Samples)),
         true,
         {Sample::Signed16, 22050, 1, 2}},
        {"8-bit stereo after an odd chunk",
         Riff(Chunk("fmt ", Fmt(1, 2, 8000, 8)) + Chunk("LIST", "odd") + Chunk("data", Samples)),
         true,
         {Sample::Unsigned8, 8000, 2, 2}},
        {"float",
         Riff(Chunk("fmt ", Fmt(3, 2, 48000, 32)) + Chunk("data", Samples)),
         true,
         {Sample::Float32, 48000, 2, 8}},
        {"32-bit, long form",
         Riff(Chunk("fmt ", Fmt(1, 1, 44100, 32, true)) + Chunk("data", Samples)),
         true,
         {Sample::Signed32, 44100, 1, 4}},
        {"24-bit", Riff(Chunk("fmt ", Fmt(1, 1, 48000, 24)) + Chunk("data", Samples)), false, {}},
        {"compressed",
         Riff(Chunk("fmt ", Fmt(2, 1, 22050, 4)) + Chunk("data", Samples)),
         false,
         {}},
        {"six channels",
         Riff(Chunk("fmt ", Fmt(1, 6, 48000, 16)) + Chunk("data", Samples)),
         false,
         {}},
        {"data before its format",
         Riff(Chunk("data", Samples) + Chunk("fmt ", Fmt(1, 1, 8000, 16))),
         false,
         {}},
        {"cut short",
         Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", Samples)).substr(0, 50),
         false,
         {}},
        {"not a WAV", "RIFX" + Samples, false, {}},
        {"empty", "", false, {}},
    };
    fixtures::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.Path() / "t.wav";
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before Open reads it. Each case overwrites the one before.
        std::ofstream(path, std::ios::binary) << c.file;
        platform::WavStream wav;
        ASSERT_EQ(wav.Open(path.string()), c.takes);
        EXPECT_EQ(wav.IsOpen(), c.takes);
        if (!c.takes) continue;
        EXPECT_EQ(wav.Format(), c.format);
        EXPECT_EQ(wav.DataBytes(), Samples.size() - Samples.size() % c.format.frameBytes);
    }
}

TEST(WavStream, ReadsWholeFramesToTheEndAndRewinds) {
    fixtures::TempFolder folder;
    const auto path = folder.Path() / "t.wav";
    // 11 bytes of samples in 4-byte frames: the odd bytes at the end are
    // no frame, and the chunk after the samples is not read as samples.
    std::ofstream(path, std::ios::binary)
        << Riff(Chunk("fmt ", Fmt(1, 2, 22050, 16)) + Chunk("data", Samples.substr(0, 11)) +
                Chunk("LIST", "tail"));
    platform::WavStream wav;
    ASSERT_TRUE(wav.Open(path.string()));
    char out[16] = {};
    // Seven bytes hold one 4-byte frame. The next read must start at "e", so the three bytes of
    // room left over use up no samples.
    EXPECT_EQ(wav.Read(out, 7), 4u) << "whole frames only";
    EXPECT_EQ(std::string(out, 4), "abcd");
    EXPECT_EQ(wav.Read(out, 16), 4u) << "to the end of the samples";
    EXPECT_EQ(std::string(out, 4), "efgh");
    EXPECT_EQ(wav.Read(out, 16), 0u);
    ASSERT_TRUE(wav.Rewind());
    // 11 bytes hold two whole frames, so a single read with room for 16 returns 8.
    EXPECT_EQ(wav.Read(out, 16), 8u);
    EXPECT_EQ(std::string(out, 8), "abcdefgh");
}

} // namespace
