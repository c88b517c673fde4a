// A WAV file read a block at a time, for a music track that plays from its
// file instead of from memory. It takes only the plain kinds a sound device
// plays as they are: integer samples of 8, 16 or 32 bits, or 32-bit
// floats, in one or two channels. Any other file (compressed, 24-bit, cut
// short, not a WAV at all) is refused, and the caller plays it another way.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

struct WavFormat {
    enum class Sample { Unsigned8, Signed16, Signed32, Float32 };
    Sample sample = Sample::Signed16;
    int rate = 0;
    int channels = 0;
    int frameBytes = 0;

    bool operator==(const WavFormat&) const = default;
};

class WavStream {
  public:
    WavStream() = default;
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;
    WavStream(WavStream&& other) noexcept;
    WavStream& operator=(WavStream&& other) noexcept;

    // Opens `path` at the start of its samples; false (and closed) for a
    // file of any other kind.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const WavFormat& Format() const { return format_; }
    // Bytes of samples in the file, whole frames only.
    size_t DataBytes() const { return dataBytes_; }

    // Copies the next samples into `out`, at most `bytes` rounded down to
    // whole frames; returns how many bytes it copied, fewer than asked only
    // at the end of the samples (or when the file cannot be read further).
    size_t Read(void* out, size_t bytes);
    // Back to the first sample; false when the file cannot be read again.
    bool Rewind();

  private:
    std::FILE* file_ = nullptr;
    WavFormat format_;
    long dataStart_ = 0;
    size_t dataBytes_ = 0;
    size_t position_ = 0; // bytes of samples read
};

} // namespace platform
