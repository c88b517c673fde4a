/*
 * Walks the chunks of a WAV file to find a format it accepts and the samples after it, then hands
 * those samples out in whole frames. Open leaves the file at the first sample, and Read and Rewind
 * work from the offsets it stored. The open file marks the stream as usable: a failed Open leaves
 * it closed with its fields cleared, and a move hands the file to the new owner.
 */
#include "WavStream.h"

#include "RegularFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Builds the value byte by byte, so neither the machine's byte order nor the alignment of p
// matters: 0x34 0x12 gives 0x1234.
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The sample kind of a format chunk, false for one a device does not play
// as it is.
bool ReadFormat(const unsigned char* fmt, uint32_t size, WavFormat& format) {
    if (size < 16) return false;
    uint16_t tag = Le16(fmt);
    const int channels = Le16(fmt + 2);
    const uint32_t rate = Le32(fmt + 4);
    const int blockAlign = Le16(fmt + 12);
    const int bits = Le16(fmt + 14);
    if (tag == FormatExtensible) {
        // The sub-format's first two bytes are the plain format's tag; the
        // container size must be the number of bits really used.
        if (size < 40 || Le16(fmt + 18) != bits) return false;
        tag = Le16(fmt + 24);
    }
    if (channels < 1 || channels > 2 || rate < 1000 || rate > 384000) return false;
    if (tag == FormatPcm && bits == 8)
        format.sample = WavFormat::Sample::Unsigned8;
    else if (tag == FormatPcm && bits == 16)
        format.sample = WavFormat::Sample::Signed16;
    else if (tag == FormatPcm && bits == 32)
        format.sample = WavFormat::Sample::Signed32;
    else if (tag == FormatFloat && bits == 32)
        format.sample = WavFormat::Sample::Float32;
    else
        return false;
    // 16-bit stereo must give 2 * 16 / 8 = 4. This also keeps frameBytes above 0 in an accepted
    // format, which the remainders in Open and Read divide by.
    if (blockAlign != channels * bits / 8) return false;
    format.rate = static_cast<int>(rate);
    format.channels = channels;
    format.frameBytes = blockAlign;
    return true;
}

// Leaves the file at its start for the reads that follow; -1 fails Open's check for 12 bytes.
long FileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file);
    return std::fseek(file, 0, SEEK_SET) == 0 ? size : -1;
}

} // namespace

WavStream::~WavStream() {
    Close();
}

WavStream::WavStream(WavStream&& other) noexcept {
    *this = std::move(other);
}

WavStream& WavStream::operator=(WavStream&& other) noexcept {
    // In a move to itself, Close would lose the file before it could be taken.
    if (this != &other) {
        Close();
        // With no file left, the destructor of other has nothing to close.
        file_ = std::exchange(other.file_, nullptr);
        format_ = other.format_;
        dataStart_ = other.dataStart_;
        dataBytes_ = other.dataBytes_;
        position_ = other.position_;
    }
    return *this;
}

// The chunks in order: "fmt " before "data", each padded to an even size;
// the samples must all be in the file.
bool WavStream::Open(const std::string& path) {
    Close();
    // Only a regular file, checked on its descriptor (a FIFO would block).
    RegularFile regular(path);
    if (!regular.Open()) return false;
    file_ = ::fdopen(regular.Fd(), "rb");
    if (!file_) return false;
    // The stream owns the descriptor from here, and Close gives it back through fclose.
    regular.Release();
    const long size = FileSize(file_);
    unsigned char head[12];
    bool ok = size >= 12 && std::fread(head, 1, 12, file_) == 12 &&
              std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    bool haveFormat = false;
    long at = 12;
    while (ok) {
        unsigned char chunk[8];
        if (at + 8 > size || std::fread(chunk, 1, 8, file_) != 8) break;
        const uint32_t length = Le32(chunk + 4);
        const long body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            // Bytes past 40 are left for the seek below; a shorter chunk leaves zeros, and
            // ReadFormat judges by the full length.
            const size_t take = length < sizeof fmt ? length : sizeof fmt;
            ok = std::fread(fmt, 1, take, file_) == take && ReadFormat(fmt, length, format_);
            haveFormat = ok;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || body + static_cast<long>(length) > size) break;
            dataStart_ = body;
            // Drops a cut last frame: 1003 bytes in frames of 4 become 1000.
            dataBytes_ = length - length % static_cast<uint32_t>(format_.frameBytes);
            position_ = 0;
            return std::fseek(file_, dataStart_, SEEK_SET) == 0 || (Close(), false);
        }
        // A chunk at 12 with 5 bytes has its body at 20 and the next chunk at 20 + 5 + 1 = 26.
        at = body + static_cast<long>(length) + (length & 1);
        ok = ok && at <= size && std::fseek(file_, at, SEEK_SET) == 0;
    }
    Close();
    return false;
}

void WavStream::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    format_ = {};
    dataStart_ = 0;
    dataBytes_ = 0;
    position_ = 0;
}

size_t WavStream::Read(void* out, size_t bytes) {
    if (!file_) return 0;
    // position_ never passes dataBytes_, so this cannot wrap, and chunks after the samples are not
    // read as sound.
    size_t want = std::min(bytes, dataBytes_ - position_);
    want -= want % static_cast<size_t>(format_.frameBytes);
    size_t got = std::fread(out, 1, want, file_);
    got -= got % static_cast<size_t>(format_.frameBytes);
    position_ += got;
    return got;
}

bool WavStream::Rewind() {
    if (!file_) return false;
    position_ = 0;
    return std::fseek(file_, dataStart_, SEEK_SET) == 0;
}

} // namespace platform
